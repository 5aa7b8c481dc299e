#include "game/level/play/runner/GameManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "game/ads/AdBreakCountDown.h"
#include "game/ads/AdsManager.h"
#include "game/ads/BannerCalculator.h"
#include "game/level/content/BoxManager.h"
#include "game/level/play/tiles/DragableObject.h"
#include "game/screens/components/SafeAreaPanel.h"

float GameManager::RatioScale = 1.0f;

namespace {

const bool kResetRegistered = [] {
    engine::Engine::RegisterReset([] { GameManager::RatioScale = 1.0f; });
    return true;
}();

// The holder scales at a ratio of 1, as the scene's holders were modelled.
constexpr engine::Vec3 kHolder7Scale{0.86020005f, 0.12093763f, 0.20881014f};
constexpr engine::Vec3 kHolder8Scale{0.89100003f, 0.1252679f, 0.22336194f};

}  // namespace

GameManager* GameManager::Existing() {
    if (IsInstanceValid()) return I();
    GameManager* found = engine::FindObjectOfType<GameManager>();
    if (found) SetInstance(found);
    return found;
}

void GameManager::Awake() {
    (void)kResetRegistered;
    const float h = static_cast<float>(engine::Screen::Height());
    ratioScale = h > 0 ? (static_cast<float>(engine::Screen::Width()) / h) / 0.5630749f : 1.0f;
    // The tile layer of the game scene.
    if (engine::LayerMask::NameToLayer("Dragable") < 0) engine::Physics::SetLayerName(9, "Dragable");
    layerMask = engine::LayerMask::GetMask({"Dragable"});
}

void GameManager::Start() {
    holdObjects.clear();
    dragableObjects.clear();
    if (CameraMain) {
        const engine::Rect safe = engine::Screen::SafeArea();
        screenBounds = CameraMain->ScreenToWorldPoint(
            {safe.width, safe.height, CameraMain->transform().position().y});
    }
    FirstUpdateBoosterPosition();
}

bool GameManager::IsHeld(const DragableObject* tile) const {
    return std::any_of(holdObjects.begin(), holdObjects.end(),
                       [tile](const engine::Ref<DragableObject>& r) { return r.get() == tile; });
}

float GameManager::TopLimit() {
    if (TopLimitFromMainPuzzle == -100 && CameraMain && InGameFakeTopLimit) {
        const engine::Vec3 screen = InGameFakeTopLimit->position();
        const engine::Vec3 world = CameraMain->ScreenToWorldPoint(
            {screen.x, screen.y, CameraMain->transform().position().y});
        TopLimitFromMainPuzzle = world.z + 2.5f;
    }
    return TopLimitFromMainPuzzle;
}

void GameManager::UpdateBoundsObject() {
    if (TopBoundary) TopBoundary->SetPosition({0, 0, TopLimit()});
    if (BotBoundary) BotBoundary->SetPosition({0, 0, _triCalculatorBottomLimit});
    if (LeftBoundary) LeftBoundary->SetPosition({LeftLimit(), 0, 0});
    if (RightBoundary) RightBoundary->SetPosition({RightLimit(), 0, 0});
}

engine::Vec3 GameManager::GetRandomPosInBound() {
    auto& rnd = engine::Random::Shared();
    const float x = rnd.Range(-5.0f, 5.0f);
    const float z = rnd.Range(BotLimit() + 8, TopLimit()) - 3;
    return {x, 4, z};
}

engine::Vec2 GameManager::WorldToCanvasPosition(const engine::RectTransform& canvas,
                                                const engine::Camera& camera,
                                                engine::Vec3 position) {
    const engine::Vec3 v = camera.WorldToViewportPoint(position);
    const engine::Rect r = canvas.rect();
    return {v.x * r.width - r.width * canvas.pivot.x, v.y * r.height - r.height * canvas.pivot.y};
}

float GameManager::ComputeRatioScale(float screenWidth, float screenHeight) {
    if (screenHeight <= 0) return 1.0f;
    const float w = screenWidth / screenHeight * 1522.0f;
    return std::min(w / 852.0f, 1.15f);
}

float GameManager::CanvasPointToBoardDepth(engine::Vec2 anchored) {
    InGameFakeUnderBox->SetAnchoredPosition(anchored);
    const engine::Vec3 screen = InGameFakeUnderBox->position();
    const float distance =
        CameraMain->transform().position().y - BoxManagers[0]->transform().position().y;
    return CameraMain->ScreenToWorldPoint({screen.x, screen.y, distance}).z;
}

void GameManager::FirstUpdateBoosterPosition() {
    if (!BoxManagers[0] || !BoxManagers[1] || !CameraMain || !InGameFakeUnderBox) {
        engine::Log::Error("GameManager - layout needs both holders, the camera and the probe");
        return;
    }
    const bool adsRemoved = AdsManager::IsAdsRemoved();
    isFirstUpdateBooster_RemoveAdsState = adsRemoved;

    // The base line: the top of the banner spacer, or just above its place without ads.
    float spacerY = 0, spacerHeight = 0;
    engine::GameObject* spacer = BannerCalculator::BannerBackground();
    if (engine::RectTransform* rt = spacer ? spacer->rectTransform() : nullptr) {
        spacerY = rt->anchoredPosition.y;
        spacerHeight = rt->rect().height;
    }
    float y0;
    if (adsRemoved) {
        y0 = spacerY + 60;
    } else {
        y0 = spacerY + spacerHeight;
        if (SafeAreaPanel::UnsafeBottomBorderInPercent() > 0) y0 -= 40;
    }

    for (auto& booster : InGameBoosters) {
        if (!booster) continue;
        booster->SetAnchoredPosition({booster->anchoredPosition.x, y0 + _inGameBoosterOffset});
        booster->gameObject().SetActive(true);
    }

    ratioScale = ComputeRatioScale(static_cast<float>(engine::Screen::Width()),
                                   static_cast<float>(engine::Screen::Height()));
    RatioScale = ratioScale;

    engine::Transform& box7 = BoxManagers[0]->transform();
    engine::Transform& box8 = BoxManagers[1]->transform();
    if (std::fabs(_triCalculatorDistantPos7) + std::fabs(_triCalculatorDistantPos8) +
            std::fabs(_triCalculatorUnderBox8Offset) < 0.001f) {
        const float c = ComboBarTransform ? ComboBarTransform->position().z : 0.0f;
        _triCalculatorDistantPos7 = c - box7.position().z;
        _triCalculatorDistantPos8 = c - box8.position().z;
        _triCalculatorUnderBox8Offset = box8.position().z - box7.position().z;
        if (ComboBarTransform)
            ComboBarTransform->SetLocalScale(ComboBarTransform->localScale() * ratioScale);
    }

    const float y1 = y0 + _inGameUnderBoxOffset;
    const float r = CanvasPointToBoardDepth({0, y1});
    engine::Vec3 p7 = box7.position();
    box7.SetPosition({p7.x, p7.y, r});
    engine::Vec3 p8 = box8.position();
    box8.SetPosition({p8.x, p8.y, r + _triCalculatorUnderBox8Offset});

    AdBreakCountDown* counter = AdBreakCountDown::Instance();
    if (counter && AdBreakCountdownWorld && StateGameRectTransform)
        counter->UpdateY(WorldToCanvasPosition(*StateGameRectTransform, *CameraMain,
                                               AdBreakCountdownWorld->position())
                             .y);

    _triCalculatorBottomLimit = CanvasPointToBoardDepth({0, y1 - 120});

    box7.SetLocalScale(kHolder7Scale * ratioScale);
    BoxManagers[0]->UpdateOriginScale();
    box8.SetLocalScale(kHolder8Scale * ratioScale);
    BoxManagers[1]->UpdateOriginScale();

    _triCalculatorComboBarPos7 = _triCalculatorDistantPos7 * ratioScale + box7.position().z;
    _triCalculatorComboBarPos8 = _triCalculatorDistantPos8 * ratioScale + box8.position().z;

    UpdateBoundsObject();
}

void GameManager::HideAllBoostersWaitingForCalculation() {
    for (auto& booster : InGameBoosters)
        if (booster) booster->gameObject().SetActive(false);
    for (auto& box : BoxManagers)
        if (box) box->gameObject().SetActive(false);
    isFirstUpdateBoosterPosition = true;
}
