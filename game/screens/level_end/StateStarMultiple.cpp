#include "game/screens/level_end/StateStarMultiple.h"

#include <memory>
#include <string>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/QorvexLibs/Vibrate/VibrateManager.h"
#include "game/level/content/GameModeController.h"
#include "game/level/play/runner/GameManager.h"
#include "game/level/play/runner/LevelStars.h"

namespace {
constexpr const char* kIndicatorTween = "Indicator";
}  // namespace

int StateStarMultiple::MultipleAt(float x, float halfWidth) {
    const float r = (x + halfWidth) / (2 * halfWidth);
    struct Zone {
        float upTo;
        int multiplier;
    };
    static constexpr Zone kZones[] = {{0.1211632f, 2}, {0.2471729f, 3}, {0.4038772f, 4},
                                      {0.5961228f, 5}, {0.7528271f, 4}, {0.8788368f, 3}};
    for (const Zone& zone : kZones)
        if (r <= zone.upTo) return zone.multiplier;
    return 2;
}

int StateStarMultiple::MultipleIndex() const {
    return MultipleAt(Indicator ? Indicator->anchoredPosition.x : 0.0f, Limit.y);
}

void StateStarMultiple::OnEnter(bool isAnim) {
    engine::Tweens::KillById(kIndicatorTween);
    if (engine::RectTransform* pointer = Indicator.get()) {
        pointer->SetAnchoredPosition({MoveLimit.x, pointer->anchoredPosition.y});
        engine::Tweens::To(
            pointer, [pointer] { return pointer->anchoredPosition.x; },
            [pointer](float x) {
                pointer->SetAnchoredPosition({x, pointer->anchoredPosition.y});
            },
            MoveLimit.y, 1.0f)
            .Ease(engine::Ease::InOutSine)
            .Loops(-1, engine::LoopType::Yoyo)
            .Id(kIndicatorTween)
            .Clock(engine::TweenClock::Real);
    }
    AudioSystem::playEffect("Sound -008", 0.8f);
    if (TextStarQuanlity) TextStarQuanlity->text = std::to_string(LevelStars::StarCount());
    GameState::OnEnter(isAnim);
}

void StateStarMultiple::Update() {
    if (!CanvasEnabled()) return;
    if (ButtonMultiple) ButtonMultiple->SetInteractable(AdsManager::IsRewardAvailable());
    if (TextMultiple) TextMultiple->text = "Claim x" + std::to_string(MultipleIndex());
}

void StateStarMultiple::NextPopup() {
    GameManager* runner = GameManager::Existing();
    if (runner && runner->GameModeController)
        runner->GameModeController->DecideWhereToGoAfterClockAddStar();
}

void StateStarMultiple::OnClaimClicked() {
    GameData::IncreaseStarChestProgress(LevelStars::StarCount());
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    NextPopup();
}

void StateStarMultiple::OnMultipleClaimClicked() {
    engine::Tweens::PauseById(kIndicatorTween);
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool success) {
                                                  if (!success) {
                                                      engine::Tweens::PlayById(kIndicatorTween);
                                                      return;
                                                  }
                                                  OnVideoClaimed(MultipleIndex());
                                              }),
                                "StarMultiple");
}

void StateStarMultiple::OnVideoClaimed(int multiplier) {
    if (StateManager* states = StateManager::I()) states->EnableShield();
    const int stars = LevelStars::StarCount();
    GameData::IncreaseStarChestProgress(multiplier * stars);
    if (multiplier == 3) {
        const int n = engine::PlayerPrefs::GetInt("starVideo3Count", 0) + 1;
        engine::PlayerPrefs::SetInt("starVideo3Count", n);
        if ((n >= 3 && n <= 6) || n == 10)
            TrackingManager::TrackEvent("StarVideo3_" + std::to_string(n));
    }
    StartRoutine(AfterMultiple(multiplier, stars));
}

engine::Routine StateStarMultiple::AfterMultiple(int multiplier, int stars) {
    co_await engine::Wait::RealSeconds(0.1f);
    const engine::Vec2 targetSize = StarTargetl ? StarTargetl->sizeDelta : engine::Vec2{90, 90};
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* star = GPoolManager::instance()->Spawn(StarTemplate, &transform());
        if (!star || !star->rectTransform()) continue;
        engine::RectTransform* rect = star->rectTransform();
        rect->SetLocalScale({1, 1, 1});
        rect->SetSizeDelta({90, 90});
        rect->SetAnchoredPosition({0, -200});
        auto& random = engine::Random::Shared();
        const engine::Vec2 offset{static_cast<float>(random.Range(-150, 150)),
                                  static_cast<float>(random.Range(-150, 150))};
        engine::Tweens::AnchorTo(*rect, engine::Vec2{0, -200} + offset, 0.3f)
            .Clock(engine::TweenClock::Real);
        const engine::Vec3 target = StarTargetl ? StarTargetl->position() : transform().position();
        engine::Ref<engine::GameObject> ref(star);
        engine::Tweens::MoveTo(*rect, target, 0.5f)
            .Delay(0.3f + 0.02f * static_cast<float>(i))
            .Ease(engine::Ease::InBack)
            .Clock(engine::TweenClock::Real)
            .OnComplete([ref, targetSize] {
                if (!ref) return;
                QorvexLibs::Vibrate::VibrateManager::Haptic(
                    QorvexLibs::Vibrate::HapticTypes::LightImpact);
                engine::RectTransform* r = ref->rectTransform();
                engine::Tweens::To(
                    r, [r] { return r->sizeDelta; }, [r](engine::Vec2 s) { r->SetSizeDelta(s); },
                    targetSize, 0.2f)
                    .Clock(engine::TweenClock::Real)
                    .OnComplete([ref] {
                        if (ref) GPoolManager::instance()->Despawn(ref.get());
                    });
            });
    }
    co_await engine::Wait::RealSeconds(0.7f);
    AudioSystem::playEffect("Sound -009", 1);
    if (engine::ui::Text* label = TextStarQuanlity.get()) {
        auto value = std::make_shared<float>(static_cast<float>(stars));
        engine::Tweens::To(
            label, [value] { return *value; },
            [value, label](float v) {
                *value = v;
                label->text = std::to_string(static_cast<int>(v));
            },
            static_cast<float>(stars * multiplier), 0.3f)
            .Ease(engine::Ease::Linear)
            .Clock(engine::TweenClock::Real);
    }
    co_await engine::Wait::RealSeconds(0.3f);
    engine::Tweens::Kill(TextStarQuanlity.get());
    if (TextStarQuanlity) TextStarQuanlity->text = std::to_string(stars * multiplier);
    co_await engine::Wait::RealSeconds(0.6f);
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    NextPopup();
}

StateStarMultiple* StateStarMultiple::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateStarMultiple>("StarMultiple", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();

    L::Panel(panel, "Background", {0, 0}, {900, 1000}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 470}, "MULTIPLY STARS");
    engine::GameObject* starBar =
        L::Panel(panel, "StarBar", {0, 310}, {360, 110}, "Sprites/UI/coin_bar");
    popup->StarTargetl =
        L::Picture(starBar->transform(), "StarTarget", "Sprites/UI/star", {-120, 0}, {100, 100})
            ->gameObject()
            .rectTransform();
    popup->TextStarQuanlity =
        L::Label(starBar->transform(), "TextStarQuanlity", "0", {40, 0}, {220, 100}, 56);

    // What the swinging pointer is for, above the scale it swings over.
    L::Label(panel, "Explanation",
             "Watch a video to multiply your stars by the zone under the arrow!", {0, 195},
             {780, 100}, 36);

    // The scale: zones drawn where MultipleAt puts them for the half width 310.
    engine::GameObject* scale =
        L::Panel(panel, "Scale", {0, -10}, {620, 90}, "Sprites/UI/star_multiplier_scale");
    // The pointer picture points up: turned over, it points down at the zone it pays, its tip on
    // the strip's rim.
    popup->Indicator =
        L::Picture(scale->transform(), "Indicator", "Sprites/UI/pointer", {0, 80}, {60, 80})
            ->gameObject()
            .rectTransform();
    popup->Indicator->SetLocalEulerAngles({0, 0, 180});

    popup->ButtonMultiple = L::Button(panel, "ButtonMultiple", "", {0, -170}, {560, 140},
                                      [popup] { popup->OnMultipleClaimClicked(); });
    popup->TextMultiple = popup->ButtonMultiple->gameObject()
                              .transform()
                              .Find("Text")
                              ->gameObject()
                              .GetComponent<engine::ui::Text>();
    L::Button(panel, "ButtonClaim", "Claim", {0, -340}, {400, 110},
              [popup] { popup->OnClaimClicked(); });
    popup->StarTemplate =
        GPoolManager::Template(L::Template(panel, "StarTemplate", "Sprites/UI/star", {90, 90}));
    return popup;
}
