#pragma once

// What a scene start is for; stored as its integer.
enum class LevelType : int { Normal = 0, Boss = 1, Challenge = 2, RoadMap = 3 };
