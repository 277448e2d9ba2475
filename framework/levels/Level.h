#pragma once
// The level catalogue's records: normal levels made of stages, boss levels, challenge levels.

#include <functional>
#include <string>
#include <vector>

namespace Zelvo {

using LevelLoadedCallback = std::function<void()>;

// A playable content scene (or several, one per stage).
class Level {
  public:
    virtual ~Level() = default;
    // Starts loading the content scene of stage `index` added to the open scenes; the callback runs
    // on the main thread when the load completes.
    virtual void Load(int index, LevelLoadedCallback onLoadedCallback) = 0;
    // Starts unloading the content scene last loaded.
    virtual void Dispose() = 0;

  protected:
    static void LoadAdditive(const std::string& sceneName, LevelLoadedCallback onLoaded);
    static void UnloadScene(const std::string& sceneName);
};

// One stage of a normal level.
struct LevelStateStruct {
    std::string sceneName;
    int moveCount = 0;

    template <class V>
    void Visit(V& v) {
        v("sceneName", sceneName);
        v("moveCount", moveCount);
    }
};

// A normal level, and the road map.
class SceneLevel : public Level {
  public:
    std::string sceneName;  // the stage being played; overwritten by Load
    int moveCount = 0;      // move limit of that stage, 0 or less for none; overwritten by Load
    int extraMove = 0;
    bool hardLevel = false;
    std::vector<LevelStateStruct> levelScenes;

    void Load(int index, LevelLoadedCallback onLoadedCallback) override;
    void Dispose() override;

    template <class V>
    void Visit(V& v) {
        v("sceneName", sceneName);
        v("moveCount", moveCount);
        v("extraMove", extraMove);
        v("hardLevel", hardLevel);
        v("levelScenes", levelScenes);
    }
};

class BossLevel : public Level {
  public:
    std::string sceneName;
    int offerLevel = 0;
    int moveCount = 0;
    float time = 0;
    int revenueMoney = 0;
    int extraTime = 0;
    int extraMove = 0;

    void Load(int index, LevelLoadedCallback onLoadedCallback) override;
    void Dispose() override;

    template <class V>
    void Visit(V& v) {
        v("sceneName", sceneName);
        v("offerLevel", offerLevel);
        v("moveCount", moveCount);
        v("time", time);
        v("revenueMoney", revenueMoney);
        v("extraTime", extraTime);
        v("extraMove", extraMove);
    }
};

class ChallengeLevel : public Level {
  public:
    std::string sceneName;
    int activateLevelIndex = 0;
    int costMoney = 0;
    int costEnergy = 0;
    int revenueMoney = 0;
    int moveCount = 0;
    int time = 0;
    int extraTime = 0;
    int extraMove = 0;

    void Load(int index, LevelLoadedCallback onLoadedCallback) override;
    void Dispose() override;

    template <class V>
    void Visit(V& v) {
        v("sceneName", sceneName);
        v("activateLevelIndex", activateLevelIndex);
        v("costMoney", costMoney);
        v("costEnergy", costEnergy);
        v("revenueMoney", revenueMoney);
        v("moveCount", moveCount);
        v("time", time);
        v("extraTime", extraTime);
        v("extraMove", extraMove);
    }
};

}  // namespace Zelvo
