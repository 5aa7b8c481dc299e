#include "game/screens/level_end/StateClearHelper.h"

#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/state/GameStateTitleDetail.h"

void StateClearHelper::Wire(const Parts& parts) {
    _titleDetail = parts.title;
    _mainPart = parts.mainPart;
    _progressImage = parts.progressImage;
    _progressText = parts.progressText;
}

void StateClearHelper::TakePopupParts(engine::ui::Button* buttonNext,
                                      engine::GameObject* rewardReady,
                                      engine::ui::CanvasGroup* canvasGroup) {
    ButtonNext = buttonNext;
    RewardReady = rewardReady;
    _canvasGroup = canvasGroup;
}

void StateClearHelper::OnShow() {
    if (_titleDetail) {
        _titleDetail->gameObject().SetActive(true);
        _titleDetail->FadeInAnimation(0, true);
    }
    if (_mainPart) _mainPart->SetActive(true);
}

void StateClearHelper::OnHide() {
    engine::Log::Info("StateClearHelper - hide ", gameObject().name());
}

void StateClearHelper::SetInput(bool on) {
    if (!_canvasGroup) return;
    _canvasGroup->blocksRaycasts = on;
    // The buttons draw disabled while they take no tap, so none looks ready before it is.
    _canvasGroup->interactable = on;
}

void StateClearHelper::AnimateProgress(float from, float to,
                                       std::function<std::string(float)> percentText,
                                       std::function<void()> done) {
    // This screen is the tween's target: the setter and done run only while it lives.
    auto value = std::make_shared<float>(from);
    engine::Tweens::To(
        this, [value] { return *value; },
        [this, value, percentText = std::move(percentText)](float v) {
            *value = v;
            if (_progressImage) _progressImage->SetFillAmount(v);
            if (_progressText) _progressText->text = percentText(v);
        },
        to, 1.0f)
        .Delay(0.3f)
        .Clock(engine::TweenClock::Real)
        .OnComplete(std::move(done));
}
