#pragma once
// Stored Extra Box counters and small helpers. The running level's Extra Box state is the level
// runner's own flag; nothing in the game reads these counters yet.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace NewFeature {

class ExtraBoxUtilities {
public:
    static constexpr const char* KeyExtraBoxFreeUse = "ExtraBoxFreeUse";
    static constexpr const char* KeyExtraBoxQuantity = "ExtraBoxQuantity";
    static constexpr const char* KeyRemainingFreeActiveExtraBox = "ExtraBoxRemainingActive";
    static constexpr const char* KeyRehintOutOfBox = "RehintOutOfBox";
    static constexpr const char* KeyExtraBoxRefreshNewDay = "KeyExtraBoxRefreshNewDay";

    static void SetDidUseFree();
    static bool DidUseFree();
    static int GetExtraBoxQuantity();
    static void SetExtraBoxQuantity(int value);
    // Never below 0.
    static void AddExtraBoxQuantity(int value);
    static int GetRemainingFreeActiveExtraBox();
    static void SetRemainingFreeActiveExtraBox(int value);
    // Never below 0.
    static void AddTimeFreeActiveExtraBox(int value);

    // A world position as a point relative to the canvas pivot.
    static engine::Vec2 WorldToCanvasPosition(const engine::RectTransform& canvas,
                                              const engine::Camera& camera, engine::Vec3 position);

    static void DebugLog(const std::string& message);
    static void DebugLogError(const std::string& message);
    static bool NeedToShowReHint() { return false; }
    static void SetRehintOutOfBox() {}
};

}  // namespace NewFeature
