#include "game/merge/core/ui/MergeLayoutParts.h"

#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/merge/core/ui/UIElement.h"
#include "game/merge/core/ui/UIPanel.h"
#include "game/merge/core/ui/UITransition.h"

namespace MergeGame::LayoutParts {

using engine::GameObject;
using engine::Vec2;

GameObject* Rect(const std::string& name, engine::Transform& parent, Vec2 position, Vec2 size) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    auto* rect = go->rectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return go;
}

void Stretch(GameObject* go) {
    auto* rect = go->rectTransform();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->SetSizeDelta({0, 0});
}

engine::ui::Image* Box(GameObject* go, engine::Color colour) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->color = colour;
    image->flatColour = true;
    return image;
}

engine::ui::Button* ClosePress(engine::Transform& window, Vec2 position) {
    GameObject* go = Rect("CloseButton", window, position, {90, 90});
    Picture(go, kCloseSprite)->preserveAspect = true;
    return go->AddComponent<engine::ui::Button>();
}

engine::ui::Image* Picture(GameObject* go, const std::string& sprite) {
    auto* image = go->AddComponent<engine::ui::Image>();
    image->sprite = {sprite, {}};
    return image;
}

engine::ui::Text* Label(const std::string& name, engine::Transform& parent, Vec2 position,
                        Vec2 size, int fontSize, engine::Color colour, const std::string& text) {
    auto* label = Rect(name, parent, position, size)->AddComponent<engine::ui::Text>();
    label->fontSize = fontSize;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->color = colour;
    label->text = text;
    return label;
}

engine::ui::Button* Press(const std::string& name, engine::Transform& parent, Vec2 position,
                          Vec2 size, engine::Color colour) {
    GameObject* go = Rect(name, parent, position, size);
    Box(go, colour);
    return go->AddComponent<engine::ui::Button>();
}

Popup MakePopup(const std::string& name, engine::Transform& parent, Vec2 windowSize,
                const PopupLook& look) {
    GameObject* go = GameObject::CreateUI(name, &parent);
    if (look.inactive) go->SetActive(false);
    Stretch(go);
    go->AddComponent<engine::ui::Canvas>()->overrideSorting = true;
    go->AddComponent<engine::ui::CanvasGroup>();
    go->AddComponent<engine::ui::GraphicRaycaster>();
    auto* panel = go->AddComponent<UIPanel>();
    panel->_adaptSafeArea = true;

    GameObject* dimmer = GameObject::CreateUI("Dimmer", &go->transform());
    Stretch(dimmer);
    panel->_clickBlocker = Box(dimmer, {0, 0, 0, 0.6f});
    auto* dimElement = dimmer->AddComponent<UIElement>();

    GameObject* window = Rect("Window", go->transform(), {0, 0}, windowSize);
    if (look.slicedSprite.empty())
        Box(window, look.colour);
    else
        Picture(window, look.slicedSprite)->type = engine::ui::ImageType::Sliced;
    auto* zoom = window->AddComponent<UITransition>();
    zoom->_transitionType = TransitionType::Zoom;
    zoom->_showFrom = {0, 0, 0};
    zoom->_showTo = {1, 1, 1};
    zoom->_showTransitionTime = 0.25f;
    zoom->_showEaseType = engine::Ease::OutBack;
    zoom->_hideTo = {0, 0, 0};
    zoom->_hideTransitionTime = 0.2f;
    zoom->_hideEaseType = engine::Ease::InBack;
    panel->_elements = {dimElement, window->AddComponent<UIElement>()};
    return {panel, window};
}

}  // namespace MergeGame::LayoutParts
