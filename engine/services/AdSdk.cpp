/*
 * Simulates ads with a list of timed entries. Initialize and the show calls add entries through
 * Schedule, a posted Poll picks out those that are due, and Fire turns each into a ready flag, a
 * callback or the next load. Settings are parsed from JSON and checked before use. Nothing here
 * takes a lock, so calls belong on the thread that drains the queue.
 */
#include "engine/services/AdSdk.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/core/Time.h"
#include "engine/services/DataFolder.h"

namespace engine {

namespace {
// The modes Read tries: one left out here could not be read from a file, even with a name in
// ToString.
constexpr AdSdkMode kModes[] = {AdSdkMode::Fill, AdSdkMode::NoFill, AdSdkMode::FailAfterStart,
                                AdSdkMode::Skipped, AdSdkMode::Hang};
}

const char* ToString(AdSdkMode mode) {
    switch (mode) {
        case AdSdkMode::Fill:
            return "fill";
        case AdSdkMode::NoFill:
            return "noFill";
        case AdSdkMode::FailAfterStart:
            return "failAfterStart";
        case AdSdkMode::Skipped:
            return "skipped";
        case AdSdkMode::Hang:
            return "hang";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "unknown";
}

// Matches exactly, case included, against ToString, so reading and writing share one spelling. On
// failure it throws and leaves mode untouched.
void JsonCodec<AdSdkMode>::Read(const Json& j, AdSdkMode& mode, const std::string& path) {
    if (j.is_string()) {
        const std::string name = j.get<std::string>();
        for (AdSdkMode m : kModes)
            if (name == ToString(m)) {
                mode = m;
                return;
            }
    }
    throw JsonError(path, "expected one of \"fill\", \"noFill\", \"failAfterStart\", \"skipped\", \"hang\"");
}

// All or nothing: with loadTime 2 and showTime -1 the valid loadTime is dropped too, and the
// result has the default 0.5.
AdSdkSettings AdSdkSettings::FromText(const std::string& text, const std::string& source) {
    AdSdkSettings settings;
    try {
        const Json j = Json::parse(text);
        JsonReader reader(j, "", nullptr);
        settings.Visit(reader);
        reader.CheckUnknown();
        if (settings.loadTime < 0) throw JsonError("loadTime", "must not be negative");
        if (settings.showTime < 0) throw JsonError("showTime", "must not be negative");
        if (settings.rewardedResultTimeout <= 0) throw JsonError("rewardedResultTimeout", "must be above 0");
    } catch (const std::exception& e) {
        Log::Error("{}: {}; the ad SDK uses its defaults", source, e.what());
        return {};
    }
    return settings;
}

AdSdkSettings AdSdkSettings::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // With the error code overload a failed check does not throw: it counts as a missing file and
    // gives the defaults silently.
    if (!std::filesystem::exists(file, ec)) return {};
    try {
        return FromText(ReadTextFile(file, kSettingsFileLimit), file.string());
    } catch (const TextFileError& e) {
        Log::Error("{}; the ad SDK uses its defaults", e.what());
    }
    return {};
}

AdSdk::AdSdk(MainThreadQueue& queue, AdSdkSettings settings) : _queue(queue), _settings(std::move(settings)) {
    _scheduled.reserve(8);
    _due.reserve(8);
}

AdSdk& AdSdk::Shared() {
    static AdSdk sdk(MainThreadQueue::Shared(),
                     AdSdkSettings::Load(DataFolder::Get() / AdSdkSettings::kFileName));
    return sdk;
}

float AdSdk::Now() {
    return Time::unscaledTime();
}

// Listener ids keep counting across a reset, so an id from before it can never remove a listener
// added after it.
void AdSdk::Reset(AdSdkSettings settings) {
    _settings = std::move(settings);
    _initialized = _loading = _rewardedReady = _interstitialReady = false;
    _bannerLoaded = _bannerVisible = false;
    _bannerColor.clear();
    // Cleared together with the generation bump: the poll still queued will do nothing, so the
    // next Schedule must be free to post its own.
    _pollPosted = false;
    ++_generation;
    _scheduled.clear();
    _due.clear();
    _rewardedCallback = nullptr;
    _initializedListeners.clear();
    _dismissedListeners.clear();
    _record = {};
}

void AdSdk::Initialize(bool debug) {
    (void)debug;
    ++_record.initializations;
    if (_initialized) {
        // Listeners are answered from a later poll, never from inside this call.
        Schedule(0, Pending::Initialized);
        return;
    }
    // The load under way will answer this call as well.
    if (_loading) return;
    if (_settings.appKey.empty()) Log::Info("ad SDK: no app key set, serving test ads");
    _loading = true;
    Schedule(_settings.loadTime, Pending::Initialized);
    Schedule(_settings.loadTime, Pending::RewardedLoaded);
    Schedule(_settings.loadTime, Pending::InterstitialLoaded);
}

// Both listener lists draw ids from one counter, so an id is unique across them.
int AdSdk::AddInitializedListener(Listener listener) {
    _initializedListeners.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}
void AdSdk::RemoveInitializedListener(int id) {
    std::erase_if(_initializedListeners, [id](const auto& l) { return l.first == id; });
}
int AdSdk::AddInterstitialDismissedListener(Listener listener) {
    _dismissedListeners.emplace_back(_nextListenerId, std::move(listener));
    return _nextListenerId++;
}
void AdSdk::RemoveInterstitialDismissedListener(int id) {
    std::erase_if(_dismissedListeners, [id](const auto& l) { return l.first == id; });
}

void AdSdk::ShowRewardedAd(int category, int source, const std::string& impressionName) {
    if (!_rewardedReady) return;
    _rewardedReady = false;
    ++_record.rewardedShown;
    _record.lastCategory = category;
    _record.lastSource = source;
    _record.lastImpression = impressionName;
    // The outcome is fixed here, at show time; a later change of mode does not alter it. With
    // showTime 1, a skip reports after 0.5 s and a failure after 0.25 s.
    switch (_settings.mode) {
        case AdSdkMode::Fill:
            Schedule(_settings.showTime, Pending::RewardedResult, AdSdkRewardResult::Finished);
            break;
        case AdSdkMode::Skipped:
            Schedule(_settings.showTime * 0.5f, Pending::RewardedResult, AdSdkRewardResult::Skipped);
            break;
        case AdSdkMode::FailAfterStart:
            Schedule(_settings.showTime * 0.25f, Pending::RewardedResult, AdSdkRewardResult::Failed);
            break;
        case AdSdkMode::NoFill:
        case AdSdkMode::Hang:
            return;  // a hung ad never reports and never frees its slot
    }
}

void AdSdk::ShowInterstitial(int source) {
    if (!_interstitialReady) return;
    _interstitialReady = false;
    ++_record.interstitialsShown;
    _record.lastSource = source;
    // The mode plays no part once an interstitial is ready: even under Hang it is dismissed after
    // showTime.
    Schedule(_settings.showTime, Pending::InterstitialDismissed);
}

void AdSdk::LoadBanner(bool showWhenLoaded) {
    _bannerLoaded = _settings.mode != AdSdkMode::NoFill;
    _bannerVisible = _bannerLoaded && showWhenLoaded;
}

void AdSdk::DestroyBanner() {
    _bannerLoaded = false;
    _bannerVisible = false;
}

// One queued poll serves every entry. It holds a bare this, so the SDK must outlive it. The result
// matters only to RewardedResult.
void AdSdk::Schedule(float delay, Pending what, AdSdkRewardResult result) {
    _scheduled.push_back({Now() + delay, what, result});
    if (_pollPosted) return;
    _pollPosted = true;
    _queue.Post([this, generation = _generation] {
        if (generation == _generation) Poll();
    });
}

// Runs on every drain while anything is scheduled: fires what is due, then waits for the next.
void AdSdk::Poll() {
    // Cleared before firing, so that a callback's Schedule can post the next poll; the check at
    // the end then avoids a second one.
    _pollPosted = false;
    const float now = Now();
    _due.clear();
    // Due entries are copied out first because callbacks may grow _scheduled. Both passes use the
    // same now, so none is lost or fired twice. They fire in the order scheduled, not by due time.
    for (const Scheduled& s : _scheduled)
        if (s.due <= now) _due.push_back(s);
    std::erase_if(_scheduled, [now](const Scheduled& s) { return s.due <= now; });
    const uint64_t generation = _generation;
    for (const Scheduled& s : _due) {
        Fire(s);
        if (generation != _generation) return;  // a callback reset the SDK
    }
    if (!_scheduled.empty() && !_pollPosted) {
        _pollPosted = true;
        _queue.Post([this, generation] {
            if (generation == _generation) Poll();
        });
    }
}

void AdSdk::NotifyAll(const std::vector<std::pair<int, Listener>>& listeners) {
    // A listener may add or remove listeners: walk a copy of the ids.
    std::vector<int> ids;
    for (const auto& l : listeners) ids.push_back(l.first);
    for (int id : ids) {
        auto it =
            std::find_if(listeners.begin(), listeners.end(), [id](const auto& l) { return l.first == id; });
        if (it != listeners.end() && it->second) {
            // The copy keeps the function alive if the listener removes itself while running.
            Listener copy = it->second;
            copy();
        }
    }
}

void AdSdk::Fire(const Scheduled& s) {
    // Read when the load completes, so a mode changed while loading still counts.
    const bool fill = _settings.mode != AdSdkMode::NoFill;
    switch (s.what) {
        case Pending::Initialized:
            _initialized = true;
            _loading = false;
            NotifyAll(_initializedListeners);
            break;
        case Pending::RewardedLoaded:
            _rewardedReady = fill;
            break;
        case Pending::InterstitialLoaded:
            _interstitialReady = fill;
            break;
        case Pending::RewardedResult: {
            // Scheduled before the callback, so a Reset made inside it drops this load too. With
            // the defaults, an ad shown at 10 s reports at about 11 s and the next is ready at
            // about 11.5 s.
            Schedule(_settings.loadTime, Pending::RewardedLoaded);
            if (_rewardedCallback) {
                RewardedResultCallback copy = _rewardedCallback;
                copy(s.result);
            }
            break;
        }
        case Pending::InterstitialDismissed:
            Schedule(_settings.loadTime, Pending::InterstitialLoaded);
            NotifyAll(_dismissedListeners);
            break;
    }
}

}  // namespace engine
