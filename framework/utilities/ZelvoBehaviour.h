#pragma once
// Bases of the game's scene scripts.

#include <string_view>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class ZelvoBehaviour : public engine::Component {
  public:
    // Debug logging entry points; silent in the shipped game.
    static void Log(std::string_view /*message*/) {}
    static void Log(std::string_view /*message*/, engine::Color /*color*/) {}
    static void print(std::string_view /*message*/) {}
    static void LogVariable(std::string_view /*message*/) {}
};
