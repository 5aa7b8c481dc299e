#pragma once
// The screens' backgrounds that wear the player's theme: a whole-screen picture template, and
// the slot behind a screen's content that shows it while the screen shows. The Christmas theme
// swaps a slot's template for its own in its season.
#include <string>

#include "game/core/pool/GPoolManager.h"

class GameState;
class GameStateBackgroundDetail;
namespace engine {
class Camera;
}

namespace ThemeBackgrounds {
// A template whose copy covers the screen with the picture at that resource path (one per
// path and engine).
GPoolManager::Template Template(const std::string& sprite);
// The screen's background slot, behind all else on it, with the picture of the theme in use.
GameStateBackgroundDetail* AddSlot(GameState& screen);
// The same slot for a screen over the board: on a canvas of the board's camera beyond the board,
// so the board's faces cover it, and marked dynamic, so a level shows its game mode's picture.
GameStateBackgroundDetail* AddSlotBehindBoard(GameState& screen, engine::Camera& camera);
}  // namespace ThemeBackgrounds
