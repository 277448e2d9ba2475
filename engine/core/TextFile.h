#pragma once
// Reading a whole text file the game or its tools did not write themselves. A file larger than
// its kind allows, or one that is not a plain file (a device, a pipe, a folder), is refused by
// name before anything is read, so a stray link to /dev/zero cannot grow the process.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace engine {

class TextFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Caps by kind of file.
inline constexpr size_t kContentFileLimit = 8u << 20;   // scenes, prefabs, catalogue, tuning, levels
inline constexpr size_t kScriptFileLimit = 1u << 20;    // input scripts
inline constexpr size_t kSettingsFileLimit = 1u << 20;  // remote values, ads.json, the saved record

// The file's bytes. Throws TextFileError, whose text starts with the file's name, when the file
// cannot be opened, is not a regular file, or holds more than `maxBytes`.
std::string ReadTextFile(const std::filesystem::path& file, size_t maxBytes);

}  // namespace engine
