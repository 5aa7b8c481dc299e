#pragma once
// The transparent popup "StateRewardAnim": rewards that are already granted fly from the middle
// of the screen to their places on the home screen (coins to the coin counter, boosters to the
// play button, a theme piece to the collection button). It blocks input while they fly and
// closes itself afterwards. A caller leaves its own popup first, sets the showing up and opens
// this one; the coin and booster fly-in starts once the caller's popup has gone.
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/screens/components/BoosterRewardUI.h"
#include "game/shop/OfferContents.h"

namespace engine::ui {
class Image;
}
class RewardAnimController;

class StateRewardAnim : public GameState {
public:
    using BoosterList = std::vector<BoosterRewardUI::BoosterRewardData>;

    static inline engine::Ref<StateRewardAnim> Instance;

    engine::Ref<RewardAnimController> rewardAnimController;
    engine::Ref<engine::ui::Image> shield;
    int _coin = 0;
    std::optional<BoosterList> _rewardList;
    std::function<void()> _callback;
    float _delayBeforeAnim = 0;
    std::pair<int, int> _themePieceReward{-1, -1};
    bool isPlayThemePieceReward = false;

    void Awake() override;
    void OnDestroy() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool) override {}
    void OnAppearAfterDismissHigherState() override;

    void SetUpReward(int coin, std::optional<BoosterList> rewardList, float delayBeforeAnim,
                     std::function<void()> callback);
    // Starts at once; the delay is kept but not waited for.
    void PlayThemePieceRewardAnim(int themeIndex, int pieceIndex, float delayBeforeAnim,
                                  std::function<void()> callback);

    // One record per distinct booster, in order of first appearance, counting its entries.
    static BoosterList GetBoosterRewardList(const std::vector<BoosterType>& rewards);
    // The coins of the last "C" line and a record per booster line, in line order; unlimited
    // time and other names are left out.
    static std::pair<int, BoosterList> GetCoinAndBoosterRewardList(
        const std::vector<OfferContentsConfig::RewardData>& rewards);

    // Leaves the opener's popup and shows the reward lines on the home screen: the whole
    // sequence a popup that grants directly runs after granting.
    static void ShowAfterLeaving(const std::vector<OfferContentsConfig::RewardData>& rewards);

    static StateRewardAnim* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    engine::Routine CoinAndBoosterRoutine();
    void Finish();
    // The home screen's coin counter and play button, once.
    void FindHomeTargets();
};
