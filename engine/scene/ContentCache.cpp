/*
 * Loads JSON files through a least-recently-used cache keyed by path. Load stats the file, looks
 * it up under the lock, and on a miss reads and parses with the lock released before handing the
 * result to Insert. The list owns the entries, the index points into it and _bytes sums their stat
 * sizes, so the three must change together under _mutex.
 */
#include "engine/scene/ContentCache.h"

#include <sys/stat.h>

#include "engine/core/TextFile.h"

namespace engine {

// An object's own name goes in before those below it, and repeats are kept. Only "children" and
// "objects" are descended into, so a "prefab" key under any other member is not collected.
void CollectPrefabNames(const Json& doc, std::vector<std::string>& out) {
    if (doc.is_object()) {
        auto it = doc.find("prefab");
        if (it != doc.end() && it->is_string()) out.push_back(it->get<std::string>());
        for (const auto& [k, v] : doc.items())
            if (k == "children" || k == "objects") CollectPrefabNames(v, out);
    } else if (doc.is_array()) {
        for (const auto& e : doc) CollectPrefabNames(e, out);
    }
}

ContentCache& ContentCache::Shared() {
    static ContentCache cache;
    return cache;
}

bool ContentCache::Stat(const std::string& file, Identity& out) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
    out.device = static_cast<uint64_t>(info.st_dev);
    out.inode = static_cast<uint64_t>(info.st_ino);
    out.size = static_cast<uint64_t>(info.st_size);
    out.changedSec = info.st_ctim.tv_sec;
    out.changedNsec = info.st_ctim.tv_nsec;
    out.modifiedSec = info.st_mtim.tv_sec;
    out.modifiedNsec = info.st_mtim.tv_nsec;
    return true;
}

// The caller must hold _mutex. A stale entry is dropped here, its size subtracted before the erase
// that ends it.
std::shared_ptr<const ContentDocument> ContentCache::FindLocked(const std::string& file,
                                                                const Identity& now) {
    auto it = _index.find(file);
    if (it == _index.end()) return nullptr;
    if (!(it->second->identity == now)) {
        _bytes -= it->second->identity.size;
        _lru.erase(it->second);
        _index.erase(it);
        return nullptr;
    }
    // Splicing relinks the node without copying it, so the iterator stored in _index stays valid.
    _lru.splice(_lru.begin(), _lru, it->second);
    return it->second->document;
}

std::shared_ptr<const ContentDocument> ContentCache::Find(const std::string& file) {
    Identity now;
    if (!Stat(file, now)) return nullptr;
    std::lock_guard lock(_mutex);
    return FindLocked(file, now);
}

void ContentCache::Insert(const std::string& file, const Identity& identity,
                          std::shared_ptr<const ContentDocument> doc) {
    if (identity.size > _budget) return;
    // Declared before the lock, so destroyed after it: freeing a large document does not hold up
    // other threads.
    std::list<Entry> evicted;  // let go of outside the lock
    std::lock_guard lock(_mutex);
    if (auto it = _index.find(file); it != _index.end()) {  // another thread read it meanwhile
        _bytes -= it->second->identity.size;
        evicted.splice(evicted.end(), _lru, it->second);
        _index.erase(it);
    }
    // With a budget of 100, sizes 40 and 30 held and 50 arriving, the older entry goes if that
    // leaves at most 50. The size check at the top guarantees that an emptied list has room.
    while (!_lru.empty() && _bytes + identity.size > _budget) {
        _bytes -= _lru.back().identity.size;
        _index.erase(_lru.back().file);
        evicted.splice(evicted.end(), _lru, std::prev(_lru.end()));
    }
    _lru.push_front(Entry{file, identity, std::move(doc)});
    _index.emplace(file, _lru.begin());
    _bytes += identity.size;
}

std::shared_ptr<const ContentDocument> ContentCache::Load(const std::string& file, std::string& error) {
    // The identity is taken before reading: a file changed while it is read looks changed next time.
    Identity before;
    const bool known = Stat(file, before);
    if (known) {
        std::lock_guard lock(_mutex);
        if (auto hit = FindLocked(file, before)) return hit;
    }
    try {
        auto doc = std::make_shared<ContentDocument>();
        doc->json = Json::parse(ReadTextFile(file, kContentFileLimit));
        CollectPrefabNames(doc->json, doc->prefabs);
        // Without an identity there is nothing to compare later, so the document is returned but
        // not cached.
        if (known) Insert(file, before, doc);
        return doc;
    } catch (const TextFileError& e) {
        error = e.what();
    } catch (const Json::exception& e) {
        error = file + ": not valid JSON: " + e.what();
    }
    return nullptr;
}

void ContentCache::Clear() {
    std::lock_guard lock(_mutex);
    _lru.clear();
    _index.clear();
    _bytes = 0;
}

size_t ContentCache::bytes() const {
    std::lock_guard lock(_mutex);
    return _bytes;
}

size_t ContentCache::size() const {
    std::lock_guard lock(_mutex);
    return _lru.size();
}

}  // namespace engine
