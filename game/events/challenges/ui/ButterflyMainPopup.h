#pragma once
// The butterfly challenge's own screen: gift boxes along a bar that fills checkpoint by
// checkpoint, a sentence with the butterflies still to collect, and a play button that goes on
// playing, or claims every reached box at once when the track is full.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/challenges/CheckPointManager.h"
#include "game/events/challenges/ui/ButterflyPopupManager.h"
#include "game/events/framework/ui/RewardData.h"

namespace QVXGameEvent::ButterflyChallenge {

namespace MainPopupRules {
// The bar's fill for the current checkpoint (index, current of target) on a bar whose fill at
// each checkpoint is percents[i]; 1 when every checkpoint is full.
float TargetFill(const std::vector<float>& percents, std::optional<int32_t> index, int32_t current,
                 int32_t target);
// The pattern's word at insertIndex (words split at single spaces) replaced by the number.
std::string CollectSentence(const std::string& pattern, int insertIndex, int32_t number);
}  // namespace MainPopupRules

// A gift box on the bar: closed while filling, glowing with a claim button once reached, open
// with a check mark once claimed.
class BCCheckPointMono : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> checkMark;
    engine::Ref<engine::GameObject> buttonClaim;
    std::vector<DynamicReward::RewardData> rewardDataList;
    engine::Ref<engine::GameObject> glowGiftSprite;
    engine::Ref<engine::ui::Image> giftImage;
    engine::ui::Sprite closeGiftSprite;
    engine::ui::Sprite openGiftSprite;
    // The box's top edge, in its own units: the box sits below the screen's middle, so the
    // list opens above it.
    float showListRewardOffset = 60;
    engine::Ref<CheckPointManager> checkpointManager;
    int32_t checkpointIndex = 0;

    virtual void Init(int32_t index, const std::vector<DynamicReward::RewardData>& rewards,
                      bool isFull, bool isClaimed, engine::Vec3 anchoredPosition,
                      CheckPointManager* manager);
    virtual void UpdateAfterClaiming();
    void OnClickClaim();
    void OnShowRewards();
    void TrackEventClaim();

private:
    void Look(bool claimed, bool claimable);
};

// The play button: "CONTINUE" while filling, "FINISH" with boxes to claim, "FINISHED" after.
class MainBtnUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> buttonText;
    engine::Ref<engine::ui::Image> buttonImage;
    engine::ui::Sprite enableSprite;
    engine::ui::Sprite disableSprite;
    engine::Ref<engine::ui::Button> mainButton;

    virtual void UpdateUI(CheckPointManager& checkPointManager);
};

// The panel that tells how the challenge works: a dark overlay fades in and its pictures pop in
// one after another. Opened from the main popup; not one of the managed popups.
class InfoPopup : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> imageOverlay;
    std::vector<engine::Ref<engine::ui::Image>> images;
    std::vector<engine::Ref<engine::ui::Graphic>> maskableGraphics;
    float AnimationDuration = 0.2f;
    std::vector<float> maskableGraphicsAlpha;
    engine::ui::UiEvent<> OnShowEvent;
    engine::ui::UiEvent<> OnHideEvent;

    // Captures the graphics' own alphas, so each show fades them back to those.
    virtual void Init();
    virtual void OnEnter();
    virtual void OnExit();
    void PlayAnimation();
    void StopAnimation();
    void SetActiveOverlay(bool value);
    static void SetAlpha(engine::ui::Graphic* graphic, float alpha);
};

class MainPopup : public ManagedPopup {
public:
    static constexpr const char* kName = "ButterflyChallengeMainPopup";

    bool controlBanner = true;
    engine::Ref<engine::ui::Image> progressBar;
    engine::Ref<engine::ui::Text> progressText;
    engine::Ref<MainBtnUpdater> mainBtnUpdater;
    engine::Ref<engine::GameObject> mainPanel;
    engine::ui::UiEvent<> OnShowClaimAll;
    engine::ui::UiEvent<> OnHideClaimAll;
    std::string collectText = "Collect 0 more butterflies to open the next gift";
    int numberInsertIndex = 1;
    std::vector<float> checkpointPercentList;

    PopupID PopupId() const override { return PopupID::Main; }
    void OnEnter() override;
    void OnExit() override;
    void UpdateProgressBar();
    void UpdateProgressText();
    void OnPlayButtonClick();
    void ShowPopupInfo();
    InfoPopup* ButterflyChallengePanelInfo() const { return butterflyChallengePanelInfo.get(); }

private:
    engine::Ref<InfoPopup> butterflyChallengePanelInfo;
    void Init();
    engine::Ref<CheckPointManager> _checkPointManager;
    bool _isDataSet = false;
};

}  // namespace QVXGameEvent::ButterflyChallenge
