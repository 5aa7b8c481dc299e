#include "game/screens/LevelEndLayout.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/core/GameStateTitle.h"
#include "game/core/GameStateTitleDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ButterflyChallengeGameEvent.h"
#include "game/events/challenges/ChallengeCollectResult.h"
#include "game/events/challenges/WeeklyChallengeGameEvent.h"

namespace {
// One event's result in the row, 120 wide.
template <class Result>
Result* AddResult(engine::GameObject& row, const char* name) {
    engine::GameObject* go = engine::GameObject::CreateUI(name, &row.transform());
    go->rectTransform()->SetSizeDelta({120, 120});
    auto* element = go->AddComponent<engine::ui::LayoutElement>();
    element->preferredWidth = 120;
    element->preferredHeight = 120;
    element->ignoreLayout = true;
    return go->AddComponent<Result>();
}
}  // namespace

void LevelEndLayout::AddGameEventResults(engine::GameObject& row,
                                         std::vector<engine::Ref<GameEventNode>>& nodes) {
    auto* layout = row.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout->childAlignment = engine::ui::TextAnchor::MiddleCenter;
    layout->spacing = 40;
    nodes.emplace_back(
        AddResult<QVXGameEvent::ChallengeCollectResult<0, ::WeeklyChallengeGameEvent>>(
            row, "WeeklyChallengeCollectResult"));
    nodes.emplace_back(
        AddResult<QVXGameEvent::ChallengeCollectResult<1, ::ButterflyChallengeGameEvent>>(
            row, "ButterflyChallengeCollectResult"));
}

engine::GameObject* LevelEndLayout::Panel(engine::Transform& parent, const std::string& name,
                                          engine::Vec2 position, engine::Vec2 size,
                                          const std::string& sprite) {
    engine::GameObject* go = UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size);
    if (!sprite.empty()) UiLayout::Picture(*go, sprite);
    return go;
}

GameStateTitleDetail* LevelEndLayout::Title(engine::Transform& parent, engine::Vec2 position,
                                            const std::string& title,
                                            std::function<void()> onClose) {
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

engine::ui::Text* LevelEndLayout::Label(engine::Transform& parent, const std::string& name,
                                        const std::string& text, engine::Vec2 position,
                                        engine::Vec2 size, int fontSize) {
    engine::ui::Text* label = UiLayout::Label(parent, name, text, fontSize);
    UiLayout::Place(label->gameObject(), {0.5f, 0.5f}, position, size);
    return label;
}

engine::ui::Image* LevelEndLayout::Picture(engine::Transform& parent, const std::string& name,
                                           const std::string& sprite, engine::Vec2 position,
                                           engine::Vec2 size) {
    return UiLayout::Picture(*UiLayout::Create(name, parent, {0.5f, 0.5f}, position, size), sprite);
}

engine::ui::Image* LevelEndLayout::Bar(engine::Transform& parent, const std::string& name,
                                       engine::Vec2 position, engine::Vec2 size) {
    Picture(parent, name + "Back", "Sprites/UI/progress_back", position, size);
    auto* fill = Picture(parent, name, "Sprites/UI/progress_fill", position, size);
    fill->type = engine::ui::ImageType::Filled;
    fill->fillMethod = engine::ui::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    return fill;
}

engine::ui::Button* LevelEndLayout::Button(engine::Transform& parent, const std::string& name,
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

engine::GameObject* LevelEndLayout::Template(engine::Transform& parent, const std::string& name,
                                             const std::string& sprite, engine::Vec2 size) {
    engine::ui::Image* image = Picture(parent, name, sprite, {0, 0}, size);
    image->gameObject().SetActive(false);
    return &image->gameObject();
}

int LevelEndLayout::NearestPercent(double fraction) {
    // The default rounding mode of nearbyint is to nearest, ties to even.
    return static_cast<int>(std::nearbyint(fraction * 100.0));
}

std::string LevelEndLayout::UnlockDescription(int progress, int needed) {
    if (progress < 1 || needed <= 0) return "Let's begin your progress!";
    return std::to_string(NearestPercent(static_cast<double>(progress) / needed)) +
           "% to unlock a new tile!";
}
