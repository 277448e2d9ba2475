/*
 * Keeps one process-wide list of distinct layer names in which a name's index is both its id and
 * its draw rank, so a new Set can change what earlier ids mean.
 */
#include "engine/render/SortingLayers.h"

#include <algorithm>

namespace engine::render {

namespace {
std::vector<std::string>& List() {
    static std::vector<std::string> names{"Default"};
    return names;
}
}  // namespace

// The first of repeated names keeps its place: {"A", "B", "A"} becomes Default, A, B with ranks 0,
// 1, 2. ValueFromName relies on "Default" being present.
void SortingLayers::Set(std::vector<std::string> names) {
    std::vector<std::string> out;
    for (auto& n : names)
        if (std::find(out.begin(), out.end(), n) == out.end()) out.push_back(std::move(n));
    if (std::find(out.begin(), out.end(), "Default") == out.end()) out.insert(out.begin(), "Default");
    List() = std::move(out);
}

const std::vector<std::string>& SortingLayers::names() {
    return List();
}

int SortingLayers::NameToID(std::string_view name) {
    const auto& l = List();
    for (size_t i = 0; i < l.size(); ++i)
        if (l[i] == name) return static_cast<int>(i);
    return -1;
}

int SortingLayers::ValueFromName(std::string_view name) {
    int id = NameToID(name);
    return id >= 0 ? id : NameToID("Default");
}

const std::string& SortingLayers::IDToName(int id) {
    static const std::string none;
    const auto& l = List();
    return id >= 0 && id < static_cast<int>(l.size()) ? l[id] : none;
}

}  // namespace engine::render
