#include "game/merge/shell/UserCurrencySynchronizer.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "engine/core/Json.h"
#include "game/merge/core/customers/CustomerDescription.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/SynchronizerSteps.h"

namespace MergeGame {

namespace {
using Args = Sync::Args;

// Signed change, saturating at the ends of a 32-bit count.
void Change(const std::shared_ptr<SoSystem::IntegerVariable>& variable, const Args& args) {
    const int* amount = Sync::Arg<int>(args, 0);
    if (!amount || !variable) return;
    const long long sum = static_cast<long long>(variable->Value()) + *amount;
    variable->SetValue(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
}
}  // namespace

void UserCurrencySynchronizer::OnEnable() {
    if (_useLocalData && _useLocalData->Value()) LocalLoadUserCurrency();
    Subscribe(true);
}

void UserCurrencySynchronizer::OnDisable() { Subscribe(false); }

void UserCurrencySynchronizer::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) LocalSaveUserCurrency();
}

void UserCurrencySynchronizer::Subscribe(bool on) {
    using Self = UserCurrencySynchronizer;
    using Action = SoSystem::GameEvent::Action;
    const Sync::Wire wiring[] = {
        {_onServedCustomer.get(),
         Action::Bind(this, &Self::RewardByServeCustomer, "RewardByServeCustomer")},
        {_onRequestedChangeGem.get(),
         Action::Bind(this, &Self::HandleRequestChangeGem, "HandleRequestChangeGem")},
        {_onRequestedChangeGreenHeart.get(),
         Action::Bind(this, &Self::HandleRequestChangeGreenHeart, "HandleRequestChangeGreenHeart")},
        {_onRequestedChangeCoin.get(),
         Action::Bind(this, &Self::HandleRequestChangeCoin, "HandleRequestChangeCoin")},
    };
    Sync::Subscribe(wiring, on);
}

void UserCurrencySynchronizer::RewardByServeCustomer(const Args& args) {
    if (!args || args->size() < 2 || !_onRequestedChangeCoin) return;
    const auto* customer = Sync::Arg<std::shared_ptr<CustomerDescription>>(args, 0);
    if (!customer || !*customer || (*customer)->rewardQuantities.empty()) return;
    _onRequestedChangeCoin->Raise(SoSystem::EventArgs{(*customer)->rewardQuantities[0]});
}

void UserCurrencySynchronizer::HandleRequestChangeGem(const Args& args) { Change(_userGem, args); }

void UserCurrencySynchronizer::HandleRequestChangeGreenHeart(const Args& args) {
    Change(_userGreenHeart, args);
}

void UserCurrencySynchronizer::HandleRequestChangeCoin(const Args& args) {
    Change(_userCoin, args);
}

void UserCurrencySynchronizer::LocalSaveUserCurrency() {
    nlohmann::ordered_json file;
    file["greenHeart"] = _userGreenHeart ? _userGreenHeart->Value() : 0;
    file["coin"] = _userCoin ? _userCoin->Value() : 0;
    file["gem"] = _userGem ? _userGem->Value() : 0;
    FileIO::WriteText(kCurrencyFile, file.dump());
}

void UserCurrencySynchronizer::LocalLoadUserCurrency() {
    const auto read = Sync::ReadLocalJson(kCurrencyFile, "UserCurrency", this);
    if (!read.object) return;
    const auto& file = *read.object;
    // A missing field reads as the record's default.
    int greenHeart = 0, coin = 0, gem = 0;
    if (!engine::ReadIntMember(file, "greenHeart", greenHeart) ||
        !engine::ReadIntMember(file, "coin", coin) || !engine::ReadIntMember(file, "gem", gem)) {
        MergeGameLogger::LogError("UserCurrency - a value is not a 32-bit integer", this);
        return;
    }
    if (_userGreenHeart) _userGreenHeart->SetValue(greenHeart);
    if (_userCoin) _userCoin->SetValue(coin);
    if (_userGem) _userGem->SetValue(gem);
}

}  // namespace MergeGame
