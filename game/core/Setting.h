#pragma once
// The authored tuning values of the board and its animations (content/setting.json). Read-only
// for the whole run; systems get it by injection. Times are in seconds, positions and thresholds
// in world units of the board.

#include <filesystem>
#include "engine/core/AnimationCurve.h"
#include "engine/core/Math.h"
#include "engine/services/HapticPreset.h"
#include "framework/ecs/ZelvoInject.h"

class Setting : public Zelvo::Ecs::Injectable {
  public:
    static constexpr const char* kContentFile = "content/setting.json";

    int challengeMenuItemCount = 9;
    float pickScrewThreshold = 0;
    float pickScrewHoleThreshold = 0;
    float pickMousePositionZ = 0;
    float screwMovingSpeed = 0;
    float screwMovementZOffset = 0;
    float pickScrewMoveTime = 0;
    float setScrewToScrewHoleThreshold = 0;
    // Shake offset over the shake's normalised time 0..1.
    engine::AnimationCurve moneyShakeAnim;
    float moneyShakeAnimTime = 0.5f;
    float moneyShakeAnimMagnitude = 20;
    engine::HapticPreset softHaptic = engine::HapticPreset::Selection;
    float successWaitTime = 0;
    float successInterValTime = 0;
    float goldClaimBarTextSize = 77;
    float goldClaimBarTextScaleSize = 1;  // how much the label under the marker grows: none until authored
    float delayEndTime = 1.75f;
    float moneyIncreaseDelayTime = 0.5f;
    float moneyAnimationTime = 0.3f;
    engine::Vector3 screwRemoveAnimBezierPos;
    engine::Vector3 screwRemoveAnimTargetPosOffset;
    float screwRemoveAnimTime = 1;
    float linearVelThreshold = 0.1f;
    float angularVelThreshold = 0.1f;

    template <class V>
    void Visit(V& v) {
        v("challengeMenuItemCount", challengeMenuItemCount);
        v("pickScrewThreshold", pickScrewThreshold);
        v("pickScrewHoleThreshold", pickScrewHoleThreshold);
        v("pickMousePositionZ", pickMousePositionZ);
        v("screwMovingSpeed", screwMovingSpeed);
        v("screwMovementZOffset", screwMovementZOffset);
        v("pickScrewMoveTime", pickScrewMoveTime);
        v("setScrewToScrewHoleThreshold", setScrewToScrewHoleThreshold);
        v("moneyShakeAnim", moneyShakeAnim);
        v("moneyShakeAnimTime", moneyShakeAnimTime);
        v("moneyShakeAnimMagnitude", moneyShakeAnimMagnitude);
        v("softHaptic", softHaptic);
        v("successWaitTime", successWaitTime);
        v("successInterValTime", successInterValTime);
        v("goldClaimBarTextSize", goldClaimBarTextSize);
        v("goldClaimBarTextScaleSize", goldClaimBarTextScaleSize);
        v("delayEndTime", delayEndTime);
        v("moneyIncreaseDelayTime", moneyIncreaseDelayTime);
        v("moneyAnimationTime", moneyAnimationTime);
        v("screwRemoveAnimBezierPos", screwRemoveAnimBezierPos);
        v("screwRemoveAnimTargetPosOffset", screwRemoveAnimTargetPosOffset);
        v("screwRemoveAnimTime", screwRemoveAnimTime);
        v("linearVelThreshold", linearVelThreshold);
        v("angularVelThreshold", angularVelThreshold);
    }

    // Throws TuningFileError naming the file and the member.
    static Setting Load(const std::filesystem::path& file = kContentFile);
};
