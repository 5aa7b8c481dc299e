#pragma once
// The full-screen congratulations panel on which an event (or the game) lays out several rewards
// at once: a title, an optional description, a grid of reward items that fly in from the claim
// button, and the claim button. Claiming closes the panel and plays the rewards as a floating
// burst from the panel, which grants them, or grants them at once. One panel lives in the scene;
// it also gives the game the shared reward kind list.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/framework/ui/RewardItem.h"

namespace QVXGameEvent::DynamicReward {

class GameEventClaimAllReward : public GameEventElement {
public:
    engine::Ref<engine::ui::Canvas> _canvas;
    engine::Ref<engine::RectTransform> congratulationTitle;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::RectTransform> rectTransformRewardParent;
    engine::Ref<engine::RectTransform> rewardTransform;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    float returnCallbackAfter = 0.5f;
    engine::Ref<engine::ui::Text> _description;
    GameEventClaimingRewardPosition customPosition;
    bool ShowFloatingRewardAnimationsAfterClaimed = true;
    bool ShowFloatingReward_UseLocalPosition = false;

    // The scene's panel, laid out, on its own canvas at the sorting order; `addPanel` puts the
    // panel component (a game's own subclass) on the built object, the base class without it.
    static GameEventClaimAllReward* Create(
        engine::Transform* parent, int sortingOrder,
        const std::function<GameEventClaimAllReward*(engine::GameObject&)>& addPanel = {});
    // The title's decoration picture of the built panel.
    engine::Ref<engine::ui::Image> TitleDecoration() const { return _titleDecoration; }
    // The panel found in the scene; none (logged) without one.
    static GameEventClaimAllReward* Instance();

    const GameEventRewardTypeList* RewardTypeList();
    QVXGameEvent::GameEvent* ShowFromGameEvent() const { return showFromGameEvent.get(); }

    virtual void Init();
    virtual void Show(QVXGameEvent::GameEvent* fromGameEvent,
                      const std::vector<RewardData>& rewardData, const std::string& description,
                      std::function<void()> onCompletedAction);
    void Show(QVXGameEvent::GameEvent* fromGameEvent, const GameEventRewards& rewards,
              const std::string& description, std::function<void()> onCompletedAction);
    virtual void Hide();
    virtual void SetRewardData(const std::vector<RewardData>& rewardData);
    virtual void OnClick();
    virtual void PlayAnimation() {}
    virtual void StopAnimation() {}
    virtual void TestFunction();
    // Every content-size fitter and grid layout on the component's object on or off.
    virtual void SetActiveAllComponent(engine::Component& component, bool enable);

    void Awake() override;

    // The merged lines of the current showing, and the items laid out for them.
    const std::vector<RewardData>& MergedRewardData() const { return _rewardData; }
    const std::vector<engine::Ref<RewardItem>>& RewardItems() const { return rewardItems; }
    bool IsShowing() const { return _showing; }

private:
    engine::Routine InitUI();

    const GameEventRewardTypeList* _rewardTypeList = nullptr;
    engine::Ref<engine::ui::Image> _titleDecoration;
    std::vector<engine::Ref<RewardItem>> rewardItems;
    std::shared_ptr<engine::Prefab> _rewardItemTemplate;
    std::vector<RewardData> _rewardData;
    std::function<void()> _onCompletedAction;
    engine::Ref<QVXGameEvent::GameEvent> showFromGameEvent;
    engine::RoutineHandle _initUI;
    bool _showing = false;
    bool _clickWired = false;
};

}  // namespace QVXGameEvent::DynamicReward
