#pragma once
// The mini booster a tile carries.
enum class MiniBoosterType { MiniClock = 0, MiniLighting = 1, Nope = 2 };
