#include "game/shop/themes/XmasTheme.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SkeletonAnimation.h"
#include "engine/fx/SkeletonData.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateBackgroundDetail.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/framework/GameEventManager.h"
#include "game/level/content/PlaneManager.h"
#include "game/level/content/SeasonalTiles.h"
#include "game/level/content/TilePackTemplates.h"
#include "game/shop/themes/ThemeBackgrounds.h"

namespace {

struct StartState {
    bool isInitialized = false;
    std::vector<std::function<void()>> actionOnInitializing;
};
StartState& Started() { return engine::PerEngine<StartState>(); }

void ShowSnow(engine::ui::Image* image, const engine::ui::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->gameObject().SetActive(true);
}

// A snow layer over the top of a widget, hidden until the theme shows it.
engine::ui::Image* SnowLayer(engine::Transform* widget, engine::Vec2 at, engine::Vec2 size) {
    if (!widget) return nullptr;
    engine::GameObject* go = UiLayout::Create("XmasSnow", *widget, {0.5f, 1}, at, size);
    engine::ui::Image* image = UiLayout::Picture(*go, "");
    go->SetActive(false);
    return image;
}

engine::Prefab TransitionTemplate() {
    return engine::Prefab(
        "XmasTransition",
        [](engine::GameObject& root) {
            UiLayout::Stretch(root);
            // Its lengths match the themed durations the transition switches to.
            auto data = std::make_shared<engine::SkeletonData>();
            data->AddAnimation("Start", StateHomeTransition::kThemedFadeDuration);
            data->AddAnimation("IDLE", StateHomeTransition::kThemedWaitDuration);
            data->AddAnimation("End", StateHomeTransition::kThemedFadeDuration);
            root.AddComponent<engine::SkeletonAnimation>()->SetSkeletonData(data);
            engine::GameObject* picture =
                engine::GameObject::CreateUI("Picture", &root.transform());
            UiLayout::Stretch(*picture);
            UiLayout::Picture(*picture, "Theme/bg_xmas");
            engine::GameObject* snow =
                UiLayout::Create("Snow", root.transform(), {0.5f, 1}, {0, -60}, {1080, 170});
            snow->rectTransform()->anchorMin = {0, 1};
            snow->rectTransform()->anchorMax = {1, 1};
            snow->rectTransform()->SetSizeDelta({0, 170});
            UiLayout::Picture(*snow, "Sprites/Xmas/play_snow");
        },
        true);
}

}  // namespace

const XmasThemeAsset& XmasThemeAsset::Load() {
    static const XmasThemeAsset asset{
        ThemeBackgrounds::Template("Theme/bg_xmas"),
        {"Sprites/Xmas/play_snow", {}},
        {"Sprites/Xmas/wc_snow", {}},
        {"Sprites/Xmas/timer_snow", {}},
        {1, 1, 1, 1},
        "Sprites/Xmas/ground",
        5,
        4,
        TransitionTemplate(),
    };
    return asset;
}

void XmasThemeManager::Initialize() {
    if (!XmasEventManager::IsEnableXmasTheme()) return;
    const XmasThemeAsset& theme = XmasThemeAsset::Load();
    if (gameBG) {
        gameBG->ForceDestroy();
        gameBG->rootBackground = theme.xmasBackground;
        gameBG->InstantiateIfNeed();
    }
    if (shopBG) shopBG->rootBackground = theme.xmasBackground;
    if (PlaneManager* plane = PlaneManager::I())
        plane->SetMaterial({theme.groundColor, theme.xmasGroundTexture});
    ShowSnow(playBtnImg.get(), theme.playBtnSnow);
    ShowSnow(wcBtnImg.get(), theme.wcBtnSnow);
    ShowSnow(timerSnowImg.get(), theme.timerSnowSprite);
    // The first track plays at home, the second in levels.
    MusicManager::SetMusic({{"Xmas_BG_Music1", 0.5f}, {"Xmas_BG_Music2", 0.5f}});
    MusicManager::RefreshCurrentMusic(0);
    // The weekly challenge's own music themes keep the game's music quiet while it shows.
    engine::Tweens::DelayedCall(this, 1.0f, [] {
        if (!GameEventManager::IsInstanceValid()) return;
        QVXGameEvent::GameEvent* weekly =
            GameEventManager::I()->GetGameEvent(GameEventConstant::WEEKLY_CHALLENGE);
        if (!weekly) return;
        const int theme = QVXGameEvent::ActionDelegate<0>::ThemeIndex();
        if (theme == 4 || theme == 5) weekly->PauseGameMusicOnShow = true;
    }).Clock(engine::TweenClock::Real);
    if (StateHomeTransition* transition = StateHomeTransition::instance.get())
        transition->SpawnTransitionTemplate(theme.transitionTemplate);
    if (btnIcon) {
        XmasTileIcon::RegisterTemplate();
        if (auto prefab = engine::Resources::Load<engine::Prefab>(XmasTileIcon::TemplatePath))
            engine::GameObject::Instantiate(*prefab, &btnIcon->transform());
        btnIcon->SetEnabled(false);
    }
    // Set up before it wakes, so it waits for a level.
    engine::GameObject* snow = engine::GameObject::Create("XmasGameplayParticle");
    snow->SetActive(false);
    _particleInGameplay = snow->AddComponent<engine::ParticleSystem>();
    _particleInGameplay->main.playOnAwake = false;
    _particleInGameplay->main.duration = theme.snowDuration;
    _particleInGameplay->main.startLifetime = theme.snowLifetime;
    snow->SetActive(true);
    if (GameData::GetCurrentLevel() == 0) _particleInGameplay->Play();
}

void XmasTileIcon::OnEnable() {
    sway_.Kill();
    transform().SetLocalEulerAngles({0, 0, -8});
    sway_ = engine::Tweens::LocalRotateTo(transform(), {0, 0, 8}, 1.0f)
                .Ease(engine::Ease::InOutQuad)
                .Loops(-1, engine::LoopType::Yoyo);
}

void XmasTileIcon::OnDisable() { sway_.Kill(); }

void XmasTileIcon::RegisterTemplate() {
    engine::Resources::RegisterPrefab(
        TemplatePath,
        engine::Prefab(
            "XmasTileIcon",
            [](engine::GameObject& root) {
                auto* rt = root.rectTransform();
                // Fills the icon it sits in.
                UiLayout::Stretch(*rt);
                auto* tile = root.AddComponent<engine::ui::Image>();
                tile->flatColour = true;
                tile->color = TilePackTemplates::kTileColor;
                engine::GameObject* face =
                    UiLayout::Create("Face", root.transform(), {0.5f, 0.5f}, {}, {96, 96});
                auto* faceRect = face->rectTransform();
                faceRect->anchorMin = {0.08f, 0.08f};
                faceRect->anchorMax = {0.92f, 0.92f};
                faceRect->SetSizeDelta({0, 0});
                UiLayout::Picture(*face, std::string(TilePackTemplates::kSeasonFaceFolder) +
                                             SeasonalTiles::Of(SeasonId::Xmas).TileId(0));
                root.AddComponent<XmasTileIcon>();
            },
            true));
}

void XmasThemeManager::PlayParticleInGameplay() {
    if (_particleInGameplay) _particleInGameplay->Play();
}

void XmasThemeManager::StopParticleInGameplay() {
    if (_particleInGameplay) _particleInGameplay->Stop();
}

const DefaultEventConfig& XmasEventManager::xmasThemeConfig() {
    static const DefaultEventConfig config = [] {
        const SeasonalTiles::Season& xmas = SeasonalTiles::Of(SeasonId::Xmas);
        return xmas.Window();
    }();
    return config;
}

bool XmasEventManager::isInitialized() { return Started().isInitialized; }

bool XmasEventManager::IsEnableXmasTheme() {
    const DefaultEventConfig& config = xmasThemeConfig();
    return config.enable && config.IsInEvent();
}

void XmasEventManager::WaitForInitializing(std::function<void()> action) {
    if (!action) return;
    if (Started().isInitialized)
        action();
    else
        Started().actionOnInitializing.push_back(std::move(action));
}

void XmasEventManager::Awake() { SetInstance(this); }

void XmasEventManager::Start() {
    Started().isInitialized = true;
    // The actions stay subscribed.
    for (const auto& action : Started().actionOnInitializing)
        if (action) action();
    if (xmasThemeManager) xmasThemeManager->Initialize();
}

void XmasEventManager::PlayParticleInGameplay() {
    if (xmasThemeManager) xmasThemeManager->PlayParticleInGameplay();
}

void XmasEventManager::StopParticleInGameplay() {
    if (xmasThemeManager) xmasThemeManager->StopParticleInGameplay();
}

XmasEventManager* XmasEventManager::AddToScene() {
    engine::GameObject* go = engine::GameObject::Create("XmasEventManager");
    auto* manager = go->AddComponent<XmasEventManager>();
    auto* theme = go->AddComponent<XmasThemeManager>();
    manager->xmasThemeManager = theme;
    auto find = [](const char* path) -> engine::Transform* {
        engine::GameObject* go = engine::GameObject::Find(path);
        return go ? &go->transform() : nullptr;
    };
    theme->playBtnImg =
        SnowLayer(find("ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay"), {0, -20}, {560, 90});
    if (engine::Transform* play = find("ScreensCanvas/Home/Panel/Pages/HomePage/ButtonPlay"))
        if (engine::Transform* icon = play->Find("Icon"))
            theme->btnIcon = icon->gameObject().GetComponent<engine::ui::Image>();
    theme->timerSnowImg =
        SnowLayer(find("ScreensCanvas/Game/Panel/TimeProgress"), {0, -10}, {460, 60});
    // Over the weekly challenge's in-home button (hidden until its event shows it), above the
    // slot its main button loads into.
    engine::Transform* homePage = find("ScreensCanvas/Home/Panel/Pages/HomePage");
    theme->wcBtnImg =
        SnowLayer(homePage ? homePage->Find("WeeklyChallengeButton") : nullptr, {0, -8}, {180, 60});
    return manager;
}
