#pragma once
// The bonus bank after the pass's last checkpoint. In level mode won levels count up to a claim;
// in step mode every few won levels drop coins into the bank, shown by the per-step view. At a
// season's end the bank's coins are shown by the reward node.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiEvent.h"
#include "game/core/base/Singleton.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/RewardData.h"
#include "game/events/mission_pass/MissionPassUserProgress.h"
#include "game/events/mission_pass/ui/MissionPassTrack.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui
class BlinkEffect;
class GrayScaleButton;

class MissionPassBonusBankRewardPerStep
    : public AFramework::SingletonMono<MissionPassBonusBankRewardPerStep> {
public:
    BonusBankProgressData _bonusBankData;
    int _levelAmountPerStep = 10;
    int _totalCoinValue = 5000;
    int _coinPerStep = 100;
    engine::ui::UiEvent<> OnEnterBonusBankRewardPerStep;
    // Gets the action to call when the effect ends and the coins collected.
    engine::ui::UiEvent<std::function<void()>, int> triggerCoinDropFx;
    float fullProgressUIRatio = 0.8f;
    engine::Ref<engine::ui::Image> levelProgressImg;
    engine::Ref<engine::ui::Text> progressLevelAmountTMP;
    engine::Ref<engine::ui::Image> bonusBankProgress;
    engine::Ref<engine::ui::Text> progressBonusBankAmountTMP;
    float progressIncreaseDuration = 0.3f;
    bool isCustomizedFx = false;
    engine::ui::UiEvent<> triggerFxCompletedProgressBar;
    int _collectedCount = 0;
    int _collectedReward = 0;
    float _targetCollectedProgress = 0;

    void OnEnter();
    void OnExit() { gameObject().SetActive(false); }
    void PrepareForData();
    void TriggerProgressAnim(std::function<void()> callback);
    void TriggerAnimRewardDropToBonusBank(std::function<void()> callback, int amountCollected);

private:
    void Finish(std::function<void()> callback);
    engine::TweenHandle _levelTween;
};

class MissionPassBonusBank : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _panelBenefit;
    engine::Ref<engine::GameObject> _panelClaim;
    engine::Ref<engine::ui::Text> _textProgress;
    engine::Ref<engine::ui::Button> _buttonClaim;
    engine::Ref<engine::ui::Image> _imageProgress;
    engine::Ref<engine::ui::Text> _textBenefit;
    engine::Ref<engine::ui::Text> _textMission;
    engine::Ref<engine::ui::Text> _textRewardPerStep;
    engine::Ref<GrayScaleButton> _grayScaleButtonClaim;
    std::vector<engine::Ref<BlinkEffect>> _blinkEffects;
    bool ignoreClaimWhenClickBonusBank = false;
    engine::Ref<engine::RectTransform> transformReward;
    bool isCustomizedText = false;
    std::string textInfoWhenUnlocked;
    std::string textInfoWhenLocked;
    engine::Ref<engine::GameObject> textLevelCheckPoint;
    engine::Ref<engine::GameObject> textCoinAmount;
    engine::Ref<engine::RectTransform> bonusBankRect;
    engine::Ref<MissionPassBonusBankRewardPerStep> bonusBankRewardPerStep;
    engine::ui::UiEvent<> OnClaimBonusBank;

    // What the bank's template builds.
    struct Parts {
        engine::Ref<engine::GameObject> panelBenefit, panelClaim;
        engine::Ref<engine::ui::Text> textBenefit, textMission, textProgress;
        engine::Ref<engine::ui::Image> imageProgress;
        engine::Ref<engine::ui::Button> buttonClaim;
    };
    void Wire(Parts parts);

    void Start() override;
    void UpdateUI(bool isCompleteAllCheckPoints);
    void UpdateProgress();
    bool ClaimBonusBankReady() const;
    void OnClaimClicked();
    void OnBonusBankClicked();
    void PlayAnimation();
    void StopAnimation();
    void SetAsLastSibling() { transform().SetAsLastSibling(); }
    engine::RectTransform* GetTransform() { return gameObject().rectTransform(); }
    MissionPassBonusBankRewardPerStep* GetRewardPerStepComponent() {
        return bonusBankRewardPerStep.get();
    }
    // The tuning's mission text with the first reward's quantity and the levels per claim.
    static std::string GetTextMission();
    // "_TextBenefit" without a track.
    static std::string GetTextBenefit();

private:
    void StartHandleUIBonusBankRewardPerStep();
};

class MissionPassBonusBankRewardNode : public GameEventNode {
public:
    static constexpr const char* kTemplate = "Theme{0}/MissionPassBonusBankRewardNode";

    bool isCustomizeSetUpRewardUI = false;
    engine::ui::UiEvent<std::vector<QVXGameEvent::DynamicReward::RewardData>,
                        engine::RectTransform*>
        triggerSetUpRewardUI;
    bool isCustomizeUIAtEnter = false;
    engine::ui::UiEvent<> triggerShowEnterUI;
    bool isCustomizeUIAtClose = false;
    engine::ui::UiEvent<std::function<void()>> triggerResetExitUI;

    // Loads the current theme's node under `parentToSpawn`, filling it, and shows it; false when
    // the template is missing.
    static bool LoadBonusBankRewardNode(
        QVXGameEvent::GameEvent& owner, engine::RectTransform* parentToSpawn,
        const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewardList,
        engine::RectTransform* buttonRectForStartAnim);

    const GameEventInfo& GameEventType() const override { return *GameEventConstant::MISSION_PASS; }
    bool OnShow() override;
    void OnHide() override;
    void SetupRewardData(const std::vector<QVXGameEvent::DynamicReward::RewardData>& rewardList,
                         engine::RectTransform* buttonRectForStartAnim);
    void OnButtonActiveClicked() { OnHide(); }
    // The owner, when it is the pass event.
    QVXGameEvent::GameEvent* MissionPassGameEvent();

private:
    engine::Ref<QVXGameEvent::GameEvent> _missionPassGameEvent;
};

class MissionPassBonusBankProgressView : public MissionPassProgressView {};
