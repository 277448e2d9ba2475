#pragma once
// Reading an authored record from its JSON file under content/. Shipped content is trusted to be
// right, so any fault stops the load with the file and member named.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/core/JsonVisit.h"
#include "engine/core/TextFile.h"

class TuningFileError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Members the file leaves out keep the record's defaults; unknown members are errors (a typo
// would otherwise silently keep a default).
// The record in `text`, read from `file` (named in every message).
template <class T>
T ParseTuningText(const std::string& text, const std::string& file) {
    engine::Json json;
    try {
        json = engine::Json::parse(text);
    } catch (const engine::Json::exception& e) {
        throw TuningFileError(file + ": not valid JSON: " + e.what());
    }
    T record;
    try {
        engine::FromJson(json, record);
    } catch (const engine::JsonError& e) {
        throw TuningFileError(file + ": " + e.what());
    }
    return record;
}

template <class T>
T LoadTuningFile(const std::filesystem::path& file) {
    std::string text;
    try {
        text = engine::ReadTextFile(file, engine::kContentFileLimit);
    } catch (const engine::TextFileError& e) {
        throw TuningFileError(e.what());
    }
    return ParseTuningText<T>(text, file.string());
}
