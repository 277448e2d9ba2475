#pragma once
// The boosters' own pictures: the hammer that smashes a stick, its sparks and the hammer icon of
// the booster button. Registered in the sprite library as "hammer", "spark" and "icon.hammer".

namespace engine::render {

class SpriteFactory;

void InstallToolSprites(SpriteFactory& factory);

}  // namespace engine::render
