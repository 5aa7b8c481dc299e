#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

Vec2 ScreenCenterOf(const GameObject& go) {
    RectTransform* rt = go.rectTransform();
    return rt ? RectTransformUtility::ScreenCenter(*rt) : Vec2{};
}

bool ClickObject(GameObject& go) {
    if (!go.rectTransform()) {
        Log::Warning("UiDriver - ", go.name(), " has no rect to click");
        return false;
    }
    EventSystem::EnsureInstalled();
    Vec2 at = ScreenCenterOf(go);
    InputInjector::PointerDown(at);
    InputInjector::PointerUp(at);
    return true;
}

bool Click(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    if (!go) {
        Log::Warning("UiDriver - no active object ", path, " to click");
        return false;
    }
    return ClickObject(*go);
}

}  // namespace engine::ui
