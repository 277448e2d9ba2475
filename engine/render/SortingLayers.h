#pragma once
// The ordered list of sorting layer names: a sprite on a later layer draws over one on an earlier
// layer whatever their orders. The game sets its list once at start-up.

#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

class SortingLayers {
  public:
    // "Default" is always present; it goes first unless the list places it.
    static void Set(std::vector<std::string> names);
    static const std::vector<std::string>& names();
    // Position in the list (the draw rank); unknown names give the rank of "Default".
    static int ValueFromName(std::string_view name);
    // Stable id of a layer (its position when the list was set), or -1 for an unknown name.
    static int NameToID(std::string_view name);
    static const std::string& IDToName(int id);
};

}  // namespace engine::render
