#include "game/events/challenges/ui/WeeklyUiProgressMono.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::WeeklyChallenge {

constexpr const char* kLog = "Weekly Challenge - ";

void ObjectIcon::ChangeObjectCountTo(int32_t count) {
    if (objectCount) objectCount->text = count < 1 ? std::string() : "+" + std::to_string(count);
}

void ObjectIcon::ChangeSprite(const engine::Sprite* sprite) {
    if (iconImage) iconImage->sprite = DynamicReward::GameEventTemplates::ImageSprite(sprite);
}

void ObjectIcon::SetObjectCountAlpha(float alpha) {
    if (objectCount) objectCount->color.a = alpha;
}

void ObjectIcon::PreserveAspectRatio(bool value) {
    if (iconImage) iconImage->preserveAspect = value;
}

void UiProgressMono::SetupDataForAnimation(std::shared_ptr<RewardQueue> rewardIconsToShow,
                                           std::shared_ptr<ProgressQueue> progressesToShow) {
    if (!rewardIconsToShow || !progressesToShow) {
        engine::Log::Info(kLog, "Ui Progress Mono Data Invalid");
        return;
    }
    _rewardIconsToShow = std::move(rewardIconsToShow);
    _progressesToShow = std::move(progressesToShow);
}

void UiProgressMono::Init(const DynamicReward::RewardData* rewardIconToShow,
                          const QVXGameEvent::Progress& progressToShow,
                          const engine::Sprite* objectIconToShow) {
    if (rewardIconToShow && progressToShow.Target() != 0 && objectIconToShow) {
        if (rewardIcon) rewardIcon->InitUI(*rewardIconToShow);
        if (objectIcon)
            objectIcon->sprite = DynamicReward::GameEventTemplates::ImageSprite(objectIconToShow);
        SetNumericalProgress(progressToShow);
        SetProgressBar(progressToShow);
        RewardSetActive(true);
        IconSetActive(true);
        return;
    }
    RewardSetActive(false);
    IconSetActive(false);
    _currentProgress = {};
    if (numericalProgress) numericalProgress->text = "0/0";
    if (progressBar) progressBar->SetFillAmount(0);
    engine::Log::Info(kLog, "Ui Progress Mono First Invalid");
}

void UiProgressMono::SetNumericalProgress(const QVXGameEvent::Progress& progress) {
    _currentProgress = progress;
    if (numericalProgress)
        numericalProgress->text =
            engine::Text::Format("{0}/{1}", progress.Current(), progress.Target());
}

void UiProgressMono::SetProgressBar(const QVXGameEvent::Progress& progress) {
    if (progressBar && progress.Target() > 0)
        progressBar->SetFillAmount(static_cast<float>(progress.Current()) /
                                   static_cast<float>(progress.Target()));
}

void UiProgressMono::PlayAnimation() {
    if (_isAnimating) {
        engine::Log::Warning(kLog, "Ui Progress Mono Is Playing Animation");
        return;
    }
    if (!_progressesToShow || !_rewardIconsToShow) {
        engine::Log::Info(kLog, "Ui Progress Mono Data Invalid When Try To Play Animation");
        return;
    }
    if (_progressesToShow->empty()) {
        engine::Log::Info(kLog, "Ui Progress Mono Can't Play Animation");
        return;
    }
    _isAnimating = true;
    const QVXGameEvent::Progress step = _progressesToShow->front();
    _progressesToShow->pop_front();
    if (step.Current() > 0) ActionDelegate::PlayAudio(kProgressBarSound, false);
    const float from = static_cast<float>(_currentProgress.Current());
    auto value = std::make_shared<float>(from);
    _progressBarAnimationSequence =
        engine::Tweens::To(
            this, [value] { return *value; },
            [this, value](float x) {
                *value = x;
                const int32_t target = _currentProgress.Target();
                const int32_t shown = std::min(static_cast<int32_t>(std::floor(x)), target);
                QVXGameEvent::Progress p = _currentProgress;
                p.Current(shown);
                SetNumericalProgress(p);
                if (progressBar && target > 0) progressBar->SetFillAmount(x / target);
            },
            static_cast<float>(step.Current()), kStepSeconds)
            .Clock(engine::TweenClock::Real)
            .OnComplete([this, step] { EndStep(step); });
}

void UiProgressMono::EndStep(QVXGameEvent::Progress step) {
    const bool more = _progressesToShow && !_progressesToShow->empty();
    QVXGameEvent::Progress shown = step;
    if (step.Current() == step.Target() && more) {
        shown = _progressesToShow->front();
        shown.Current(0);
    }
    if (more) ActionDelegate::PlayAudio(kProgressBarHitIconSound, false);
    SetNumericalProgress(shown);
    SetProgressBar(shown);
    if (progressBar && shown.Current() == 0) progressBar->SetFillAmount(0);
    _progressBarAnimationSequence = {};
    _isAnimating = false;
    OnDoneAnimation();
}

void UiProgressMono::ChangeProgressUiColor(engine::Color color) {
    if (objectIcon) objectIcon->color = color;
    if (progressBar) progressBar->color = color;
    if (numericalProgress) numericalProgress->color = color;
    if (rewardIcon) rewardIcon->ChangeColor(color);
}

void UiProgressMono::ChangeToNextRewardIcon() {
    if (!_rewardIconsToShow || _rewardIconsToShow->empty()) return;
    const DynamicReward::RewardData next = _rewardIconsToShow->front();
    _rewardIconsToShow->pop_front();
    if (rewardIcon) rewardIcon->InitUI(next);
}

void UiProgressMono::SetDoubleCollect(bool on) {
    if (doubleCollectListener) doubleCollectListener->SetActive(on);
}

void UiProgressMono::IconSetActive(bool value) {
    if (objectIcon) objectIcon->gameObject().SetActive(value);
}

void UiProgressMono::RewardSetActive(bool value) {
    if (rewardIcon) rewardIcon->gameObject().SetActive(value);
}

}  // namespace QVXGameEvent::WeeklyChallenge
