#include "game/shop/StateSpecialOffer.h"

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/level/play/boosters/CoinPart.h"
#include "game/shop/RewardGrant.h"
#include "game/shop/ShopPopupLayout.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateRewardAnim.h"
#include "game/social/screens/SocialAccountData.h"

using OfferContentsConfig::OfferContentsRemoteConfigManager;
using OfferContentsConfig::OfferContentsValueManager;

namespace {

constexpr const char* kAutoShowKey = "AutoShowSpecialOffer";

void Fill(const std::string& key, const std::vector<engine::Ref<engine::ui::Text>>& texts,
          std::vector<OfferContentsConfig::RewardData>& rewards) {
    std::vector<engine::ui::Text*> raw;
    for (const auto& t : texts)
        if (t) raw.push_back(t.get());
    OfferContentsValueManager::SetTextValues(key, raw);
    rewards = OfferContentsValueManager::GetRewardData2(key).value_or(
        std::vector<OfferContentsConfig::RewardData>{});
}

}  // namespace

void StateSpecialOffer::OnEnter(bool isAnim) {
    if (coinPart) coinPart->UpdateCoinText();
    TimeFromEventHelper::OnEventExecute(kAutoShowKey);
    OfferContentsRemoteConfigManager::FetchConfig();
    Fill("RemoveAdsOffer", RemoveAdpart_AllQuality, _removeAdpart_Rewards);
    Fill("Beginner", MicsPart_AllQuality, _micsPart_Rewards);
    const bool removeAd = SpecialOfferController::ShouldShowRemoveAd();
    if (RemoveAdpart) RemoveAdpart->SetActive(removeAd);
    if (MicsPart) MicsPart->SetActive(!removeAd);
    if (titleDetail)
        titleDetail->UpdateTitle(removeAd                           ? RemoveAdpartTitleDefault
                                 : GameData::GetCurrentLevel() > 29 ? MicsPartTitleMaster
                                                                    : MicsPartTitleDefault);
    GameState::OnEnter(isAnim && !ShouldShowWithoutAnim);
    ShouldShowWithoutAnim = false;
    Update();
}

void StateSpecialOffer::Update() {
    if (!TimeLeft || !Canvas() || !Canvas()->enabled()) return;
    TimeLeft->text = SpecialOfferController::I()->TimeLeftText();
}

void StateSpecialOffer::OnRemoveAdClicked() {
    TrackingManager::TrackEvent("clickButton",
                                {{"name", std::string("removeAdSceneSpecialOffer")}});
    AdsManager::GrantRemoveAds();
    GrantAndShow(_removeAdpart_Rewards);
}

void StateSpecialOffer::OnBeginnerClicked() {
    engine::PlayerPrefs::SetInt(SpecialOfferController::BEGINNER_KEY, 1);
    GrantAndShow(_micsPart_Rewards);
}

void StateSpecialOffer::OnKeyBack() {
    StateManager* states = StateManager::I();
    if (states && !states->IsBusy()) OnCloseClicked();
}

void StateSpecialOffer::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

void StateSpecialOffer::GrantAndShow(const std::vector<OfferContentsConfig::RewardData>& rewards) {
    // Leaving first: the fly-in starts once this popup has faded out below it.
    StateManager* states = StateManager::I();
    if (states) states->ExitPopUp();
    SpecialOfferController::AvailabilityChanged().Invoke();
    if (rewards.empty()) return;
    GrantOfferContents(rewards);
    SocialAccountData::PushPlayerDataToServer();
    auto [coins, boosters] = StateRewardAnim::GetCoinAndBoosterRewardList(rewards);
    if (StateRewardAnim::Instance) StateRewardAnim::Instance->SetUpReward(coins, boosters, 0, {});
    if (states) states->LoadPopup("StateRewardAnim");
}

namespace {

// One half of the popup: the coins and the six boosters of its package, named by their reward
// names so that the contents find them, and its take button.
engine::GameObject* Half(engine::Transform& panel, const std::string& name,
                         std::vector<engine::Ref<engine::ui::Text>>& quantities,
                         const std::string& caption, std::function<void()> onTake,
                         bool noAdsBadge) {
    using L = UiLayout;
    engine::GameObject* half = L::Panel(panel, name, {0, -60}, {860, 900});
    engine::Transform& t = half->transform();
    L::Picture(t, "CoinIcon", "Sprites/UI/coin", {-110, 300}, {130, 130});
    quantities.emplace_back(L::Label(t, "C", "0", {80, 300}, {260, 110}, 80));
    const std::pair<const char*, const char*> boosters[] = {
        {"H", "BoosterHint"},        {"F", "BoosterFreeze"},     {"T", "booster_thunder"},
        {"E", "booster_extra_time"}, {"R", "BoosterTileReturn"}, {"B", "BoosterExtraBox"}};
    for (int i = 0; i < 6; ++i) {
        const float x = -270 + (i % 3) * 270.0f;
        const float y = i < 3 ? 110 : -70;
        L::Picture(t, std::string(boosters[i].second) + "Icon",
                   std::string("Sprites/UI/") + boosters[i].second, {x - 30, y}, {120, 120});
        quantities.emplace_back(
            L::Label(t, boosters[i].first, "0", {x + 65, y - 35}, {100, 60}, 44));
    }
    if (noAdsBadge) L::Picture(t, "NoAds", "Sprites/UI/NoAds", {0, -210}, {140, 140});
    L::Button(t, "ButtonTake", caption, {0, -360}, {420, 130}, std::move(onTake));
    return half;
}

}  // namespace

StateSpecialOffer* StateSpecialOffer::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateSpecialOffer>("StateSpecialOffer", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Background", {0, -40}, {960, 1360}, "Sprites/UI/popup_back");
    popup->titleDetail =
        L::Title(panel, {0, 560}, RemoveAdpartTitleDefault, [popup] { popup->OnCloseClicked(); });
    popup->coinPart = ShopCoinPart(panel, {0, 430});
    popup->RemoveAdpart = Half(
        panel, "RemoveAdpart", popup->RemoveAdpart_AllQuality, "Get",
        [popup] { popup->OnRemoveAdClicked(); }, true);
    popup->MicsPart = Half(
        panel, "MicsPart", popup->MicsPart_AllQuality, "Get",
        [popup] { popup->OnBeginnerClicked(); }, false);
    L::Picture(panel, "Clock", "Sprites/UI/clock", {-150, -600}, {70, 70});
    popup->TimeLeft = L::Label(panel, "TimeLeft", "", {30, -600}, {300, 70}, 44);
    return popup;
}
