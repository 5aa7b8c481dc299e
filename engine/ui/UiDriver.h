#pragma once
// Clicking UI the way a player does, for tests and the front end: a press and a release at the
// centre of an object's rect, through the input injector. The press lands in the next frame and
// the release in the frame after, so step the engine two frames to see the click. Whatever is
// on top at that point (a shield, another popup) gets it, exactly as for a real touch.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine::ui {

// False, with a log line, when the object has no rect transform.
bool ClickObject(GameObject& go);
// Finds the active object by name or path ("Canvas/Popup/Close"); false, logged, when missing.
bool Click(const std::string& path);
// The centre of the object's rect in screen pixels.
Vec2 ScreenCenterOf(const GameObject& go);

// What the player sees: active in the hierarchy and no canvas at or above it switched off.
bool IsVisible(const GameObject& go);
// What a touch would reach: visible, no canvas group above it blocking input, for a button or
// toggle enabled and interactable, its centre inside every mask above it (not scrolled out of
// its list's view), and a touch there landing on it (not on a cover).
bool IsInteractable(const GameObject& go);
// Why a touch on the object would not reach it ("" when it would).
std::string WhyNotTappable(const GameObject& go);

}  // namespace engine::ui
