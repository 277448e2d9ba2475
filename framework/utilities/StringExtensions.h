#pragma once
// Rich-text markup for the text renderer.

#include <string>

#include "engine/core/Math.h"

namespace Zelvo::StringExtensions {

std::string AddColor(const std::string& text, engine::Color col);
// "#RRGGBBAA", each channel clamped to 0..1 and scaled to 0..255.
std::string ColorHexFromEngineColor(engine::Color color);
std::string AddStrikethrough(const std::string& text);

}  // namespace Zelvo::StringExtensions
