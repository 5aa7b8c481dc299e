#pragma once
// Building blocks both challenges' templates are made of: their paths, the popup frame, the
// level-end count icon, the
// in-level counter and placed labels. Each variant keeps its own looks.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"

namespace QVXGameEvent::ChallengeTemplates {

inline constexpr engine::Vec2 kMiddle{0.5f, 0.5f};

// "<folder>/<name>_Variant", where the challenge's templates are looked up.
std::string VariantPath(const char* folder, const std::string& name);
// "Theme<theme>/<name>".
std::string Themed(int theme, const char* name);
// A label centred at `at` in a box of `box`.
engine::ui::Text* PlacedLabel(engine::Transform& parent, const std::string& name,
                              const std::string& text, int size, engine::Vec2 at, engine::Vec2 box);
using ThemedBuilder = std::function<void(engine::GameObject& root, int theme)>;
// Registers a screen-space template of a theme at VariantPath(folder, Themed(theme, name)).
void RegisterThemed(const char* folder, int theme, const char* name, const std::string& rootName,
                    ThemedBuilder build);

void AddFrameShade(engine::GameObject& root);

// A popup's panel: its back, and its title on a ribbon along the top.
engine::GameObject* TitledPanel(engine::Transform& parent, const std::string& title,
                                engine::Vec2 at, engine::Vec2 size);
// The close button in a panel's top right corner.
engine::ui::Button* CloseButton(engine::Transform& panel);

// The framework popup the challenge's popups open in: a dark veil over the screen.
template <class Frame>
void BuildFrame(engine::GameObject& root) {
    UiLayout::Stretch(*root.rectTransform());
    root.AddComponent<Frame>();
    AddFrameShade(root);
}

// The count of objects collected in a level, as shown on the level-end screens.
template <class Icon>
void BuildResultIcon(engine::GameObject& root, const char* picture);

// The counter's visual on the level screen: the object's icon at its left and the count beside
// it, both hidden until the first object of the level.
template <class Icon>
void BuildGameplayIcon(engine::GameObject& root, const char* picture) {
    root.rectTransform()->SetSizeDelta({200, 110});
    auto* icon = root.AddComponent<Icon>();
    engine::GameObject* image =
        UiLayout::Create("ObjectCollectIcon", root.transform(), {0, 0.5f}, {44, 0}, {100, 100});
    icon->objectCollectIcon = UiLayout::Picture(*image, picture);
    icon->objectCollectIcon->preserveAspect = true;
    icon->objectCollectedCount = UiLayout::Label(root.transform(), "ObjectCollectedCount", "0", 44);
    UiLayout::Place(icon->objectCollectedCount->gameObject(), kMiddle, {36, 0}, {110, 70});
    icon->Hide();
}
// The burst played on the counter at each hit.
void BuildBurst(engine::GameObject& root, const char* picture);
// The counter's node on the level screen, at its top left under the stars.
engine::GameObject* PlaceGameplayIcon(engine::Transform& levelPanel, const char* name);

}  // namespace QVXGameEvent::ChallengeTemplates
