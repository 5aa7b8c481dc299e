#pragma once
// The pieces of the pass's track: a row per checkpoint with its free and VIP reward sides, the
// bar of the checkpoint being filled, the scroll rule that brings a row into view, and the panel
// shown instead of the track while the player's level is too low.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/resources/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/events/mission_pass/MissionPassCheckPoint.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
namespace engine::ui {
class CanvasGroup;
class Image;
class ScrollRect;
class Text;
}  // namespace engine::ui
class BlinkEffect;
class MissionPassBonusBank;
class MissionPassSpriteManager;

namespace MissionPassUi {
// The installed pass's tuning, else the built-in one.
const MissionPassConfigData& Tuning();
// A bar's fill running to `to`.
engine::Tween& FillTo(engine::ui::Image& image, float to, float duration);
}  // namespace MissionPassUi

// The pass's chest pictures by name, built once per engine.
class MissionPassSprites {
public:
    static const MissionPassSpriteManager& Chests();
};

enum class RewardState { Unlocked, ReadyToClaim, AlreadyClaim, None };

class MissionPassRewardView : public engine::Behaviour {
public:
    std::optional<MissionPassReward> missionPassReward;
    int checkPointIndex = 0;
    RewardState rewardState = RewardState::None;
    engine::Ref<engine::ui::Image> imageXSign;
    engine::ui::UiEvent<int> OnClaimCheckPoint;
    engine::Ref<engine::GameObject> singleReward;
    engine::Ref<engine::ui::Text> singleRewardQuantity;
    engine::Ref<engine::ui::Image> singleRewardIcon;
    engine::Ref<engine::ui::Text> textTimeReward;
    engine::Ref<engine::GameObject> panelTime;
    bool isShowRibbonForFirstVipReward = false;
    std::vector<engine::Ref<engine::GameObject>> ribbons;
    engine::Ref<engine::GameObject> chestReward;
    engine::Ref<engine::ui::Image> chestRewardIcon;
    bool isUseChestRewardImage = true;
    engine::Ref<engine::Transform> claimedIcon;
    engine::Ref<engine::Transform> buttonClaim;
    float buttonClaimShowUpDelay = 0.2f;
    std::vector<engine::Ref<BlinkEffect>> blinkEffects;

    virtual void InitData(const MissionPassReward& rewardData, int index);
    virtual void InitUI();
    virtual void SetState(RewardState state, bool hasAnimation);
    virtual void UpdateReward(bool isChest);
    virtual const engine::Sprite* GetChestIcon() { return nullptr; }
    virtual void PlayAnimation();
    virtual void StopAnimation();
    virtual void OnClaimClicked();
    // Marks this side's reward claimed, then the common claim.
    virtual void OnClaim() {}
    virtual void OnRewardClicked();
    virtual void ShowMessageRewardInChest();
    virtual void SetEmpty();
    virtual const std::vector<MetaLayer::MissionPass::RewardData>* GetRewards() const;
    RewardState GetRewardState() const { return rewardState; }

    // "1d1h30m" style: each part only when at least 1; 0 minutes give "".
    static std::string GetFormatTimeReward(int minutes);
    static std::string GetSign(const std::string& abbreviationName);
    static void ShowObject(engine::Transform& transform, float delay);
    static void HideObject(engine::Transform& transform, float delay);

protected:
    const MissionPassSpriteManager& SpriteManager();
    // Credits the lines, brings the track up to date and refreshes every row.
    void ClaimCommon();
    engine::Vec3 AnchorPosition();
};

class MissionPassRewardFreeView : public MissionPassRewardView {
public:
    const engine::Sprite* GetChestIcon() override;
    void OnClaim() override;
    void SetState(RewardState state, bool hasAnimation) override {
        MissionPassRewardView::SetState(state, hasAnimation);
    }
};

class MissionPassRewardVipView : public MissionPassRewardView {
public:
    // "KVRQ_MPass_Chest{n}": n changes every five checkpoints, 6 for the first five.
    static std::string ChestSpriteName(int checkPointIndex);
    const engine::Sprite* GetChestIcon() override;
    void OnClaim() override;
    void SetState(RewardState state, bool hasAnimation) override {
        MissionPassRewardView::SetState(state, hasAnimation);
    }
};

class MissionPassCheckPointMono : public engine::Behaviour {
public:
    MissionPassCheckPoint* missionPassCheckPoint = nullptr;
    engine::Ref<engine::ui::Text> _textCheckPoint;
    engine::Ref<MissionPassRewardView> _rewardFree;
    engine::Ref<MissionPassRewardView> _rewardVIP;
    int _checkPointIndex = 0;
    engine::Ref<engine::GameObject> _gameObjectStar;
    engine::Ref<engine::ui::Image> _imageCheckPoint;
    engine::Ref<engine::ui::Image> _imageTag;
    engine::Ref<engine::ui::Image> _imageLockCheckPoint;
    engine::Ref<engine::ui::Image> _imageBgLight;
    engine::ui::Sprite _spritesTag[2];
    engine::Ref<engine::RectTransform> _rectTransformLineYellow;
    float _progressAnimationTimeDiff = 1;

    // What the row's template builds.
    struct Parts {
        engine::Ref<engine::ui::Image> imageBgLight;
        engine::Ref<engine::RectTransform> rectTransformLineYellow;
        engine::Ref<MissionPassRewardView> rewardFree, rewardVIP;
        engine::Ref<engine::ui::Image> imageCheckPoint, imageTag;
        engine::ui::Sprite spritesTag[2];
        engine::Ref<engine::ui::Text> textCheckPoint;
        engine::Ref<engine::GameObject> gameObjectStar;
    };
    void Wire(Parts parts);

    void InitData(MissionPassCheckPoint& checkPoint, int checkPointIndex);
    void InitUI();
    void UpdateUI(bool hasAnimation);
    void SetComplete(bool isComplete);
    void PlayAnimationFill(bool skipAnimation, float delay);
    void ShowLineYellow(bool isLeft, bool hasAnimation, bool isUpperLine);
    void HideLineYellow(bool isLeft, bool hasAnimation);
    void CheckpointAnimations(bool isShowing);
    bool IsReadyToClaim() const;
    bool IsClaimOrReadyClaim() const;
    MissionPassRewardView* GetRewardVip() const { return _rewardVIP.get(); }
    MissionPassRewardView* GetRewardFree() const { return _rewardFree.get(); }
    MissionPassCheckPoint* GetCheckPointData() const { return missionPassCheckPoint; }
    void SetCheckPointFillAmount(float fillAmount);
    void SetImageTag(const engine::ui::Sprite& sprite);
    // Reached: its missions are complete or it lies before the record's current checkpoint.
    bool IsReached() const;
};

class MissionPassProgressView : public engine::Behaviour {
public:
    static constexpr const char* kParticleTimerId = "MPP_Particle_LevelUp";

    MissionPassMission* _missionPassMission = nullptr;
    engine::Ref<engine::ui::Text> _textCurrentCheckPoint;
    engine::Ref<engine::ui::Text> _textProgress;
    engine::Ref<engine::ui::Image> _imageProgress;
    engine::Ref<engine::RectTransform> _panelCurrentCheckPointNuber;
    engine::Ref<engine::GameObject> _particle;
    int _target = 0;
    float fullProgress = 0.8f;
    bool _isCustomAnim = false;
    engine::ui::UiEvent<> triggerFxCompleteProgressBarLevel;
    engine::Ref<engine::ui::Image> iconProgressImage;
    engine::ui::Sprite iconProgressLevelSprite;
    engine::ui::Sprite iconProgressCoinSprite;
    engine::Ref<engine::ui::Text> textCoinAmountTMP;
    engine::Ref<MissionPassBonusBank> _bonusBank;

    // What the bar's template builds.
    void Wire(engine::ui::Image* imageProgress, engine::ui::Text* textProgress,
              engine::RectTransform* panelCurrentCheckPointNumber,
              engine::ui::Text* textCurrentCheckPoint);

    void InitData(MissionPassMission& missionPassMission);
    void InitUI();
    void UpdateUI();
    void UpdateTempUI(MissionPassMission& missionPassMission, int index);
    void PlayParticle();
    void PlayAnimationIncrease(int startIndex, int endIndex, bool skipAnimation,
                               std::function<void()> callback);
    // All checkpoints complete and the bank counts in steps.
    static bool IsBonusBankMode();

private:
    void ShowFill(float fill, int progress);
    void ShowBankIcon(bool bank);
    engine::TweenHandle _sequence;
};

class MissionPassScrollView : public engine::Behaviour {
public:
    engine::Ref<engine::ui::ScrollRect> scrollView;

    void CenterOnItem(engine::RectTransform* target, float duration, float delay) {
        ScrollToItem(target, duration, delay);
    }
    void ScrollToItem(engine::RectTransform* target, float duration, float delay);
    static engine::Vec2 CalculateFocusedScrollPosition(engine::ui::ScrollRect& scrollView,
                                                       engine::RectTransform& item);
    static engine::Vec2 CalculateFocusedScrollPosition(engine::ui::ScrollRect& scrollView,
                                                       engine::Vec2 focusPoint);
    static engine::Vec3 GetWidgetWorldPoint(engine::RectTransform& target);
    static engine::Vec3 GetWorldPointInWidget(engine::RectTransform& target,
                                              engine::Vec3 worldPoint);
};

class UIParticleManager : public engine::Behaviour {
public:
    engine::Ref<engine::ParticleSystem> _particle;
    void OnEnable() override;
    void OnDisable() override;
};

class MissionPassPopupNotEnoughLevel : public engine::Behaviour {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<engine::ui::Image> background;
    engine::Ref<engine::ui::Text> _textMission;
    engine::Ref<engine::Transform> _light;

    // What the panel's template builds.
    void Wire(engine::Transform* light, engine::ui::Text* textMission);

    void Awake() override;
    void OnDestroy() override { SetActiveLight(false); }
    void Init() { SetActiveLight(false); }
    void OnEnter();
    void OnExit();
    void OnButtonClicked();
    void SetActiveLight(bool isActive);

private:
    engine::TweenHandle _turn;
};
