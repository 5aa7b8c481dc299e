#include "game/shop/themes/ThemeBackgrounds.h"

#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/PerEngine.h"
#include "engine/ui/Image.h"
#include "game/core/GameState.h"
#include "game/core/GameStateBackgroundDetail.h"
#include "game/shop/themes/ThemeCollectionManager.h"

namespace {

void Stretch(engine::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.SetAnchoredPosition({0, 0});
    rect.SetSizeDelta({0, 0});
}

}  // namespace

GPoolManager::Template ThemeBackgrounds::Template(const std::string& sprite) {
    auto& made = engine::PerEngine<std::map<std::string, std::shared_ptr<engine::Prefab>>>();
    std::shared_ptr<engine::Prefab>& prefab = made[sprite];
    if (!prefab)
        prefab = std::make_shared<engine::Prefab>(
            "ThemeBackground",
            [sprite](engine::GameObject& root) {
                Stretch(*root.rectTransform());
                auto* image = root.AddComponent<engine::ui::Image>();
                // No size: the picture is stretched over the screen, never set to its pixels.
                image->sprite = {sprite, {}};
                root.AddComponent<GameStateBackground>()->Image = image;
            },
            true);
    return GPoolManager::Template(prefab);
}

GameStateBackgroundDetail* ThemeBackgrounds::AddSlot(GameState& screen) {
    engine::GameObject* go = engine::GameObject::CreateUI("BackgroundSlot", &screen.transform());
    Stretch(*go->rectTransform());
    go->transform().SetAsFirstSibling();
    auto* slot = go->AddComponent<GameStateBackgroundDetail>();
    // The picture of the theme in use; the Christmas theme may swap the template in its season.
    const auto& themes = Collection::ListThemeData::BuiltIn().itemDataList;
    const int current = ThemeCollectionManager::GetCurrentThemeIndex();
    if (current >= 0 && current < static_cast<int>(themes.size()))
        slot->rootBackground =
            Template("Theme/" + themes[static_cast<size_t>(current)].BackgroundName);
    else if (!themes.empty())
        slot->rootBackground = Template("Theme/" + themes.front().BackgroundName);
    screen.background = slot;
    return slot;
}
