/*
 * Builds the pieces that both challenges' templates share and registers themed templates under the
 * path they are looked up by. The builders add children to the object they are given and return
 * what the caller still has to fill or wire. Positions are an anchor within the parent, an offset
 * from it and a size.
 */
#include "game/events/challenges/ui/ChallengeTemplateParts.h"

#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeResultIcon.h"

namespace QVXGameEvent::ChallengeTemplates {

std::string VariantPath(const char* folder, const std::string& name) {
    // With folder "F", theme 1 and name "MainPopup", Themed gives "Theme1/MainPopup" and this
    // gives "F/Theme1/MainPopup_Variant".
    return std::string(folder) + "/" + name + "_Variant";
}

std::string Themed(int theme, const char* name) {
    return "Theme" + std::to_string(theme) + "/" + name;
}

engine::ui::Text* PlacedLabel(engine::Transform& parent, const std::string& name,
                              const std::string& text, int size, engine::Vec2 at,
                              engine::Vec2 box) {
    engine::ui::Text* t = UiLayout::Label(parent, name, text, size);
    UiLayout::Place(t->gameObject(), kMiddle, at, box);
    return t;
}

void RegisterThemed(const char* folder, int theme, const char* name, const std::string& rootName,
                    ThemedBuilder build) {
    engine::Resources::RegisterPrefab(
        VariantPath(folder, Themed(theme, name)),
        engine::Prefab(
            rootName,
            [theme, build = std::move(build)](engine::GameObject& root) { build(root, theme); },
            true));
}

void AddFrameShade(engine::GameObject& root) { UiLayout::Shade(root, 0.6f); }

engine::GameObject* TitledPanel(engine::Transform& parent, const std::string& title,
                                engine::Vec2 at, engine::Vec2 size) {
    engine::GameObject* panel = UiLayout::Create("Panel", parent, kMiddle, at, size);
    UiLayout::Picture(*panel, "Sprites/UI/popup_back", true);
    // The ribbon hangs from the panel's top middle and keeps its 760 by 150 size whatever the
    // panel's size, so a narrower panel has it sticking out at the sides.
    engine::GameObject* ribbon =
        UiLayout::Create("Title", panel->transform(), {0.5f, 1}, {0, -30}, {760, 150});
    UiLayout::Picture(*ribbon, "Sprites/UI/title_ribbon");
    PlacedLabel(ribbon->transform(), "TitleText", title, 46, {0, 10}, {700, 90});
    return panel;
}

engine::ui::Button* CloseButton(engine::Transform& panel) {
    engine::GameObject* close =
        UiLayout::Create("ButtonClose", panel, {1, 1}, {-40, -40}, {110, 110});
    UiLayout::Picture(*close, "Sprites/UI/close_button", true);
    // No listener is added here; the caller wires the returned button.
    return close->AddComponent<engine::ui::Button>();
}

template <class Icon>
void BuildResultIcon(engine::GameObject& root, const char* picture) {
    root.rectTransform()->SetSizeDelta({120, 120});
    auto* icon = root.AddComponent<Icon>();
    icon->prefix = "x";
    engine::GameObject* image =
        UiLayout::Create("Icon", root.transform(), kMiddle, {0, 10}, {90, 90});
    UiLayout::Picture(*image, picture)->preserveAspect = true;
    // The label starts empty and sits below the picture: its offset is -48 against the picture's
    // 10.
    icon->quantity = PlacedLabel(root.transform(), "Quantity", "", 34, {0, -48}, {120, 40});
}

// The template's body is only in this source file, so each icon type used elsewhere needs its
// instantiation here or linking fails.
template void BuildResultIcon<ChallengeResultIcon<0>>(engine::GameObject&, const char*);
template void BuildResultIcon<ChallengeResultIcon<1>>(engine::GameObject&, const char*);

void BuildBurst(engine::GameObject& root, const char* picture) {
    root.rectTransform()->SetSizeDelta({160, 160});
    UiLayout::Picture(root, picture);
}

engine::GameObject* PlaceGameplayIcon(engine::Transform& levelPanel, const char* name) {
    // The 200 by 110 box matches the root size that BuildGameplayIcon sets.
    return UiLayout::Create(name, levelPanel, {0, 1}, {150, -310}, {200, 110});
}

}  // namespace QVXGameEvent::ChallengeTemplates
