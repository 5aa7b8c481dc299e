#include "game/screens/home/PlayButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ui/UiLayout.h"
#include "game/level/content/LevelsDataModel.h"
#include "game/level/content/LocalModelManager.h"

namespace {

struct Shared {
    std::optional<DataTable::ClassicLevelData> levelData;
};

engine::ui::Sprite Picture(const char* path) { return engine::ui::Sprite{path, {560, 180}}; }

}  // namespace

std::optional<DataTable::ClassicLevelData>& PlayButton::_levelData() {
    return engine::PerEngine<Shared>().levelData;
}

void PlayButton::UpdateWithClassicGame(int levelIndex) {
    auto& data = _levelData();
    if (!data || data->mLevel != levelIndex)
        data = DataTable::LocalModelManager::Instance().LevelsDataModel().GetClassicLevelData(
            levelIndex);

    if (textLevel) textLevel->text = "Level " + std::to_string(levelIndex + 1);
    if (iconImage) iconImage->sprite = iconImage_Classic;

    engine::ui::Sprite face;
    std::string difficulty;
    switch (data->Difficulty) {
        case LevelDifficulty::Super:
            face = buttonImage_SuperHardSprite;
            difficulty = "Super Hard";
            break;
        case LevelDifficulty::Hard:
            face = buttonImage_HardSprite;
            difficulty = "Hard";
            break;
        case LevelDifficulty::Normal: face = buttonImage_NormalSprite; break;
    }
    if (textDifficulty) {
        textDifficulty->text = difficulty;
        textDifficulty->gameObject().SetActive(!difficulty.empty());
    }
    if (buttonImage) buttonImage->sprite = face;
}

void PlayButton::UpdateWithMiniGame() {
    if (textLevel) textLevel->text = kMiniGameText;
    if (textDifficulty) textDifficulty->gameObject().SetActive(false);
    if (iconImage) iconImage->sprite = iconImage_MiniGame;
    if (buttonImage) buttonImage->sprite = buttonImage_NormalSprite;
}

PlayButton* PlayButton::Create(engine::Transform& parent, const std::string& name,
                               engine::Vec2 position, engine::Vec2 size) {
    engine::ui::Button* face = UiLayout::Button(parent, name, "", position, size, {});
    engine::GameObject& go = face->gameObject();
    // The caption of the plain button gives way to the level and difficulty labels.
    if (auto* caption = go.transform().Find("Text"))
        engine::GameObject::Destroy(&caption->gameObject());

    auto* play = go.AddComponent<PlayButton>();
    play->button = face;
    play->buttonImage = go.GetComponent<engine::ui::Image>();
    play->iconImage = UiLayout::Picture(go.transform(), "Icon", "", {-size.x / 2 + size.y / 2, 0},
                                        {size.y * 0.7f, size.y * 0.7f});
    play->textLevel = UiLayout::Label(go.transform(), "TextLevel", "", {size.y / 4, 10},
                                      {size.x - size.y, size.y * 0.5f}, 64);
    play->textDifficulty =
        UiLayout::Label(go.transform(), "TextDifficulty", "", {size.y / 4, -size.y * 0.32f},
                        {size.x - size.y, size.y * 0.3f}, 36);
    play->textDifficulty->gameObject().SetActive(false);
    play->iconImage_Classic = Picture("Sprites/UI/play_icon_classic");
    play->iconImage_MiniGame = Picture("Sprites/UI/play_icon_minigame");
    play->buttonImage_NormalSprite = Picture("Sprites/UI/play_normal");
    play->buttonImage_HardSprite = Picture("Sprites/UI/play_hard");
    play->buttonImage_SuperHardSprite = Picture("Sprites/UI/play_super_hard");
    play->buttonImage->sprite = play->buttonImage_NormalSprite;
    // Sliced round its rounded ends, so that they keep their shape at any width.
    play->buttonImage->type = engine::ui::ImageType::Sliced;
    play->buttonImage->border = {60, 50, 60, 50};
    return play;
}
