#include "game/core/ui/UiLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

engine::RectTransform* UiLayout::Place(engine::GameObject& go, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform* rt = go.rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::GameObject* UiLayout::Create(const std::string& name, engine::Transform& parent,
                                     engine::Vec2 anchor, engine::Vec2 position,
                                     engine::Vec2 size) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    Place(*go, anchor, position, size);
    return go;
}

engine::ui::Text* UiLayout::Label(engine::Transform& parent, const std::string& name,
                                  const std::string& text, int fontSize) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &parent);
    auto* label = go->AddComponent<engine::ui::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = engine::ui::TextAnchor::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

engine::ui::Image* UiLayout::Picture(engine::GameObject& go, const std::string& sprite,
                                     bool takesTaps) {
    auto* image = go.AddComponent<engine::ui::Image>();
    image->sprite.path = sprite;
    image->raycastTarget = takesTaps;
    return image;
}
