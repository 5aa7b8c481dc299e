#include "game/core/ui/UiLayout.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

engine::RectTransform* UiLayout::Place(engine::GameObject& go, engine::Vec2 anchor,
                                       engine::Vec2 position, engine::Vec2 size) {
    engine::RectTransform* rt = go.rectTransform();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = {0.5f, 0.5f};
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

engine::RectTransform& UiLayout::Stretch(engine::RectTransform& rt) {
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.SetAnchoredPosition({0, 0});
    rt.SetSizeDelta({0, 0});
    return rt;
}

engine::RectTransform& UiLayout::Stretch(engine::GameObject& go) {
    return Stretch(*go.rectTransform());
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

engine::ui::Image* UiLayout::Shade(engine::GameObject& go, float alpha) {
    engine::ui::Image* image = Picture(go, "", true);
    image->flatColour = true;
    image->color = {0, 0, 0, alpha};
    return image;
}

engine::ui::Image* UiLayout::HitArea(engine::GameObject& go) { return Shade(go, 0); }

UiLayout::VerticalList UiLayout::ScrollList(engine::Transform& parent, engine::Vec2 position,
                                            engine::Vec2 viewportSize, float contentWidth,
                                            const ListRows& rows) {
    VerticalList list;
    list.viewport = Create("Viewport", parent, {0.5f, 0.5f}, position, viewportSize);
    list.viewport->AddComponent<engine::ui::RectMask2D>();
    if (rows.dragAnywhere) HitArea(*list.viewport);
    engine::GameObject* content =
        engine::GameObject::CreateUI("Content", &list.viewport->transform());
    list.content = content->rectTransform();
    list.content->anchorMin = list.content->anchorMax = {0.5f, 1};
    list.content->pivot = {0.5f, 1};
    list.content->SetSizeDelta({contentWidth, 0});
    if (rows.stacked) {
        auto* layout = content->AddComponent<engine::ui::VerticalLayoutGroup>();
        layout->spacing = rows.spacing;
        layout->childForceExpandHeight = false;
        layout->childControlHeight = false;
        layout->childAlignment = engine::ui::TextAnchor::UpperCenter;
        if (rows.fitContent)
            content->AddComponent<engine::ui::ContentSizeFitter>()->verticalFit =
                engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    }
    list.scroll = list.viewport->AddComponent<engine::ui::ScrollRect>();
    list.scroll->horizontal = false;
    list.scroll->content = list.content;
    list.scroll->viewport = list.viewport->rectTransform();
    return list;
}
