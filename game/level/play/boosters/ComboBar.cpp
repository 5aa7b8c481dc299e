#include "game/level/play/boosters/ComboBar.h"

#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsGameHooks.h"
#include "game/core/state/StateManager.h"

namespace {
bool AnyPopupOpen() {
    StateManager* states = StateManager::I();
    return states && !states->ShowingPopups().empty();
}
}  // namespace

void ComboBar::Awake() {
    auto& hooks = AdsGameHooks::Get();
    hooks.pauseComboBar = [] { PauseComboBar(); };
    hooks.resumeComboBarWithDelay = [](float delay) { ResumeComboBarWithDelay(delay); };
}

int ComboBar::ComboIndex() {
    ComboBar* bar = I();
    return bar ? bar->comboIndex : 1;
}

float ComboBar::ComboDuration(int multiplier) {
    switch (multiplier) {
        case 1: return 10;
        case 2: return 9;
        case 3: return 8;
        case 4: return 7;
        case 5: return 6;
        case 6: return 5.5f;
        case 7: return 5;
        case 8: return 4.5f;
        case 9: return 4;
        default: return 3.5f;
    }
}

float ComboBar::GetComboDuration() const { return ComboDuration(comboIndex); }

void ComboBar::ShowText(int value) {
    if (!ComboText) return;
    // The one-letter prefix is added as a character: GCC 12 misreports the string form.
    std::string shown(1, ComboTextPrefix[0]);
    shown += std::to_string(value);
    ComboText->text = std::move(shown);
}

void ComboBar::IncreaseCombo() {
    comboIndex += 1;
    ShowText(comboIndex);
    engine::Tweens::KillById(ComboBarTweenID);
    engine::Tweens::KillById(ComboBarDelayTweenID);
    if (ComboText) {
        engine::Transform& t = ComboText->transform();
        t.SetLocalScale(engine::Vec3{1.3f, 1.3f, 1.3f});
        engine::Tweens::ScaleTo(t, 1.0f, 0.1f).Id(ComboBarTweenID);
    }
    if (ComboProgressMoveablePart) {
        engine::Transform& bar = *ComboProgressMoveablePart;
        engine::Tweens::LocalMoveX(bar, 0, 0.1f).Id(ComboBarTweenID);
        engine::Tweens::LocalMoveX(bar, progressMoveLimit, GetComboDuration())
            .Ease(engine::Ease::Linear)
            .Delay(0.1f)
            .Id(ComboBarTweenID)
            .OnComplete(engine::Bound(this, [this] { ResetCombo(); }));
    } else {
        // Without a bar to drain, the drain time still runs out.
        engine::Tweens::DelayedCall(this, 0.1f + GetComboDuration(), [this] {
            ResetCombo();
        }).Id(ComboBarTweenID);
    }
    if (AnyPopupOpen()) PauseComboBar();
}

void ComboBar::ResetCombo() {
    engine::Tweens::KillById(ComboBarTweenID);
    if (ComboProgressMoveablePart) {
        engine::Vec3 p = ComboProgressMoveablePart->localPosition();
        p.x = progressMoveLimit;
        ComboProgressMoveablePart->SetLocalPosition(p);
    }
    comboIndex = 1;
    ShowText(1);
}

void ComboBar::OnLevelComplete() {
    engine::Tweens::KillById(ComboBarTweenID);
    engine::Tweens::KillById(ComboBarDelayTweenID);
    if (ComboProgressMoveablePart)
        engine::Tweens::LocalMoveX(*ComboProgressMoveablePart, progressMoveLimit, 0.3f)
            .Ease(engine::Ease::Linear)
            .Delay(0.3f);
    const float from = static_cast<float>(comboIndex);
    engine::Tweens::To(
        gameObject(), [from] { return from; },
        engine::Bound(this, [this](float v) { ShowText(static_cast<int>(v)); }), 1.0f, 0.3f)
        .Ease(engine::Ease::Linear)
        .Delay(0.3f);
}

void ComboBar::PauseComboBar() {
    engine::Log::Info("ComboBar - PauseComboBar");
    engine::Tweens::PauseById(ComboBarTweenID);
}

void ComboBar::ResumeComboBarWithDelay(float delay) {
    engine::Tweens::KillById(ComboBarDelayTweenID);
    engine::Tweens::DelayedCall(delay,
                                [] {
                                    if (StateManager::I() && !AnyPopupOpen())
                                        engine::Tweens::PlayById(ComboBarTweenID);
                                })
        .Clock(engine::TweenClock::Real)
        .Id(ComboBarDelayTweenID);
}

void ComboBar::ResumeCombo() {
    engine::Tweens::KillById(ComboBarDelayTweenID);
    engine::Tweens::PlayById(ComboBarTweenID);
}
