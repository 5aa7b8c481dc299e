#pragma once
// The big play button of the home screen and of the booster selection: "Level " + the level
// number with the level's difficulty look (face picture and "Hard" / "Super Hard"), or
// "Special Level" when a mini-game is due instead. Every part may be absent and is then skipped.
// The level data last looked up is shared by all play buttons, so showing the same level again
// does not draw it anew.
//
// Placing one (the home screen, the booster selection):
//   PlayButton* play = PlayButton::Create(panel.transform(), "ButtonPlay", {0, -600});
//   play->Button()->onClick.AddListener([...] { ...OnPlayClicked(); });
//   play->UpdateWithClassicGame(GameData::GetCurrentLevel());
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/level/content/ClassicLevelData.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

class PlayButton : public engine::Behaviour {
public:
    static constexpr const char* kMiniGameText = "Special Level";

    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> textLevel;
    engine::Ref<engine::ui::Text> textDifficulty;
    engine::ui::Sprite iconImage_Classic;
    engine::ui::Sprite iconImage_MiniGame;
    engine::ui::Sprite buttonImage_NormalSprite;
    engine::ui::Sprite buttonImage_HardSprite;
    engine::ui::Sprite buttonImage_SuperHardSprite;

    engine::ui::Button* Button() const { return button.get(); }

    // Shows the classic level of that index (looked up only when it is not the shared one).
    void UpdateWithClassicGame(int levelIndex);
    // Shows the mini-game face.
    void UpdateWithMiniGame();

    // The level data last looked up, shared by every play button (none at start).
    static std::optional<DataTable::ClassicLevelData>& _levelData();

    // A button object `name` at anchored position `position` of parent (centre anchors), with
    // its face, icon "Icon", "TextLevel" and "TextDifficulty", and the pictures set.
    static PlayButton* Create(engine::Transform& parent, const std::string& name = "ButtonPlay",
                              engine::Vec2 position = {0, 0}, engine::Vec2 size = {560, 180});
};
