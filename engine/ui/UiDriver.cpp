#include "engine/ui/UiDriver.h"

#include "engine/core/Log.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

bool IsVisible(const GameObject& go) {
    if (!go.activeInHierarchy()) return false;
    for (const GameObject* g = &go; g; g = g->parentObject())
        if (const auto* canvas = g->GetComponent<Canvas>(); canvas && !canvas->enabled())
            return false;
    return true;
}

std::string WhyNotTappable(const GameObject& go) {
    if (!go.activeInHierarchy()) return "it is not active";
    for (const GameObject* g = &go; g; g = g->parentObject())
        if (const auto* canvas = g->GetComponent<Canvas>(); canvas && !canvas->enabled())
            return "its canvas " + g->name() + " is off";
    if (!CanvasGroup::EffectiveBlocksRaycasts(go) || !CanvasGroup::EffectiveInteractable(go))
        return "a canvas group above it lets no input through";
    if (const auto* selectable = go.GetComponent<Selectable>()) {
        if (!selectable->enabled()) return "its button is off";
        if (!selectable->IsInteractable()) return "it is not interactable";
    }
    // What a touch at its centre lands on: the object itself or something inside it. Objects
    // outside any canvas (the board's) are reached by the world's own raycast.
    bool onCanvas = false;
    for (const GameObject* g = &go; g && !onCanvas; g = g->parentObject())
        onCanvas = g->GetComponent<Canvas>() != nullptr;
    if (!onCanvas || !go.rectTransform()) return "";
    // No UI there: the touch goes through to the world below, as the object's place asks.
    const Graphic* top = EventSystem::RaycastTopmost(ScreenCenterOf(go));
    if (!top) return "";
    for (const GameObject* g = &top->gameObject(); g; g = g->parentObject())
        if (g == &go) return "";
    std::string path = top->gameObject().name();
    for (const GameObject* g = top->gameObject().parentObject(); g; g = g->parentObject())
        path = g->name() + "/" + path;
    return "it is covered by " + path;
}

bool IsInteractable(const GameObject& go) { return WhyNotTappable(go).empty(); }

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
