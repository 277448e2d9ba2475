#pragma once
// Parsed scene and prefab files, shared by every scene manager of the process and safe to use
// from the loading worker. A file is read and parsed once; later loads take the parsed form for
// as long as the file on disk is the one that was read (same device, inode, size and change
// time), so a file written anew is read again. Files that fail to read or parse are not kept:
// each use reads them again and reports the error where it happens.
//
// The cache is bounded by the text size of the files it holds: past the budget the least
// recently used ones go (a file larger than the whole budget is parsed on each use and not
// kept). Documents handed out stay valid as long as their holders keep them.

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/JsonVisit.h"

namespace engine {

// One parsed file and the prefab names it refers to directly, in document order.
struct ContentDocument {
    Json json;
    std::vector<std::string> prefabs;
};

class ContentCache {
  public:
    // 1.5 MiB of file text, which parses to about five times that: the prefabs a session uses
    // and the scenes of the last few dozen levels.
    static constexpr size_t kDefaultBudget = 3u << 19;

    explicit ContentCache(size_t budgetBytes = kDefaultBudget) : _budget(budgetBytes) {}
    ContentCache(const ContentCache&) = delete;
    ContentCache& operator=(const ContentCache&) = delete;

    // The process's cache, used by scene managers.
    static ContentCache& Shared();

    // The file's parsed form: from the cache while the file is unchanged, else read and parsed.
    // Null with `error` set (naming the file) when it cannot be read or is not valid JSON.
    std::shared_ptr<const ContentDocument> Load(const std::string& file, std::string& error);
    // The cached form, only if the file is unchanged since it was read; never reads the file.
    std::shared_ptr<const ContentDocument> Find(const std::string& file);

    void Clear();
    size_t budget() const { return _budget; }
    // Text bytes and files held now.
    size_t bytes() const;
    size_t size() const;

  private:
    struct Identity {
        uint64_t device = 0, inode = 0, size = 0;
        int64_t changedSec = 0, changedNsec = 0, modifiedSec = 0, modifiedNsec = 0;
        bool operator==(const Identity&) const = default;
    };
    struct Entry {
        std::string file;
        Identity identity;
        std::shared_ptr<const ContentDocument> document;
    };
    static bool Stat(const std::string& file, Identity& out);
    std::shared_ptr<const ContentDocument> FindLocked(const std::string& file, const Identity& now);
    void Insert(const std::string& file, const Identity& identity,
                std::shared_ptr<const ContentDocument> doc);

    const size_t _budget;
    mutable std::mutex _mutex;
    std::list<Entry> _lru;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> _index;
    size_t _bytes = 0;
};

// The prefab names a scene or prefab document refers to directly ("prefab" members of its objects
// and their children), in document order.
void CollectPrefabNames(const Json& doc, std::vector<std::string>& out);

}  // namespace engine
