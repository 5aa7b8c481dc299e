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
namespace {

// The names from the scene's root down, as a script names an object.
std::string PathOf(const GameObject& go) {
    std::string path = go.name();
    for (const GameObject* g = go.parentObject(); g; g = g->parentObject())
        path = g->name() + "/" + path;
    return path;
}

}  // namespace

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
    const Vec2 centre = ScreenCenterOf(go);
    // Scrolled out of its list's view: a touch there reaches nothing of it, whatever lies below.
    if (const GameObject* mask = EventSystem::MaskHiding(go, centre))
        return "it is outside the view of the mask " + PathOf(*mask);
    // No UI there: the touch goes through to the world below, as the object's place asks.
    const Graphic* top = EventSystem::RaycastTopmost(centre);
    if (!top) return "";
    for (const GameObject* g = &top->gameObject(); g; g = g->parentObject())
        if (g == &go) return "";
    return "it is covered by " + PathOf(top->gameObject());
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
