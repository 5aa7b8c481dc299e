/*
 * Counts the level's time down and turns the result into either a time-up or stars. _Update does
 * the subtraction, unless an ad, the opening hold, an expected bonus or a freeze stops it, and at
 * zero reports to the events, the popup and LevelBoard. Bonuses pass through AnnounceTime,
 * PrepareAddTime and AddTime, whose tween writes remainTime itself. The freeze and the adding
 * state end in tween callbacks, not in _Update.
 */
#include "game/level/play/tiles/ClockController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/state/StateManager.h"
#include "game/level/play/runner/LevelEvents.h"
#include "game/level/play/runner/LevelStars.h"
#include "game/level/play/tiles/LevelBoard.h"

void ClockController::Awake() {
    SetOverlayAlpha(0);
    if (FreezeImage) FreezeImage->gameObject().SetActive(false);
}

void ClockController::SetOverlayAlpha(float alpha) {
    if (FreezeImage) FreezeImage->color.a = alpha;
}

void ClockController::Init(float current, float max) {
    isFreeze = false;
    _endingFreeze = false;
    // A fade left over from an earlier freeze would go on writing the overlay's alpha into the new
    // countdown.
    _overlayFade.Kill();
    SetOverlayAlpha(0);
    RefreshBoosterButtons();
    remainTime = current;
    maxTime = max;
    isAnimating = true;
    isTimeUp = false;
    isAddingTime = false;
    _timeOnItsWay = 0;
    Show(remainTime);
    engine::Tweens::DelayedCall(this, 1.0f, [this] { isAnimating = false; });
}

void ClockController::_Update(float deltaTime) {
    // A full-screen ad pauses the game for its whole length.
    if (isAddingTime || isAnimating || AdsManager::isPause) return;
    if (isFreeze) {
        freezeTimeCounter += deltaTime;
        // isFreeze stays set until the fade-out completes, so the countdown resumes about 10.5 s
        // after the start. _endingFreeze keeps the fade from being restarted on each frame in
        // between.
        if (freezeTimeCounter > kFreezeSeconds && !_endingFreeze) EndFreeze();
        return;
    }
    if (isTimeUp) return;
    // Comparing the shown text, not the float, gives one tick per displayed second however many
    // frames it lasts.
    const std::string before = _shown;
    remainTime = std::max(remainTime - deltaTime, 0.0f);
    Show(remainTime);
    // One tick as each of 00:05 to 00:01 appears; none for 00:00.
    if (_shown != before && remainTime >= 1 && remainTime < 6) AudioSystem::playEffect("Clock", 1);
    if (remainTime <= 0) {
        OnTimeUp();
        if (LevelBoard* runner = LevelBoard::Existing()) runner->OnTimeUp();
    }
}

void ClockController::OnTimeUp() {
    // Once set, this makes _Update return early; otherwise time-up would be raised again on each
    // frame spent at zero.
    isTimeUp = true;
    LevelEvents::IsTimeUp(true);
    if (StateManager* states = StateManager::I()) states->LoadPopup("TimeUp");
}

void ClockController::RestoreTimeUp() { OnTimeUp(); }

void ClockController::_Reset() { Show(0); }

void ClockController::PrepareAddTime() { isAddingTime = true; }

void ClockController::AnnounceTime(float amount) { _timeOnItsWay += amount; }

float ClockController::RemainTimeWithBonuses() const {
    // With a rise from 40 to 50 under way and another 10 announced, this gives 60.
    return (_addTween.IsActive() ? _addTarget : remainTime) + _timeOnItsWay;
}

// Does not stop the countdown itself: PrepareAddTime has to come first, or _Update subtracts from
// a value the tween keeps overwriting.
void ClockController::AddTime(float amount) {
    // Held at zero, so an amount that was not announced cannot make RemainTimeWithBonuses too
    // small.
    _timeOnItsWay = std::max(_timeOnItsWay - amount, 0.0f);
    const float from = remainTime;
    // Time added while an earlier rise is still running goes on top of that rise's end: cutting
    // the earlier one short would lose the part of its time not yet shown (two Mini Clocks
    // taken in quick succession gave well under twice the time).
    const float base = _addTween.IsActive() ? _addTarget : from;
    // With 20 s left, adding 10 aims at 30; another 10 taken when the rise has reached 25 aims at
    // 40.
    _addTarget = base + amount;
    _addTween.Kill();
    // The clock is the target: the tween's calls stop with it.
    _addTween = engine::Tweens::To(
                    this, [from] { return from; },
                    [this](float v) {
                        remainTime = v;
                        Show(v);
                    },
                    _addTarget, 1.0f)
                    .OnComplete([this] { isAddingTime = false; });
}

void ClockController::StartFreeze() {
    // A fade-out still running would, on completing, clear the freeze that starts here.
    _overlayFade.Kill();
    _endingFreeze = false;
    if (Freeze) Freeze->SetInteractable(false);
    AudioSystem::playEffect("activate_bonus", 0.8f);
    engine::Log::Info("ClockController - FreezeEffect.effectPlayer.duration: ", kFreezeFadeSeconds);
    if (FreezeImage) {
        FreezeImage->gameObject().SetActive(true);
        SetOverlayAlpha(0);
        _overlayFade = engine::Tweens::To(
                           this, [this] { return FreezeImage ? FreezeImage->color.a : 0.0f; },
                           [this](float a) { SetOverlayAlpha(a); }, 1.0f, kFreezeFadeSeconds)
                           .Ease(engine::Ease::Linear);
    }
    isFreeze = true;
    // The ten seconds count from here, so the fade-in is part of them.
    freezeTimeCounter = 0;
}

void ClockController::EndFreeze() {
    _endingFreeze = true;
    _overlayFade.Kill();
    _overlayFade = engine::Tweens::To(
                       this, [this] { return FreezeImage ? FreezeImage->color.a : 0.0f; },
                       [this](float a) { SetOverlayAlpha(a); }, 0.0f, kFreezeFadeSeconds)
                       .Ease(engine::Ease::Linear)
                       .OnComplete([this] {
                           if (FreezeImage) FreezeImage->gameObject().SetActive(false);
                           isFreeze = false;
                           _endingFreeze = false;
                           if (Freeze) Freeze->SetInteractable(true);
                       });
}

void ClockController::OnClear() {
    isFreeze = false;
    _endingFreeze = false;
    _overlayFade.Kill();
    SetOverlayAlpha(0);
    if (FreezeImage) FreezeImage->gameObject().SetActive(false);
    StartRoutine(DrainIntoStars());
}

// Takes 5 s per step and gives a star at each full 30 s and one for the rest. From 62 s, stars
// come at 32, at 2 and when the time runs out: three in all. With no time left there is none.
engine::Routine ClockController::DrainIntoStars() {
    LevelBoard* runner = LevelBoard::Existing();
    if (runner && runner->CurrentLevel() > 0) co_await engine::Wait::Seconds(0.5f);
    int step = 0;
    while (remainTime > 0) {
        remainTime -= 5;
        step += 5;
        Show(std::max(remainTime, 0.0f));
        if (step >= 30 || remainTime <= 0) {
            step = 0;
            LevelStars::AddStarOnClear();
        }
        co_await engine::Wait::Seconds(0.01f);
    }
    remainTime = 0;
    Show(0);
    co_await engine::Wait::Seconds(0.5f);
    // Looked up again because the board may have gone during the waits.
    if (LevelBoard* r = LevelBoard::Existing()) r->AfterClockAddStar();
}

std::string ClockController::FormatTime(float seconds) {
    // A restored or added time can be anything; NaN and negatives show as 00:00, and values
    // beyond int stop at its largest so the cast stays defined.
    const double clamped = std::isnan(seconds)
                               ? 0.0
                               : std::clamp(std::floor(static_cast<double>(seconds)), 0.0,
                                            static_cast<double>(std::numeric_limits<int>::max()));
    const int whole = static_cast<int>(clamped);
    // Hours are dropped by the wrap: 3725 s shows as 02:05.
    return engine::Text::Format("{0:D2}:{1:D2}", (whole / 60) % 60, whole % 60);
}

void ClockController::Show(float seconds) {
    _shown = FormatTime(seconds);
    if (TimeText) TimeText->text = _shown;
}
