#pragma once
// Plays the reward fly-ins of a reward popup: the coin fountain into the coin counter and the
// boosters into the play button together, then calls back once both are over. With nothing to
// play the callback comes at the routine's first check.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/screens/components/BoosterRewardUI.h"

namespace engine::ui {
class Text;
}
class BoosterAnimController;
class CoinFountainController;
class ThemePieceAnimController;

class RewardAnimController : public engine::Behaviour {
public:
    using RewardList = std::vector<BoosterRewardUI::BoosterRewardData>;

    engine::Ref<CoinFountainController> coinFountainController;
    engine::Ref<engine::RectTransform> desUICoinHome;
    engine::Ref<engine::ui::Text> txtCoinHome;
    engine::Ref<BoosterAnimController> boosterAnimController;
    engine::Ref<engine::RectTransform> playButtonHome;
    engine::Ref<ThemePieceAnimController> themePieceAnimController;

    // rewardList nullopt: no boosters.
    void PlayRewardAnim(int coin, std::optional<RewardList> rewardList,
                        std::function<void()> callback = {});
    // Into desGoalCoin / txtCoin, or the home counter when they are not given.
    // Flies the piece to the collection button when both indices are 0 or more, then calls
    // back once it reports its end (at the first check when nothing flew).
    void PlayThemePieceRewardAnim(int themeIndex, int pieceIndex,
                                  std::function<void()> callback = {});
    void PlayThemePieceAnim(int themeIndex, int pieceIndex, std::function<void()> callback);
    void PlayCoinAnim(int coins, engine::RectTransform* desGoalCoin = nullptr,
                      engine::ui::Text* txtCoin = nullptr, std::function<void()> callback = {});
    void PlayBoosterAnim(const RewardList& boosterItemList,
                         engine::RectTransform* playButtonRectTransform,
                         std::function<void()> callback);

    bool DoneCoinEffect() const { return _doneCoinEffect; }
    bool DoneBoosterEffect() const { return _doneBoosterEffect; }

private:
    engine::Routine PlayRewardAnimRoutine(int coin, std::optional<RewardList> rewardList,
                                          std::function<void()> callback);

    engine::Routine PlayThemePieceRewardAnimRoutine(int themeIndex, int pieceIndex,
                                                    std::function<void()> callback);

    bool _doneCoinEffect = true;
    bool _doneThemePieceAnim = true;
    bool _doneBoosterEffect = true;
};
