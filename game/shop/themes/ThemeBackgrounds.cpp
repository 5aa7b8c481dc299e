#include "game/shop/themes/ThemeBackgrounds.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/ui/UiLayout.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace {

// The slot under `parent`, with the picture of the theme in use.
GameStateBackgroundDetail* Slot(GameState& screen, engine::Transform& parent) {
    engine::GameObject* go = engine::GameObject::CreateUI("BackgroundSlot", &parent);
    UiLayout::Stretch(*go->rectTransform());
    go->transform().SetAsFirstSibling();
    auto* slot = go->AddComponent<GameStateBackgroundDetail>();
    // The picture of the theme in use; the Christmas theme may swap the template in its season.
    const auto& themes = Collection::ListThemeData::BuiltIn().itemDataList;
    const int current = ThemeCollectionManager::GetCurrentThemeIndex();
    if (current >= 0 && current < static_cast<int>(themes.size()))
        slot->rootBackground = ThemeBackgrounds::Template(
            "Theme/" + themes[static_cast<size_t>(current)].BackgroundName);
    else if (!themes.empty())
        slot->rootBackground = ThemeBackgrounds::Template("Theme/" + themes.front().BackgroundName);
    screen.background = slot;
    return slot;
}

}  // namespace

GPoolManager::Template ThemeBackgrounds::Template(const std::string& sprite) {
    auto& made = engine::PerEngine<std::map<std::string, std::shared_ptr<engine::Prefab>>>();
    std::shared_ptr<engine::Prefab>& prefab = made[sprite];
    if (!prefab)
        prefab = std::make_shared<engine::Prefab>(
            "ThemeBackground",
            [sprite](engine::GameObject& root) {
                UiLayout::Stretch(*root.rectTransform());
                auto* image = root.AddComponent<engine::ui::Image>();
                // No size: the picture is stretched over the screen, never set to its pixels.
                image->sprite = {sprite, {}};
                root.AddComponent<GameStateBackground>()->Image = image;
            },
            true);
    return GPoolManager::Template(prefab);
}

GameStateBackgroundDetail* ThemeBackgrounds::AddSlot(GameState& screen) {
    return Slot(screen, screen.transform());
}

GameStateBackgroundDetail* ThemeBackgrounds::AddSlotBehindBoard(GameState& screen,
                                                                engine::Camera& camera) {
    engine::GameObject* root = engine::GameObject::CreateUI(screen.name() + "BackgroundCanvas");
    auto* canvas = root->AddComponent<engine::ui::Canvas>();
    canvas->renderMode = engine::ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = &camera;
    // Far beyond the board yet inside what the camera sees.
    canvas->planeDistance = camera.farClipPlane * 0.5f;
    GameStateBackgroundDetail* slot = Slot(screen, root->transform());
    slot->IsDynamicBackground = true;
    return slot;
}
