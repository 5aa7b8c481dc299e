#include "game/shop/StateSpecialOffer.h"

#include <algorithm>

#include "engine/core/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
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
// The no-ads badge: small under the boosters, large in their place when there are none.
constexpr engine::Vec2 kBadgeUnderBoosters{0, -210}, kBadgeSmall{140, 140};
constexpr engine::Vec2 kBadgeAlone{0, -20}, kBadgeLarge{300, 300};

// Fills a half's counts and contents, and lists only what its package holds.
void Fill(const std::string& key, const std::vector<engine::Ref<engine::ui::Text>>& texts,
          const PackageSlots& slots, std::vector<OfferContentsConfig::RewardData>& rewards) {
    std::vector<engine::ui::Text*> raw;
    for (const auto& t : texts)
        if (t) raw.push_back(t.get());
    OfferContentsValueManager::SetTextValues(key, raw);
    rewards = OfferContentsValueManager::GetRewardData2(key).value_or(
        std::vector<OfferContentsConfig::RewardData>{});
    ShowHeldQuantities(slots, rewards);
}

void PlaceNoAdsBadge(engine::GameObject* badge, const PackageSlots& slots) {
    engine::RectTransform* rt = badge ? badge->rectTransform() : nullptr;
    if (!rt) return;
    const bool boosters =
        std::any_of(slots.boosters.begin(), slots.boosters.end(), [](const QuantitySlot& slot) {
            return slot.count && slot.count->gameObject().activeSelf();
        });
    rt->SetAnchoredPosition(boosters ? kBadgeUnderBoosters : kBadgeAlone);
    rt->SetSizeDelta(boosters ? kBadgeSmall : kBadgeLarge);
}

}  // namespace

void StateSpecialOffer::OnEnter(bool isAnim) {
    if (coinPart) coinPart->UpdateCoinText();
    TimeFromEventHelper::OnEventExecute(kAutoShowKey);
    OfferContentsRemoteConfigManager::FetchConfig();
    Fill("RemoveAdsOffer", RemoveAdpart_AllQuality, _removeAdpartSlots, _removeAdpart_Rewards);
    Fill("Beginner", MicsPart_AllQuality, _micsPartSlots, _micsPart_Rewards);
    PlaceNoAdsBadge(_noAdsBadge.get(), _removeAdpartSlots);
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

// One half of the popup: the coins and the six boosters its package may hold, named by their
// reward names so that the contents find them, and its take button.
// With `noAdsBadge` set it also takes the half's no-ads badge.
engine::GameObject* Half(engine::Transform& panel, const std::string& name,
                         std::vector<engine::Ref<engine::ui::Text>>& quantities,
                         PackageSlots& slots, const std::string& caption,
                         std::function<void()> onTake,
                         engine::Ref<engine::GameObject>* noAdsBadge) {
    using L = UiLayout;
    engine::GameObject* half = L::Panel(panel, name, {0, -60}, {860, 900});
    engine::Transform& t = half->transform();
    engine::ui::Image* coin = L::Picture(t, "CoinIcon", "Sprites/UI/coin", {-110, 300}, {130, 130});
    quantities.emplace_back(L::Label(t, "C", "0", {80, 300}, {260, 110}, 80));
    slots.coin.push_back(BuiltQuantitySlot(quantities.back().get(), &coin->gameObject()));
    const std::pair<const char*, const char*> boosters[] = {
        {"H", "BoosterHint"},        {"F", "BoosterFreeze"},     {"T", "booster_thunder"},
        {"E", "booster_extra_time"}, {"R", "BoosterTileReturn"}, {"B", "BoosterExtraBox"}};
    for (int i = 0; i < 6; ++i) {
        const float x = -270 + (i % 3) * 270.0f;
        const float y = i < 3 ? 110 : -70;
        engine::ui::Image* icon =
            L::Picture(t, std::string(boosters[i].second) + "Icon",
                       std::string("Sprites/UI/") + boosters[i].second, {x - 30, y}, {120, 120});
        quantities.emplace_back(
            L::Label(t, boosters[i].first, "0", {x + 65, y - 35}, {100, 60}, 44));
        slots.boosters.push_back(BuiltQuantitySlot(quantities.back().get(), &icon->gameObject()));
    }
    if (noAdsBadge)
        *noAdsBadge = &L::Picture(t, "NoAds", "Sprites/UI/NoAds", kBadgeUnderBoosters, kBadgeSmall)
                           ->gameObject();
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
        panel, "RemoveAdpart", popup->RemoveAdpart_AllQuality, popup->_removeAdpartSlots, "Get",
        [popup] { popup->OnRemoveAdClicked(); }, &popup->_noAdsBadge);
    popup->MicsPart = Half(
        panel, "MicsPart", popup->MicsPart_AllQuality, popup->_micsPartSlots, "Get",
        [popup] { popup->OnBeginnerClicked(); }, nullptr);
    L::Picture(panel, "Clock", "Sprites/UI/clock", {-150, -600}, {70, 70});
    popup->TimeLeft = L::Label(panel, "TimeLeft", "", {30, -600}, {300, 70}, 44);
    return popup;
}
