#pragma once
// Pictures of many stages on one page, so a person can look the whole level set over at a glance.

#include <string>
#include <vector>

namespace sheet {

struct Tile {
    std::string png;    // a full-size screenshot
    std::string label;  // shown as the file's name only; the page lists them in reading order
};

// Writes `columns` wide pages of `perPage` tiles each, shrunk by `scale`; returns the pages
// written. Throws std::runtime_error naming a picture that cannot be read or a page that cannot
// be written.
std::vector<std::string> WriteContactSheets(const std::vector<Tile>& tiles, const std::string& outPrefix,
                                            int columns, int perPage, float scale);

}  // namespace sheet
