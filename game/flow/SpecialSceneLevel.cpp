/*
 * Both overloads replace the scene list with exactly one entry and overwrite the same other
 * fields, so a second call leaves none of the earlier record's values in them.
 */
#include "game/flow/SpecialSceneLevel.h"

void SpecialSceneLevel::Set(const Zelvo::BossLevel& boss, int index) {
    levelScenes = {{boss.sceneName, boss.moveCount}};
    extraMove = boss.extraMove;
    recordIndex = index;
    time = boss.time;
    extraTime = boss.extraTime;
    revenueMoney = boss.revenueMoney;
}

void SpecialSceneLevel::Set(const Zelvo::ChallengeLevel& challenge, int index) {
    levelScenes = {{challenge.sceneName, challenge.moveCount}};
    extraMove = challenge.extraMove;
    recordIndex = index;
    // A challenge's time is converted to fit the shared float field.
    time = static_cast<float>(challenge.time);
    extraTime = challenge.extraTime;
    revenueMoney = challenge.revenueMoney;
}
