#include "game/level/play/boosters/ExtraBoxUtilities.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

using engine::PlayerPrefs;

namespace NewFeature {

void ExtraBoxUtilities::SetDidUseFree() { PlayerPrefs::SetInt(KeyExtraBoxFreeUse, 1); }
bool ExtraBoxUtilities::DidUseFree() { return PlayerPrefs::GetInt(KeyExtraBoxFreeUse, 0) == 1; }

int ExtraBoxUtilities::GetExtraBoxQuantity() { return PlayerPrefs::GetInt(KeyExtraBoxQuantity, 0); }
void ExtraBoxUtilities::SetExtraBoxQuantity(int value) {
    PlayerPrefs::SetInt(KeyExtraBoxQuantity, value);
}
void ExtraBoxUtilities::AddExtraBoxQuantity(int value) {
    SetExtraBoxQuantity(std::max(0, GetExtraBoxQuantity() + value));
}

int ExtraBoxUtilities::GetRemainingFreeActiveExtraBox() {
    return PlayerPrefs::GetInt(KeyRemainingFreeActiveExtraBox, 0);
}
void ExtraBoxUtilities::SetRemainingFreeActiveExtraBox(int value) {
    PlayerPrefs::SetInt(KeyRemainingFreeActiveExtraBox, value);
}
void ExtraBoxUtilities::AddTimeFreeActiveExtraBox(int value) {
    SetRemainingFreeActiveExtraBox(std::max(0, GetRemainingFreeActiveExtraBox() + value));
}

engine::Vec2 ExtraBoxUtilities::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                      const engine::Camera& camera,
                                                      engine::Vec3 position) {
    const engine::Vec3 v = camera.WorldToViewportPoint(position);
    const engine::Rect r = canvas.rect();
    return {v.x * r.width - r.width * canvas.pivot.x, v.y * r.height - r.height * canvas.pivot.y};
}

void ExtraBoxUtilities::DebugLog(const std::string& message) {
    engine::Log::Info("ExtraBox - ", message);
}
void ExtraBoxUtilities::DebugLogError(const std::string& message) {
    engine::Log::Error("ExtraBox - ", message);
}

}  // namespace NewFeature
