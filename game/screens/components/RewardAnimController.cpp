#include "game/screens/components/RewardAnimController.h"

#include "engine/core/Bound.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/screens/components/BoosterAnimController.h"
#include "game/screens/components/CoinFountainController.h"
#include "game/screens/components/ThemePieceAnimController.h"

void RewardAnimController::PlayRewardAnim(int coin, std::optional<RewardList> rewardList,
                                          std::function<void()> callback) {
    StartRoutine(PlayRewardAnimRoutine(coin, std::move(rewardList), std::move(callback)));
}

engine::Routine RewardAnimController::PlayRewardAnimRoutine(int coin,
                                                            std::optional<RewardList> rewardList,
                                                            std::function<void()> callback) {
    // The routine is this component's: it stops if the component goes, so no guard is needed.
    if (coin > 0) {
        _doneCoinEffect = false;
        PlayCoinAnim(coin, nullptr, nullptr,
                     engine::Bound(this, [this] { _doneCoinEffect = true; }));
    }
    if (rewardList && !rewardList->empty()) {
        _doneBoosterEffect = false;
        PlayBoosterAnim(*rewardList, playButtonHome.get(),
                        engine::Bound(this, [this] { _doneBoosterEffect = true; }));
    }
    // Checked once per frame.
    do {
        co_await engine::Wait::NextFrame();
    } while (!(_doneCoinEffect && _doneBoosterEffect));
    if (callback) callback();
}

void RewardAnimController::PlayThemePieceRewardAnim(int themeIndex, int pieceIndex,
                                                    std::function<void()> callback) {
    StartRoutine(PlayThemePieceRewardAnimRoutine(themeIndex, pieceIndex, std::move(callback)));
}

engine::Routine RewardAnimController::PlayThemePieceRewardAnimRoutine(
    int themeIndex, int pieceIndex, std::function<void()> callback) {
    if (themeIndex >= 0 && pieceIndex >= 0) {
        _doneThemePieceAnim = false;
        PlayThemePieceAnim(themeIndex, pieceIndex,
                           engine::Bound(this, [this] { _doneThemePieceAnim = true; }));
    }
    do {
        co_await engine::Wait::NextFrame();
    } while (!_doneThemePieceAnim);
    if (callback) callback();
}

void RewardAnimController::PlayThemePieceAnim(int themeIndex, int pieceIndex,
                                              std::function<void()> callback) {
    if (!themePieceAnimController) {
        engine::Log::Error("RewardAnimController - no theme piece fly-in");
        if (callback) callback();
        return;
    }
    themePieceAnimController->Play(themeIndex, pieceIndex, std::move(callback));
}

void RewardAnimController::PlayCoinAnim(int coins, engine::RectTransform* desGoalCoin,
                                        engine::ui::Text* txtCoin, std::function<void()> callback) {
    if (!coinFountainController) {
        engine::Log::Error("RewardAnimController - no coin fountain");
        if (callback) callback();
        return;
    }
    coinFountainController->Play(coins, desGoalCoin ? desGoalCoin : desUICoinHome.get(),
                                 txtCoin ? txtCoin : txtCoinHome.get(), std::move(callback));
}

void RewardAnimController::PlayBoosterAnim(const RewardList& boosterItemList,
                                           engine::RectTransform* playButtonRectTransform,
                                           std::function<void()> callback) {
    if (!boosterAnimController) {
        engine::Log::Error("RewardAnimController - no booster fly-in");
        if (callback) callback();
        return;
    }
    boosterAnimController->Play(boosterItemList, playButtonRectTransform, std::move(callback));
}
