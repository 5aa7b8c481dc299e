#pragma once
// The home screen's reward sequence of the weekly challenge: the objects collected since the
// last visit fly into the button's bar, the bar fills checkpoint by checkpoint and each reached
// reward pops on it; then the class-wide done event lets the event open the claim-all panel.
// A run: [object flight] -> bar fill -> (reward pop -> bar fill)* -> done.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiEvent.h"
#include "game/core/pool/GPoolManager.h"
#include "game/events/challenges/ui/WeeklyUiProgressMono.h"

namespace QVXGameEvent::WeeklyChallenge {

// The layer with the flying object icon and the popping reward icon.
class HomeRewardPanel : public engine::Behaviour {
public:
    engine::Ref<ObjectIcon> objectIcon;
    engine::Ref<AssignableRewardItem> rewardIcon;

    ObjectIcon* GetObjectIcon() const { return objectIcon.get(); }
    AssignableRewardItem* RewardIcon() const { return rewardIcon.get(); }
    GPoolManager::Template AppearEffect() const { return _appearEffect; }
    // The object icon waits 500 below its place in the template.
    virtual void Init();
    virtual void Reset();
    void GetAppearEffect();

private:
    engine::Vec2 _originalPos;
    GPoolManager::Template _appearEffect;
};

class HomeRewardAnimator : public engine::Behaviour {
public:
    static engine::ui::UiEvent<>& OnDoneAnimationEvent();
    static constexpr float kDelayStartFirstStep = 0.5f;

    void Init(UiProgressMono* bar, const GPoolManager::Template& panelTemplate);
    void UpdateObjectCollectData(int32_t objectCollected, int32_t multiplyBonus);
    void UpdateProgressAnimationData(std::shared_ptr<RewardQueue> rewards,
                                     std::shared_ptr<ProgressQueue> progresses);
    void PlayAnimation();
    bool IsAnimating() const { return _isAnimating; }
    bool IsAnimationPending() const { return _hasAnimation; }
    int32_t AnimationStep() const { return _animationStep; }
    HomeRewardPanel* Panel() const { return _homeRewardPanel.get(); }

    virtual engine::Routine StartAnimation();
    virtual void PickNextAnimation();

    void OnDestroy() override;

private:
    void ObjectFlight();
    void RewardPop();
    void ResetAnimationData();
    void SpawnAppearEffect(engine::Transform* parent, engine::Vec2 anchored);

    GPoolManager::Template _appearEffect;
    engine::Ref<HomeRewardPanel> _homeRewardPanel;
    bool _hasAnimation = false;
    bool _isAnimating = false;
    int32_t _multiplyBonus = 0;
    int32_t _objectCollected = 0;
    int32_t _animationStep = 0;
    int32_t _updateAnimationCount = 0;
    std::shared_ptr<RewardQueue> _rewardIconsToShow;
    std::shared_ptr<ProgressQueue> _progressesToShow;
    engine::Ref<UiProgressMono> _uiProgressMono;
    int _barSubscription = -1;
    engine::TweenHandle _mainSequence, _subSequence;
};

}  // namespace QVXGameEvent::WeeklyChallenge
