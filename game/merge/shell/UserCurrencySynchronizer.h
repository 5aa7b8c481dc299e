#pragma once
// Applies the requested changes of coins, gems and green hearts to their shared variables (each
// request [signed amount]; the variables' change events fire), turns a served customer
// ([std::shared_ptr<CustomerDescription>, records]) into one coin request of its first reward
// quantity, and mirrors the three values in "LocalSave/UserCurrency.json": written whenever the
// app loses focus, read on enable only when _useLocalData is set. Events with too few or
// mistyped arguments change nothing.
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "game/core/so/BoolVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerVariable.h"

namespace MergeGame {

class UserCurrencySynchronizer : public engine::Behaviour {
public:
    static constexpr const char* kCurrencyFile = "LocalSave/UserCurrency.json";

    // Set up with the scene.
    std::shared_ptr<SoSystem::IntegerVariable> _userGreenHeart;
    std::shared_ptr<SoSystem::IntegerVariable> _userCoin;
    std::shared_ptr<SoSystem::IntegerVariable> _userGem;
    std::shared_ptr<SoSystem::IntegerVariable> _energyGemCost;  // not used here
    std::shared_ptr<SoSystem::BoolVariable> _useLocalData;
    std::shared_ptr<SoSystem::GameEvent> _onServedCustomer;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGem;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeGreenHeart;
    std::shared_ptr<SoSystem::GameEvent> _onRequestedChangeCoin;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool hasFocus) override;

    void RewardByServeCustomer(const std::optional<SoSystem::EventArgs>& args);
    void HandleRequestChangeGem(const std::optional<SoSystem::EventArgs>& args);
    void HandleRequestChangeGreenHeart(const std::optional<SoSystem::EventArgs>& args);
    void HandleRequestChangeCoin(const std::optional<SoSystem::EventArgs>& args);

    void LocalSaveUserCurrency();
    // A missing, empty or damaged file changes nothing.
    void LocalLoadUserCurrency();

private:
    void Subscribe(bool on);
};

}  // namespace MergeGame
