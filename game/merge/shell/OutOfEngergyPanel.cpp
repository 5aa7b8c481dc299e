#include "game/merge/shell/OutOfEngergyPanel.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "game/ads/AdsManager.h"
#include "game/core/state/StateManager.h"
#include "game/merge/shell/ExternalEffectRequester.h"
#include "game/screens/home/StateHome.h"

namespace MergeGame {

namespace {
int Of(const std::shared_ptr<SoSystem::IntegerVariable>& v) { return v ? v->Value() : 0; }
}  // namespace

int OutOfEngergyPanel::CurrentCost() const {
    if (Of(_freeEnergyClaimCount) > 0) return 0;
    const long long cost =
        static_cast<long long>(Of(_energyGemCost)) +
        static_cast<long long>(Of(_energyExtraGemCost)) * Of(_dailyEnergyPurchaseCount);
    return static_cast<int>(std::min<long long>(Of(_enegyGemCostCap), cost));
}

void OutOfEngergyPanel::SetUp() {
    const int cost = CurrentCost();
    if (_gemCost) {
        _gemCost->text = std::to_string(cost);
        _gemCost->gameObject().SetActive(cost > 0);
    }
    if (_gemCostIcon) _gemCostIcon->SetActive(cost > 0);
    if (_freeText) _freeText->SetActive(cost == 0);
    if (_energyAdButton) _energyAdButton->SetInteractable(AdsManager::IsRewardAvailable());
    for (const auto& go : _rewardAdGroup)
        if (go) go->SetActive(Of(_energyAdGain) > 0);
    for (const auto& go : _playYorlanGroup)
        if (go) go->SetActive(Of(_energyPerYorlanLevel) > 0);
}

void OutOfEngergyPanel::BuyEnergyByGem() {
    if (_freeEnergyClaimCount && _freeEnergyClaimCount->Value() > 0) {
        _freeEnergyClaimCount->SetValue(_freeEnergyClaimCount->Value() - 1);
    } else {
        const int cost = CurrentCost();
        if (Of(_userGem) < cost) {
            if (_onInsufficientGem) _onInsufficientGem->Raise();
            return;
        }
        if (_dailyEnergyPurchaseCount)
            _dailyEnergyPurchaseCount->SetValue(_dailyEnergyPurchaseCount->Value() + 1);
        if (_onRequestedChangeGem)
            _onRequestedChangeGem->Raise(SoSystem::EventArgs{-cost, std::string(kGemReason)});
    }
    GainEnergy(Of(_engergyGemGain));
    // The panel stays open: it shows the next purchase's price, not the refill just used.
    SetUp();
}

void OutOfEngergyPanel::GetEnergyByAds() {
    if (!AdsManager::IsRewardAvailable()) return;
    AdsManager::ShowRewardVideo(engine::Bound(this,
                                              [this](bool rewarded) {
                                                  if (rewarded) GainEnergy(Of(_energyAdGain));
                                              }),
                                kAdPlacement);
}

void OutOfEngergyPanel::GainEnergy(int amount) {
    if (_onRequestedChangedEnergy) _onRequestedChangedEnergy->Raise(SoSystem::EventArgs{amount});
    const engine::Vec3 at = _energyIcon ? _energyIcon->transform().position() : engine::Vec3{};
    // The icon's world place, taken as a world place: on the board's overlay canvas it is in
    // screen pixels, which as a place inside the fly-out's canvas lay off the screen.
    ExternalEffectRequester::ShowQVXGameEventFloatingReward(at, 1, false, false,
                                                            {{kRewardName, amount}});
}

void OutOfEngergyPanel::GoToNextYorlanLevel() {
    StateManager* states = StateManager::I();
    if (states && states->StateHome) states->StateHome->OnPlayClicked();
}

}  // namespace MergeGame
