#pragma once
// The Christmas theme: while its window is open (device local time, the same dates as the
// Christmas tile skin, whatever tiles the player chose) the game wears it: the Christmas
// background, a snowy ground under the board, snow on the play button, the weekly challenge
// button and the level timer, two Christmas music tracks, and snow falling during levels. It is
// applied once, when the scene's Christmas manager starts, and stays while the scene lives.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/base/Singleton.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/framework/DefaultEventConfig.h"
#include "game/shop/themes/SeasonalSkinUI.h"

namespace engine {
class ParticleSystem;
}
class GameStateBackgroundDetail;

// What the theme puts on the game, as authored.
struct XmasThemeAsset {
    static constexpr const char* kPath = "ScriptableObj/XmasThemeAsset";
    // The background template of the game and the shop in the season.
    GPoolManager::Template xmasBackground;
    engine::ui::Sprite playBtnSnow, wcBtnSnow, timerSnowSprite;
    // The ground's material: its colour and texture.
    engine::Color groundColor{1, 1, 1, 1};
    std::string xmasGroundTexture;
    // The snow of a level: how it falls.
    float snowDuration = 5;
    float snowLifetime = 4;
    // The cover between home and a level: the Christmas picture under snow.
    engine::Prefab transitionTemplate;

    static const XmasThemeAsset& Load();
};

// The theme's animated tile icon: a Christmas tile that sways while it shows.
class XmasTileIcon : public engine::Behaviour {
public:
    static constexpr const char* TemplatePath = "Xmas/TileAnim";
    void OnEnable() override;
    void OnDisable() override;
    static void RegisterTemplate();

private:
    engine::TweenHandle sway_;
};

class XmasThemeManager : public engine::Behaviour {
public:
    engine::Ref<GameStateBackgroundDetail> gameBG, shopBG;
    engine::Ref<engine::ui::Image> playBtnImg, wcBtnImg, timerSnowImg;
    // The play button's tile icon: the theme's animated tile takes its place.
    engine::Ref<engine::ui::Image> btnIcon;
    engine::Ref<engine::ParticleSystem> _particleInGameplay;

    void Initialize();
    void PlayParticleInGameplay();
    void StopParticleInGameplay();
};

// The scene's Christmas manager: when it starts it raises its start actions and applies the
// theme. Its window records never change.
class XmasEventManager : public MonoSingleton<XmasEventManager>,
                         public SeasonSkinManager<SeasonId::Xmas> {
public:
    static bool IsSpawnXmasTile() { return Season().IsSpawn(); }
    static DataTable::ObjectDataPtr GetXmasObjectData(const std::string& uniqueId) {
        return Season().GetObjectData(uniqueId);
    }
    static const DefaultEventConfig& xmasThemeConfig();
    // Set once a manager has started, for the rest of the run.
    static bool isInitialized();

    engine::Ref<XmasThemeManager> xmasThemeManager;

    // Enabled and now inside the theme's window; needs no manager.
    static bool IsEnableXmasTheme();
    // Runs at once when a manager has started, else when the first one starts.
    static void WaitForInitializing(std::function<void()> action);

    void Awake() override;
    void Start() override;
    void PlayParticleInGameplay();
    void StopParticleInGameplay();

    // The manager and its theme on a new scene object, with the scene's snow layers.
    static XmasEventManager* AddToScene();
};
