#pragma once
// The time-up popup "TimeUp": the level can no longer go on, because the clock ran out (time
// up) or the holder filled without a triple (out of space). It offers a continue for coins, for
// a rewarded video, or free on the first ten levels; declining shows up to two panels of what
// the player loses and then hands over to "Fail", with an interstitial in between when the
// general rules allow one. It also sells coins for a rewarded video, at most ten times a day.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"

namespace engine::ui {
class Button;
class LayoutElement;
class Text;
}  // namespace engine::ui

class BurstLoseStreakPanel;
class GameEventNode;
namespace OfferBanner {
class OfferBannerManager;
}

namespace testing_support {
struct TimeUpProbe;
}

class StateTimeUp : public GameState {
public:
    // Settings-store keys of the daily video continue.
    static constexpr const char* FREE_CONTINUE = "dailyFree";
    static constexpr const char* FREE_CONTINUE_COUNT = "dailyFreeCount";
    static constexpr const char* LAST_LEVEL_USE_FREE_CONTINUE = "lastLevelUseFreeContinue";
    // Video-coin claims allowed per calendar day.
    static constexpr int kVideoCoinDailyLimit = 10;

    // The popup while it exists; the state machine refreshes its coin label through it.
    static inline engine::Ref<StateTimeUp> instance;
    // The loss came from the clock (false: from the full holder); set before "TimeUp" opens.
    static bool IsTimeUp();
    static void IsTimeUp(bool value);

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    // The coin shop closed over this popup: the banner stays hidden while it shows.
    void OnAppearAfterDismissHigherState() override;
    void GoBack() override { GameState::GoBack(); }
    void OnKeyBack() override { GameState::OnKeyBack(); }
    // A popup over this one (the coin shop) may have changed the coins.
    void OnPopupHidden(bool all) override {
        if (!all) UpdateCoinText();
    }

    // Writes the player's coin count.
    void UpdateCoinText();
    // The loss panels parent their extra widgets here (the merge mode's hearts).
    engine::Transform* Step1PanelTransform() const;
    // Forces the first loss panel; set and cleared from outside only.
    void SetExternalRequestShowLostResource(bool value) {
        _externalRequestShowLostResource = value;
    }
    bool ExternalRequestShowLostResource() const { return _externalRequestShowLostResource; }
    int Step() const { return _step; }
    bool CheckTurnOffBanner() const { return _checkTurnOffBanner; }

    // The buttons.
    void OnContinueByCoinClicked();
    void OnContinueByVideoClicked();
    void OnContinueFreeClick();
    void OnVideoGetMoreCoinClicked();
    void OnNoThanksClicked();

    void ShowOptionFreeFromLevel1To10();
    // The player declined every continue: the loss is tracked, the saved level in progress is
    // dropped (a lost level cannot be resumed from home) and the popup gives way to "Fail".
    void HandOverToFail();

    // The popup "TimeUp" with its authored layout.
    static StateTimeUp* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // The layout, built by Create; tests read it through their probe.
    friend struct testing_support::TimeUpProbe;
    // The block of stars the player loses.
    engine::Ref<engine::ui::Text> SadStarQuantity;
    engine::Ref<engine::ui::LayoutElement> StarLayoutElement;
    float SadStarParentHeight = 220;
    engine::Ref<engine::RectTransform> SadStarparent;
    // The two loss panels.
    engine::Ref<engine::GameObject> Step1Panel;
    engine::Ref<engine::GameObject> Step2Panel;
    engine::Ref<BurstLoseStreakPanel> Step2Panel_BurstLose;
    // The live events' results of the level: what giving up would lose besides the stars.
    std::vector<engine::Ref<GameEventNode>> ListGameEventNodes;
    // Background size and place: the two-option layout, and the others.
    engine::Vec2 TimeUpPartSizedeltaFull{900, 1300};
    engine::Vec2 TimeUpPartSizedeltaNotFull{900, 1050};
    engine::Vec2 FullPos{0, 40};
    engine::Vec2 NotFullPos{0, 0};
    engine::Ref<engine::RectTransform> BackgroundRectTransform;
    engine::Ref<engine::ui::Button> VideoContinue;
    // The option groups of the three layouts.
    engine::Ref<engine::GameObject> FreePart;
    engine::Ref<engine::GameObject> CoinPart;
    // The offer banners (the piggy bank's) where the video reward would be.
    engine::Ref<OfferBanner::OfferBannerManager> offerBannerManager;
    engine::Ref<engine::GameObject> FreeContinueLevel1To10Part;
    engine::Ref<engine::ui::Text> CoinValue;
    std::vector<engine::Ref<engine::ui::Text>> TextCoinToContinues;
    engine::Ref<engine::GameObject> TimeUpPart;
    engine::Ref<engine::GameObject> NoMovePart;
    engine::Ref<engine::GameObject> DailyFreeLabel;
    engine::Ref<engine::GameObject> CurrentStepPanel;
    engine::Ref<engine::ui::Text> VideoCoinCount;
    engine::Ref<engine::ui::Text> VideoCoinNumber;
    engine::Ref<engine::ui::Button> VideoReward;
    engine::Ref<engine::ui::Text> VideoTimeText;
    engine::Ref<engine::GameObject> ActivePart;
    engine::Ref<engine::GameObject> InactivePart;
    // The coin icon the flying coins head for, and the flying coin.
    engine::Ref<engine::RectTransform> Coin;
    GPoolManager::Template CoinTemplate;

    void UpdateVideoCoinLabels();
    void UpdateButtonFreeCoin();
    void ShowTwoOptions();
    void ShowOneOption();
    void ShowCloseButtonLater();
    void SetBackground(bool full);
    void UpdateStep();
    void ShowSadStar();
    void ShowStepPanel(engine::GameObject* panel);
    // Tracking common to every continue.
    void OnContinue();
    void OnVideo();
    void HideBannerWhileShown();
    void DoAnimIncreaseGem(int volume);
    engine::Routine C_IncreaseGemAndContinue(int volume);
    engine::Routine C_IncreaseGem(int volume);
    bool PiggyBannerActive() const;

    bool _externalRequestShowLostResource = false;
    bool _checkTurnOffBanner = false;
    int _step = 0;
};
