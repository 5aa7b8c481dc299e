#include "game/merge/core/ui/DailyMissionPanel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace MergeGame {

void DailyMissionPanel::SetButton(bool on) {
    if (_openRewardDetailButton) _openRewardDetailButton->SetInteractable(on);
}

void DailyMissionPanel::SetUp() {
    SetButton(true);
    const int cap = _rewardConfigs ? _rewardConfigs->DailyMissionCap() : 0;
    const int queued = _customerProgress ? _customerProgress->CurrentCustomerCount() : 0;
    const int done = std::max(0, cap - queued);
    if (_progressText) _progressText->text = std::to_string(done) + "/" + std::to_string(cap);
    if (_progressSlider) {
        _progressSlider->SetMaxValue(static_cast<float>(cap));
        _progressSlider->SetValue(static_cast<float>(done));
    }
    if (_instructionText)
        _instructionText->text = "Complete " + std::to_string(cap) + " missions to earn rewards";
}

void DailyMissionPanel::ShowRewardDetail() {
    SetButton(false);
    if (_rewardDetailGroup) {
        engine::Transform& t = _rewardDetailGroup->transform();
        engine::Tweens::Kill(t);
        const float from = t.localScale().x;
        engine::Tweens::ScaleTo(t, 1.0f, std::max(0.0f, (1 - from) * kDetailSeconds))
            .Ease(engine::Ease::OutBack)
            .Clock(engine::TweenClock::Real);
    }
    TrackInputToCloseRewardDetail();
    const auto counts =
        _rewardConfigs ? _rewardConfigs->GetDailyMissionReward().second : std::vector<int32_t>{};
    const engine::Ref<engine::ui::Text> texts[] = {_coinText, _gemText, _energyText};
    // A reward list shorter than three leaves the missing amounts' texts as they are.
    for (size_t i = 0; i < 3 && i < counts.size(); ++i)
        if (texts[i]) texts[i]->text = "+" + std::to_string(counts[i]);
}

void DailyMissionPanel::TrackInputToCloseRewardDetail() {
    StopRoutine(_waitForTouchTokenSource);
    _waitForTouchTokenSource = StartRoutine(WaitForTouchThenClose());
}

void DailyMissionPanel::ResetState() {
    StopRoutine(_waitForTouchTokenSource);
    _waitForTouchTokenSource = {};
}

engine::Routine DailyMissionPanel::WaitForTouchThenClose() {
    // Not the press that opened the detail: the wait starts testing on the next frame.
    auto pressed = [] { return engine::Input::GetMouseButtonDown(0); };
    co_await engine::Wait::NextFrame();
    co_await engine::Wait::Until(pressed);
    if (_rewardDetailGroup) {
        engine::Transform& t = _rewardDetailGroup->transform();
        engine::Tweens::Kill(t);
        auto finished = std::make_shared<bool>(false);
        engine::Tweens::ScaleTo(t, 0.0f, std::max(0.0f, t.localScale().x * kDetailSeconds))
            .Ease(engine::Ease::OutSine)
            .Clock(engine::TweenClock::Real)
            .OnComplete([finished] { *finished = true; })
            .OnKill([finished] { *finished = true; });
        auto ended = [finished] { return *finished; };
        co_await engine::Wait::Until(ended);
    }
    SetButton(true);
}

}  // namespace MergeGame
