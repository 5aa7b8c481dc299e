#include "game/core/ui/UiLayout.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameStateTitle.h"
#include "game/core/state/GameStateTitleDetail.h"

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

engine::GameObject* UiLayout::Panel(engine::Transform& parent, const std::string& name,
                                    engine::Vec2 position, engine::Vec2 size,
                                    const std::string& sprite) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size);
    if (!sprite.empty()) UiLayout::Picture(*go, sprite);
    return go;
}

GameStateTitleDetail* UiLayout::Title(engine::Transform& parent, engine::Vec2 position,
                                      const std::string& title, std::function<void()> onClose) {
    engine::GameObject* slot =
        UiLayout::Create("Title", parent, {0.5f, 0.5f}, position, {900, 220});
    auto* detail = slot->AddComponent<GameStateTitleDetail>();
    detail->rootTitle = GPoolManager::Template(GameStateTitle::SharedTemplate());
    detail->titleString = title;
    detail->enableCloseButton = static_cast<bool>(onClose);
    if (onClose) {
        detail->closeAction = std::make_shared<engine::ui::UiEvent<>>();
        detail->closeAction->AddListener(std::move(onClose));
    }
    return detail;
}

engine::ui::Text* UiLayout::Label(engine::Transform& parent, const std::string& name,
                                  const std::string& text, engine::Vec2 position, engine::Vec2 size,
                                  int fontSize) {
    engine::ui::Text* label = UiLayout::Label(parent, name, text, fontSize);
    UiLayout::Place(label->gameObject(), {0.5f, 0.5f}, position, size);
    return label;
}

engine::ui::Image* UiLayout::Picture(engine::Transform& parent, const std::string& name,
                                     const std::string& sprite, engine::Vec2 position,
                                     engine::Vec2 size) {
    return UiLayout::Picture(*UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size), sprite);
}

engine::ui::Image* UiLayout::Bar(engine::Transform& parent, const std::string& name,
                                 engine::Vec2 position, engine::Vec2 size) {
    Picture(parent, name + "Back", "Sprites/UI/progress_back", position, size);
    auto* fill = Picture(parent, name, "Sprites/UI/progress_fill", position, size);
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

engine::ui::Button* UiLayout::Button(engine::Transform& parent, const std::string& name,
                                     const std::string& caption, engine::Vec2 position,
                                     engine::Vec2 size, std::function<void()> onClick) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size);
    UiLayout::Picture(*go, "Sprites/UI/ButtonGreen", true);
    auto* button = go->AddComponent<engine::ui::Button>();
    if (onClick) button->onClick.AddListener(std::move(onClick));
    auto* label = Label(go->transform(), "Text", caption, {0, 0}, size, 44);
    auto* r = label->gameObject().rectTransform();
    UiLayout::Stretch(*r);
    return button;
}

engine::GameObject* UiLayout::Template(engine::Transform& parent, const std::string& name,
                                       const std::string& sprite, engine::Vec2 size) {
    engine::ui::Image* image = Picture(parent, name, sprite, {0, 0}, size);
    image->gameObject().SetActive(false);
    return &image->gameObject();
}
