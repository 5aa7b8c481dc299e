#pragma once
// The weekly challenge's progress bar: the current checkpoint's fill, the collected object's
// icon, "current/target" and the checkpoint's reward at the bar's end. It plays queued progress
// steps one per call, passing from one checkpoint to the next, with its sounds; the queues
// belong to the caller, which may go on filling them.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"
#include "game/events/challenges/ChallengeProgress.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent::WeeklyChallenge {

using RewardQueue = std::deque<DynamicReward::RewardData>;
using ProgressQueue = std::deque<QVXGameEvent::Progress>;

// The +N badge of objects collected in the last levels.
class ObjectIcon : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> objectCount;

    engine::ui::Image* IconImage() const { return iconImage.get(); }
    engine::ui::Text* ObjectCount() const { return objectCount.get(); }
    engine::RectTransform* RectTransform() { return gameObject().rectTransform(); }
    // Empty below 1, else "+" and the count.
    virtual void ChangeObjectCountTo(int32_t count);
    virtual void ChangeSprite(const engine::Sprite* sprite);
    virtual void SetObjectCountAlpha(float alpha);
    virtual void PreserveAspectRatio(bool value);
};

class UiProgressMono : public engine::Behaviour {
public:
    static constexpr const char* kProgressBarSound = "HomeProgressAnimationBar";
    static constexpr const char* kProgressBarHitIconSound = "HomeProgressAnimationHitIcon";
    static constexpr float kStepSeconds = 0.35f;

    // Raised when a step ends.
    engine::ui::UiEvent<> OnDoneAnimationEvent;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Image> objectIcon;
    engine::Ref<AssignableRewardItem> rewardIcon;
    engine::Ref<engine::ui::Text> numericalProgress;
    engine::Ref<engine::GameObject> doubleCollectListener;

    const QVXGameEvent::Progress& CurrentProgress() const { return _currentProgress; }
    engine::ui::Image* ObjectIconImage() const { return objectIcon.get(); }
    AssignableRewardItem* RewardIcon() const { return rewardIcon.get(); }
    virtual bool IsAnimating() const { return _isAnimating; }
    virtual bool IsAnimationPending() const {
        return _progressesToShow && !_progressesToShow->empty();
    }
    // Both queues are required; the bar keeps the caller's own queues.
    virtual void SetupDataForAnimation(std::shared_ptr<RewardQueue> rewardIconsToShow,
                                       std::shared_ptr<ProgressQueue> progressesToShow);
    // Shows the reward, the icon and the progress; hides them (0/0) without a reward, a target
    // or a sprite.
    virtual void Init(const DynamicReward::RewardData* rewardIconToShow,
                      const QVXGameEvent::Progress& progressToShow,
                      const engine::Sprite* objectIconToShow);
    // One queued step.
    virtual void PlayAnimation();
    virtual void ChangeProgressUiColor(engine::Color color);
    virtual void ChangeToNextRewardIcon();
    void ShowDoubleCollect() { SetDoubleCollect(true); }
    void HideDoubleCollect() { SetDoubleCollect(false); }
    void IconSetActive(bool value);
    void RewardSetActive(bool value);
    void OnDoneAnimation() { OnDoneAnimationEvent.Invoke(); }
    void SetNumericalProgress(const QVXGameEvent::Progress& progress);
    void SetProgressBar(const QVXGameEvent::Progress& progress);

private:
    void SetDoubleCollect(bool on);
    void EndStep(QVXGameEvent::Progress step);

    std::shared_ptr<RewardQueue> _rewardIconsToShow;
    std::shared_ptr<ProgressQueue> _progressesToShow;
    engine::TweenHandle _progressBarAnimationSequence;
    bool _isAnimating = false;
    QVXGameEvent::Progress _currentProgress;
};

}  // namespace QVXGameEvent::WeeklyChallenge
