/*
 * Works out the folder for the player's files anew on each Get, so a change through Set or Reset
 * takes effect at the next call.
 */
#include "engine/services/DataFolder.h"

#include <system_error>

#include "engine/core/AppPaths.h"
#include "engine/core/Log.h"
#include "engine/services/AnalyticsClients.h"

namespace engine {

void DataFolder::Set(std::filesystem::path folder) {
    AnalyticsEventLog::FlushAll();
    s_folder = std::move(folder);
}

void DataFolder::Reset() {
    AnalyticsEventLog::FlushAll();
    s_folder.clear();
}

std::filesystem::path DataFolder::Get() {
    std::filesystem::path folder = s_folder;
    if (folder.empty()) folder = AppPaths::dataDir();
    if (folder.empty()) folder = AppPaths::DefaultDataDir(kAppName);
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // A failure is only logged, and the path is returned all the same.
    if (ec) Log::Error("data folder {}: {}", folder.string(), ec.message());
    return folder;
}

}  // namespace engine
