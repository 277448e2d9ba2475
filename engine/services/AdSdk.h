#pragma once
// Stand-in for the phone's ad mediation SDK: interstitial, rewarded and banner ads. It becomes
// ready a short load after Initialize and again after every ad shown; every answer (initialised,
// rewarded result, interstitial dismissed) is posted to a MainThreadQueue and so arrives between
// frames, as a phone SDK's callbacks would. Time is the frame time the loop hands out (Time), so
// a paused game holds the ad where it is and headless runs repeat exactly.
//
// How it behaves is set by AdSdkSettings: read from ads.json in the data folder on first use of
// Shared(), or replaced by a test. No key of any ad network is built in: the app key comes from
// that file (empty runs the stand-in without one).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/JsonVisit.h"
#include "engine/services/MainThreadQueue.h"

namespace engine {

// What a rewarded ad does once shown.
enum class AdSdkMode : int {
    Fill = 0,            // plays for showTime and finishes
    NoFill = 1,          // no ad ever becomes available
    FailAfterStart = 2,  // starts, then reports a failure
    Skipped = 3,         // starts, the viewer closes it early
    Hang = 4,            // starts and never reports anything
};
const char* ToString(AdSdkMode mode);

// Written in files as its name: "fill", "noFill", "failAfterStart", "skipped", "hang".
template <>
struct JsonCodec<AdSdkMode> {
    static Json Write(AdSdkMode mode) { return ToString(mode); }
    static void Read(const Json& j, AdSdkMode& mode, const std::string& path);
};

// The SDK's rewarded outcome codes.
enum class AdSdkRewardResult : int { Failed = 0, Skipped = 1, Finished = 2 };

struct AdSdkSettings {
    static constexpr const char* kFileName = "ads.json";

    std::string appKey;     // the mediation app key; never logged
    float loadTime = 0.5f;  // seconds until an ad is ready, after start-up and after each ad
    float showTime = 1.0f;  // seconds an ad plays before it reports
    AdSdkMode mode = AdSdkMode::Fill;
    // How long the game waits for a rewarded result before it counts the ad as failed.
    float rewardedResultTimeout = 30;

    template <class V>
    void Visit(V& v) {
        v("appKey", appKey);
        v("loadTime", loadTime);
        v("showTime", showTime);
        v("mode", mode);
        v("rewardedResultTimeout", rewardedResultTimeout);
    }

    // A missing file gives the defaults; a broken one is logged naming the file and the member,
    // and the defaults are used.
    static AdSdkSettings Load(const std::filesystem::path& file);
    static AdSdkSettings FromText(const std::string& text, const std::string& source);
};

class AdSdk {
  public:
    using RewardedResultCallback = std::function<void(AdSdkRewardResult)>;
    using Listener = std::function<void()>;

    explicit AdSdk(MainThreadQueue& queue = MainThreadQueue::Shared(), AdSdkSettings settings = {});

    // Starts the SDK (again): ads load, and every initialised listener hears of it once the first
    // load is done (at the next drain when it already is).
    void Initialize(bool debug);
    bool isInitialized() const { return _initialized; }

    // One rewarded-result callback at a time; setting another replaces it.
    void SetRewardedResultCallback(RewardedResultCallback callback) {
        _rewardedCallback = std::move(callback);
    }
    void ClearRewardedResultCallback() { _rewardedCallback = nullptr; }
    int AddInitializedListener(Listener listener);
    void RemoveInitializedListener(int id);
    int AddInterstitialDismissedListener(Listener listener);
    void RemoveInterstitialDismissedListener(int id);

    bool IsRewardedAdAvailable() const { return _rewardedReady; }
    bool IsInterstitialReady() const { return _interstitialReady; }
    // Ignored unless the matching ad is ready.
    void ShowRewardedAd(int category, int source, const std::string& impressionName);
    void ShowInterstitial(int source);

    void LoadBanner(bool showWhenLoaded);
    void SetBannerBackgroundColor(const std::string& color) { _bannerColor = color; }
    void DestroyBanner();
    void HideBanner() { _bannerVisible = false; }
    bool bannerVisible() const { return _bannerVisible; }
    bool bannerLoaded() const { return _bannerLoaded; }
    const std::string& bannerColor() const { return _bannerColor; }

    // What the game asked for, for tests and the run report.
    struct Record {
        int initializations = 0;
        int rewardedShown = 0;
        int interstitialsShown = 0;
        int lastCategory = -1;
        int lastSource = -1;
        std::string lastImpression;
    };
    const Record& record() const { return _record; }

    const AdSdkSettings& settings() const { return _settings; }
    // Applies from the next load or show.
    void SetSettings(AdSdkSettings settings) { _settings = std::move(settings); }
    // Drops everything pending and every callback: a fresh SDK with these settings.
    void Reset(AdSdkSettings settings = {});

    // The process's SDK over the shared queue; its settings come from the data folder's file.
    static AdSdk& Shared();

  private:
    enum class Pending : int {
        Initialized,
        RewardedLoaded,
        InterstitialLoaded,
        RewardedResult,
        InterstitialDismissed
    };
    struct Scheduled {
        float due;
        Pending what;
        AdSdkRewardResult result;
    };
    void Schedule(float delay, Pending what, AdSdkRewardResult result = AdSdkRewardResult::Failed);
    void Poll();
    void Fire(const Scheduled& s);
    void NotifyAll(const std::vector<std::pair<int, Listener>>& listeners);
    static float Now();

    MainThreadQueue& _queue;
    AdSdkSettings _settings;
    bool _initialized = false;
    bool _loading = false;
    bool _rewardedReady = false;
    bool _interstitialReady = false;
    bool _bannerLoaded = false;
    bool _bannerVisible = false;
    std::string _bannerColor;
    bool _pollPosted = false;
    uint64_t _generation = 0;  // bumped by Reset: a poll posted before it is stale
    std::vector<Scheduled> _scheduled;
    std::vector<Scheduled> _due;
    RewardedResultCallback _rewardedCallback;
    std::vector<std::pair<int, Listener>> _initializedListeners;
    std::vector<std::pair<int, Listener>> _dismissedListeners;
    int _nextListenerId = 1;
    Record _record;
};

}  // namespace engine
