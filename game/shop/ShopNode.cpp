#include "game/shop/ShopNode.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/GameData.h"
#include "game/core/data/GameDataEvents.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/events/challenges/ui/WeeklyChallengeTemplates.h"
#include "game/events/framework/GameEvent.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/shop/EventOfferEntryPoints.h"
#include "game/shop/RewardGrant.h"
#include "game/shop/SpecialOfferController.h"
#include "game/shop/StateShop.h"
#include "game/social/screens/SocialAccountData.h"

using engine::Log;
using engine::PlayerPrefs;
using OfferContentsConfig::OfferContentsRemoteConfigManager;
using OfferContentsConfig::OfferContentsValueManager;
using OfferContentsConfig::PackageLocation;

namespace {

// The list's top and, while the more-offers button shows, its bottom, in units from the node's
// centre; without the button it ends kListGap above whatever lies below it.
constexpr float kListTop = 580;
constexpr float kListBottomOverButton = -420;
constexpr float kListGap = 20;

struct Slot {
    engine::Ref<ShopNode> node;
};
Slot& S() { return engine::PerEngine<Slot>(); }

std::string Clock(engine::TimeSpan t) {
    char text[32];
    const int64_t seconds = std::max<int64_t>(0, t.Ticks() / engine::TimeSpan::TicksPerSecond);
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

// Six hours after the last free coins (or never taken). Unlike the shared hours gate, a stamp
// made this very frame does not count as "ready": the frame clock has not moved since.
bool FreeCoinsReady() {
    if (!PlayerPrefs::HasKey(ShopNode::FREE_COIN_KEY)) return true;
    return TimeFromEventHelper::TimeFromEvent(ShopNode::FREE_COIN_KEY).TotalHours() >=
           ShopNode::FREE_COIN_IN_HOURS;
}

// A new calendar day since the last video reward starts the day's count again.
void ResetVideoCountOnNewDay() {
    if (TimeFromEventHelper::MeetConditionToExecuteNextEvent(ShopNode::VIDEO_COIN_KEY))
        PlayerPrefs::DeleteKey(ShopNode::VIDEO_COIN_COUNT);
}

int VideosRewardedToday() { return PlayerPrefs::GetInt(ShopNode::VIDEO_COIN_COUNT, 0); }

void SetActive(engine::Behaviour* card, bool on) {
    if (card) card->gameObject().SetActive(on);
}
void ToFront(engine::Behaviour* card) {
    if (card) card->transform().SetAsFirstSibling();
}

// A special card shows while the offer exists, the home screen shows its button, and the offer
// holds that card's package.
bool SpecialOfferShows(bool removeAd) {
    return SpecialOfferController::CanShowSpecial() &&
           SpecialOfferController::IsHomeButtonActive() &&
           SpecialOfferController::ShouldShowRemoveAd() == removeAd;
}

engine::ui::Text* Label(engine::Transform& parent, const std::string& name, const std::string& text,
                        engine::Vec2 position, engine::Vec2 size, int fontSize) {
    return UiLayout::Label(parent, name, text, position, size, fontSize);
}

// Dark ink for the light cards.
engine::ui::Text* CardLabel(engine::Transform& parent, const std::string& name,
                            const std::string& text, engine::Vec2 position, engine::Vec2 size,
                            int fontSize) {
    engine::ui::Text* label = Label(parent, name, text, position, size, fontSize);
    label->color = {0.23f, 0.18f, 0.42f, 1};
    return label;
}

}  // namespace

// ---- Cards ----

void ShopBundle::UpdateUI(const std::string& key) {
    std::vector<engine::ui::Text*> texts;
    const std::pair<engine::Ref<engine::ui::Text>*, const char*> named[] = {
        {&Coin, "C"},      {&Hint, "H"},       {&Freeze, "F"},  {&Thunder, "T"},
        {&ExtraTime, "E"}, {&TileReturn, "R"}, {&ExtraBox, "B"}};
    for (auto& [text, name] : named) {
        if (!*text) continue;
        (*text)->gameObject().SetName(name);
        texts.push_back(text->get());
    }
    OfferContentsValueManager::SetTextValues(key, texts);
    _rewards = OfferContentsValueManager::GetRewardData2(key).value_or(
        std::vector<OfferContentsConfig::RewardData>{});
    ShowHeldQuantities(_slots, _rewards);
}

void ShopBundle::PlayClaimAnimation(engine::Transform* rootCanvas) {
    if (_rewards.empty()) return;
    FlyAndGrantRewards(transform(), RewardEffectPosition, rootCanvas, _rewards);
}

void ShopPack::UpdateUI(const std::string& key) {
    if (Coin) {
        Coin->gameObject().SetName("C");
        OfferContentsValueManager::SetTextValues(key, {Coin.get()});
    }
    _rewards = OfferContentsValueManager::GetRewardData2(key).value_or(
        std::vector<OfferContentsConfig::RewardData>{});
    packType = key == "VideoAds" ? 2 : key == "FreePack" ? 1 : 0;
}

void ShopPack::PlayClaimAnimation(engine::Transform* rootCanvas) {
    if (_rewards.empty()) return;
    FlyAndGrantRewards(transform(), RewardEffectPosition, rootCanvas, _rewards);
    using EventTracking::BoosterTrackingHelper;
    using EventTracking::ItemIDSource;
    using EventTracking::ItemType;
    const int level = GameData::GetCurrentLevel() + 1;
    if (packType == 1)
        BoosterTrackingHelper::TrackClaim(ItemIDSource::ShopFreeCoin, ItemType::Coin,
                                          OfferContentsConfig::Constant::FREE_COIN, level, false);
    else if (packType == 2)
        BoosterTrackingHelper::TrackClaim(ItemIDSource::ShopRvCoin, ItemType::Coin,
                                          OfferContentsConfig::Constant::SHOP_GET_FREE_COIN(),
                                          level, false);
}

// ---- The node ----

ShopNode* ShopNode::instance() { return S().node.get(); }

void ShopNode::Awake() {
    S().node = this;
    coinListener_ = StateShop::OnUpdateCoin().AddListener(this, [this] { UpdateCoinValue(); });
}

void ShopNode::OnDestroy() { StateShop::OnUpdateCoin().RemoveListener(coinListener_); }

void ShopNode::Update() {
    if (!_canvas || !_canvas->enabled()) return;
    FitList();
    const int before = static_cast<int>(_stateShopDeltaTime);
    _stateShopDeltaTime += engine::Time::deltaTime();
    if (static_cast<int>(_stateShopDeltaTime) != before) UpdateUIShopPerSecond();
}

void ShopNode::OnEnter(engine::ui::Canvas* canvas, engine::Transform* parent, bool) {
    _canvas = canvas;
    if (parent) {
        transform().SetParent(parent, false);
        if (auto* rt = gameObject().rectTransform()) {
            UiLayout::Stretch(*rt);
            rt->pivot = {0.5f, 0.5f};
        }
    }
    neededPushToServer = false;
    OfferContentsRemoteConfigManager::FetchConfig();
    const auto* audience = OfferContentsRemoteConfigManager::GetAudience();
    _currentAudience = audience ? std::optional(*audience) : std::nullopt;
    if (SpecialBeginnerTitle)
        SpecialBeginnerTitle->text = GameData::GetCurrentLevel() > 29 ? SpecialBeginnerTitleMaster
                                                                      : SpecialBeginnerTitleDefault;
    UpdateQuanlityText();
    if (EventOffer) EventOffer->InitUI();
    UpdateUIShopPerSecond();
    if (PackVideo) PackVideo->transform().SetSiblingIndex(9);
    if (ButtonMoreOffers) ButtonMoreOffers->gameObject().SetActive(true);
    UpdateCoinValue();
    ResetVideoCountOnNewDay();
    UpdateVideoCoinCount();
    if (Scroll) {
        Scroll->SetVerticalNormalizedPosition(1);
        Scroll->vertical = false;
    }
    InitUI(_currentAudience ? _currentAudience->Default : std::vector<std::string>{});
    if (ButtonMoreOffers) ButtonMoreOffers->gameObject().SetActive(true);
    FitList();
}

void ShopNode::OnExit(bool) {
    StateShop::UpdateCoinText(0);
    StateShop::OnShopClosed().Invoke();
    SpecialOfferController::AvailabilityChanged().Invoke();
    if (neededPushToServer) SocialAccountData::PushPlayerDataToServer();
    neededPushToServer = false;
}

void ShopNode::UpdateQuanlityText() {
    const std::pair<engine::Ref<ShopBundle>*, const char*> bundles[] = {
        {&SpecialBeginner, "Beginner"},
        {&SpecialNoAds, "RemoveAdsOffer"},
        {&Master, "Master"},
        {&Super, "Super"},
        {&Mega, "Mega"},
        {&Giant, "Giant"},
        {&Legend, "Legend"}};
    for (auto& [card, key] : bundles)
        if (*card) (*card)->UpdateUI(key);
    const std::pair<engine::Ref<ShopPack>*, const char*> packs[] = {
        {&Pack1, "Pack 1"}, {&Pack2, "Pack 2"}, {&Pack3, "Pack 3"},      {&Pack4, "Pack 4"},
        {&Pack5, "Pack 5"}, {&Pack6, "Pack 6"}, {&PackFree, "FreePack"}, {&PackVideo, "VideoAds"}};
    for (auto& [card, key] : packs)
        if (*card) (*card)->UpdateUI(key);
}

void ShopNode::InitUI(const std::vector<std::string>& configNames) {
    if (PackParent)
        for (int i = 0; i < PackParent->childCount(); ++i)
            PackParent->GetChild(i)->gameObject().SetActive(false);
    auto show = [](engine::Behaviour* card) {
        SetActive(card, true);
        ToFront(card);
    };
    // The free pack first, then the video pack: the video pack ends just before it.
    auto freeAndVideo = [this] {
        ToFront(PackFree.get());
        ToFront(PackVideo.get());
    };
    ShopBundle* bundles[] = {Master.get(), Super.get(), Mega.get(), Giant.get(), Legend.get()};
    const char* bundleKeys[] = {"Master", "Super", "Mega", "Giant", "Legend"};
    ShopPack* packs[] = {Pack1.get(), Pack2.get(), Pack3.get(),
                         Pack4.get(), Pack5.get(), Pack6.get()};
    for (auto it = configNames.rbegin(); it != configNames.rend(); ++it) {
        const std::string key = PackageLocation::GetPackageName(*it);
        Log::Info("inGamePackageName: ", key, ", packageName: ", *it);
        if (key == "RemoveAdsOffer") {
            if (SpecialOfferShows(true)) show(SpecialNoAds.get());
        } else if (key == "Beginner") {
            if (SpecialOfferShows(false)) show(SpecialBeginner.get());
        } else if (key == "RemoveAds") {
            if (GameData::IsRemovedAds())
                SetActive(NoAd.get(), false);
            else
                show(NoAd.get());
        } else if (key == "FreePack") {
            SetActive(PackFree.get(), true);
            freeAndVideo();
        } else if (key == "VideoAds") {
            SetActive(PackVideo.get(), true);
            freeAndVideo();
        } else if (key.starts_with("Pack ")) {
            const int index = key.back() - '0';
            if (index >= 1 && index <= 6) show(packs[index - 1]);
        } else if (key == "EventOffer") {
            if (EventOffer && EventOffer->isActive()) show(EventOffer.get());
        } else if (key == "WeeklyChallenge") {
            if (WeeklyChallengePack) {
                show(WeeklyChallengePack.get());
                WeeklyChallengePack->OnShow();
            }
        } else {
            for (int i = 0; i < 5; ++i)
                if (key == bundleKeys[i]) show(bundles[i]);
        }
    }
    SetActiveForFreeCoinAndVideoCoinPack();
}

void ShopNode::SetActiveForFreeCoinAndVideoCoinPack() {
    if (!PackFree || !PackVideo) return;
    if (PackFree->gameObject().activeSelf() && PackVideo->gameObject().activeSelf()) return;
    if (FreeCoinsReady()) {
        SetActive(PackVideo.get(), false);
        SetActive(PackFree.get(), true);
        return;
    }
    ResetVideoCountOnNewDay();
    const bool videosLeft =
        VideosRewardedToday() < OfferContentsConfig::Constant::VIDEO_COIN_PER_DAY;
    SetActive(PackVideo.get(), videosLeft);
    SetActive(PackFree.get(), !videosLeft);
}

void ShopNode::UpdateUIShopPerSecond() {
    if (EventOffer) EventOffer->UpdateTimeLeft();
    const std::string specialTimeLeft = SpecialOfferController::I()->TimeLeftText();
    for (auto& text : TimeLefts)
        if (text) text->text = specialTimeLeft;
    if (VideoReward) VideoReward->SetInteractable(AdsManager::IsRewardAvailable());
    if (FreeCoinsReady()) {
        if (FreeReward) FreeReward->SetInteractable(true);
        if (FreeCoinTimeText) FreeCoinTimeText->text = "Get";
        if (PackFree && !PackFree->gameObject().activeSelf())
            SetActiveForFreeCoinAndVideoCoinPack();
    } else {
        if (FreeReward) FreeReward->SetInteractable(false);
        const engine::TimeSpan left = engine::TimeSpan::FromHours(FREE_COIN_IN_HOURS) -
                                      TimeFromEventHelper::TimeFromEvent(FREE_COIN_KEY);
        if (FreeCoinTimeText) FreeCoinTimeText->text = Clock(left);
    }
    ResetVideoCountOnNewDay();
    const bool videosLeft =
        VideosRewardedToday() < OfferContentsConfig::Constant::VIDEO_COIN_PER_DAY;
    if (VideoCoinCount) VideoCoinCount->gameObject().SetActive(videosLeft);
    if (VideoImage) VideoImage->gameObject().SetActive(videosLeft);
    if (VideoTimeText) VideoTimeText->gameObject().SetActive(!videosLeft);
    if (!videosLeft) {
        if (VideoReward) VideoReward->SetInteractable(false);
        if (VideoTimeText)
            VideoTimeText->text = Clock(TimeFromEventHelper::TimeToNewDay(VIDEO_COIN_KEY));
    }
    UpdateVideoCoinCount();
}

void ShopNode::UpdateVideoCoinCount() {
    if (VideoCoinCount)
        VideoCoinCount->text = std::to_string(OfferContentsConfig::Constant::VIDEO_COIN_PER_DAY -
                                              VideosRewardedToday());
}

void ShopNode::FitList() {
    auto* node = gameObject().rectTransform();
    auto* view = Scroll ? Scroll->gameObject().rectTransform() : nullptr;
    if (!node || !view) return;
    const engine::Rect area = node->rect();
    const float centre = area.y + area.height / 2;
    float bottom = kListBottomOverButton;
    if (!ButtonMoreOffers || !ButtonMoreOffers->gameObject().activeSelf()) {
        bottom = area.y - centre + kListGap;
        if (ListFloor && ListFloor->gameObject().activeInHierarchy()) {
            engine::Vec3 corners[4];
            ListFloor->GetWorldCorners(corners);
            const float floorTop = node->InverseTransformPoint(corners[1]).y - centre;
            bottom = std::max(bottom, floorTop + kListGap);
        }
    }
    const engine::Vec2 size{view->sizeDelta.x, kListTop - bottom};
    const engine::Vec2 position{0, (kListTop + bottom) / 2};
    // Set only on a change, so that a still frame leaves the layout alone.
    if (view->sizeDelta != size) view->SetSizeDelta(size);
    if (view->anchoredPosition != position) view->SetAnchoredPosition(position);
}

void ShopNode::OnMoreClicked() {
    if (NoAd) {
        const bool specialShown = SpecialNoAds && SpecialNoAds->gameObject().activeInHierarchy();
        NoAd->gameObject().SetActive(!GameData::IsRemovedAds() && !specialShown);
    }
    if (ButtonMoreOffers) ButtonMoreOffers->gameObject().SetActive(false);
    FitList();
    if (Scroll) Scroll->vertical = true;
    InitUI(_currentAudience ? _currentAudience->More : std::vector<std::string>{});
}

void ShopNode::OnFreeClicked() {
    if (PackFree) PackFree->PlayClaimAnimation(RootCanvas());
    UpdateCoinValue();
    neededPushToServer = true;
    TimeFromEventHelper::OnEventExecute(FREE_COIN_KEY);
    SetActiveForFreeCoinAndVideoCoinPack();
}

void ShopNode::OnVideoClicked() {
    auto watched = engine::Bound(this, [this](bool success) {
        if (!success) return;
        if (PackVideo) PackVideo->PlayClaimAnimation(RootCanvas());
        UpdateCoinValue();
        neededPushToServer = true;
        TimeFromEventHelper::OnEventExecute(VIDEO_COIN_KEY);
        PlayerPrefs::SetInt(VIDEO_COIN_COUNT, VideosRewardedToday() + 1);
        SetActiveForFreeCoinAndVideoCoinPack();
        UpdateVideoCoinCount();
    });
    AdsManager::ShowRewardVideo(watched, "FreeCoinShop");
}

void ShopNode::ClaimBundle(ShopBundle* card) {
    if (card) card->PlayClaimAnimation(RootCanvas());
    UpdateCoinValue();
    neededPushToServer = true;
}

void ShopNode::OnBundleClicked(const std::string& key) {
    if (key == "Beginner") {
        PlayerPrefs::SetInt(BEGINNER_KEY, 1);
        ClaimBundle(SpecialBeginner.get());
        engine::Tweens::DelayedCall(this, 0.5f, [this] { AfterSpecialPackTaken(); });
        SpecialOfferController::ResetSepecialOffer();
    } else if (key == "RemoveAds" || key == "RemoveAdsOffer") {
        AdsManager::GrantRemoveAds();
        SpecialOfferController::ResetSepecialOffer();
        ClaimBundle(key == "RemoveAds" ? NoAd.get() : SpecialNoAds.get());
        engine::Tweens::DelayedCall(this, 0.5f, [this] { AfterSpecialPackTaken(); });
    } else {
        ShopBundle* cards[] = {Master.get(), Super.get(), Mega.get(), Giant.get(), Legend.get()};
        const char* keys[] = {"Master", "Super", "Mega", "Giant", "Legend"};
        for (int i = 0; i < 5; ++i)
            if (key == keys[i]) ClaimBundle(cards[i]);
    }
}

void ShopNode::OnPackClicked(int index) {
    ShopPack* packs[] = {Pack1.get(), Pack2.get(), Pack3.get(),
                         Pack4.get(), Pack5.get(), Pack6.get()};
    if (index < 1 || index > 6) {
        Log::Error("ShopNode - no coin pack ", index);
        return;
    }
    if (packs[index - 1]) packs[index - 1]->PlayClaimAnimation(RootCanvas());
    UpdateCoinValue();
    neededPushToServer = true;
}

void ShopNode::AfterSpecialPackTaken() {
    if (PlayerPrefs::GetInt(BEGINNER_KEY, 0) == 1) {
        SetActive(SpecialBeginner.get(), false);
        SetActive(Super.get(), true);
    }
    if (GameData::IsRemovedAds()) {
        SetActive(SpecialNoAds.get(), false);
        SetActive(NoAd.get(), false);
        if (SpecialBeginner && !SpecialBeginner->gameObject().activeSelf())
            SetActive(Super.get(), true);
    }
}

void ShopNode::OnClickRemoveAdShop() {
    TrackingManager::TrackEvent("clickButton", {{"name", std::string("removeAdShop")}});
}
void ShopNode::OnClickRemoveAdSpecialShop() {
    TrackingManager::TrackEvent("clickButton", {{"name", std::string("removeAdSpecialShop")}});
}

void ShopNode::UpdateCoinValue() {
    if (CoinValue) CoinValue->text = std::to_string(GameData::GetGem());
}

engine::Transform* ShopNode::RootCanvas() {
    if (_canvas)
        if (auto* root = _canvas->rootCanvas()) return &root->transform();
    return nullptr;
}

// ---- Layout ----

namespace {

constexpr float kCardWidth = 880;

engine::GameObject* Card(engine::Transform& parent, const std::string& name, float height) {
    engine::GameObject* go =
        UiLayout::Create(name, parent, {0.5f, 1}, {0, 0}, {kCardWidth, height});
    UiLayout::Picture(*go, "Sprites/UI/Panel");
    return go;
}

engine::ui::Button* TakeButton(engine::Transform& card, const std::string& caption,
                               std::function<void()> onClick) {
    return UiLayout::Button(card, "ButtonTake", caption, {310, 20}, {200, 96}, std::move(onClick));
}

ShopBundle* Bundle(engine::Transform& parent, ShopNode* node, const std::string& name,
                   const std::string& title, const std::string& key) {
    engine::GameObject* go = Card(parent, name, 260);
    auto* card = go->AddComponent<ShopBundle>();
    engine::Transform& t = go->transform();
    card->Name = CardLabel(t, "Name", title, {-180, 90}, {480, 64}, 44);
    PackageSlots slots;
    engine::ui::Image* coin =
        UiLayout::Picture(t, "CoinIcon", "Sprites/UI/coin", {-360, 15}, {76, 76});
    card->Coin = CardLabel(t, "CoinValue", "0", {-230, 15}, {170, 70}, 48);
    slots.coin.push_back(BuiltQuantitySlot(card->Coin.get(), &coin->gameObject()));
    const std::pair<engine::Ref<engine::ui::Text>*, const char*> boosters[] = {
        {&card->Hint, "BoosterHint"},
        {&card->Freeze, "BoosterFreeze"},
        {&card->Thunder, "booster_thunder"},
        {&card->ExtraTime, "booster_extra_time"},
        {&card->TileReturn, "BoosterTileReturn"},
        {&card->ExtraBox, "BoosterExtraBox"}};
    float x = -370;
    for (auto& [text, sprite] : boosters) {
        engine::ui::Image* icon =
            UiLayout::Picture(t, std::string(sprite) + "Icon", std::string("Sprites/UI/") + sprite,
                              {x, -75}, {66, 66});
        *text = CardLabel(t, std::string(sprite) + "Count", "0", {x + 55, -75}, {60, 50}, 34);
        slots.boosters.push_back(BuiltQuantitySlot(text->get(), &icon->gameObject()));
        x += 120;
    }
    card->SetSlots(std::move(slots));
    TakeButton(t, "Get", [node, key] { node->OnBundleClicked(key); });
    return card;
}

ShopPack* Pack(engine::Transform& parent, const std::string& name, const std::string& caption,
               std::function<void()> onClick, engine::ui::Button** button) {
    engine::GameObject* go = Card(parent, name, 140);
    auto* card = go->AddComponent<ShopPack>();
    engine::Transform& t = go->transform();
    UiLayout::Picture(t, "CoinIcon", "Sprites/UI/coin", {-340, 0}, {90, 90});
    card->Coin = CardLabel(t, "CoinValue", "0", {-170, 0}, {220, 80}, 52);
    engine::ui::Button* take =
        UiLayout::Button(t, "ButtonTake", caption, {290, 0}, {240, 100}, std::move(onClick));
    if (button) *button = take;
    return card;
}

}  // namespace

ShopNode* ShopNode::Create(engine::Transform& parent) {
    engine::GameObject* root = UiLayout::Create("ShopNode", parent, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* rt = root->rectTransform();
    UiLayout::Stretch(*rt);
    auto* node = root->AddComponent<ShopNode>();

    // The list: a clipped viewport over a column that grows with its cards.
    engine::GameObject* view = UiLayout::Create("Scroll", root->transform(), {0.5f, 0.5f},
                                                {0, (kListTop + kListBottomOverButton) / 2},
                                                {900, kListTop - kListBottomOverButton});
    view->AddComponent<engine::ui::RectMask2D>();
    // The cards' pictures take no touches, so the view itself must: a drag on a card, or
    // between two, scrolls the list, not only one that starts on a Get button.
    UiLayout::HitArea(*view);
    node->Scroll = view->AddComponent<engine::ui::ScrollRect>();
    node->Scroll->horizontal = false;
    engine::GameObject* content =
        UiLayout::Create("PackParent", view->transform(), {0.5f, 1}, {0, 0}, {kCardWidth, 0});
    content->rectTransform()->pivot = {0.5f, 1};
    auto* column = content->AddComponent<engine::ui::VerticalLayoutGroup>();
    column->spacing = 12;
    // Cards keep their own sizes; the column only stacks them.
    column->childControlWidth = column->childControlHeight = false;
    column->childForceExpandWidth = column->childForceExpandHeight = false;
    column->childAlignment = engine::ui::TextAnchor::UpperCenter;
    auto* fit = content->AddComponent<engine::ui::ContentSizeFitter>();
    fit->verticalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    node->Scroll->content = content->rectTransform();
    node->PackParent = content->rectTransform();
    engine::Transform& list = content->transform();

    node->SpecialBeginner = Bundle(list, node, "SpecialBeginner", "BEGINNER PACK", "Beginner");
    node->SpecialBeginnerTitle = node->SpecialBeginner->Name;
    node->SpecialBeginnerTitleDefault = node->SpecialBeginner->Name->text;
    node->SpecialNoAds = Bundle(list, node, "SpecialNoAds", "NO ADS OFFER", "RemoveAdsOffer");
    // Both special cards count down the offer's window.
    for (ShopBundle* special : {node->SpecialBeginner.get(), node->SpecialNoAds.get()})
        node->TimeLefts.emplace_back(
            CardLabel(special->transform(), "TimeLeft", "", {250, 100}, {260, 50}, 34));
    // The season's card template sets the card's size when it loads.
    node->EventOffer = UiLayout::Create("EventOffer", list, {0.5f, 1}, {0, 0}, {kCardWidth, 0})
                           ->AddComponent<EventOfferInShopBundle>();
    node->WeeklyChallengePack =
        QVXGameEvent::WeeklyChallenge::WeeklyChallengeTemplates::AddOfferButton(
            list, QVXGameEvent::WeeklyChallenge::OfferButtonType::InShop, {0.5f, 1}, {0, 0},
            {kCardWidth, 200});
    node->Master = Bundle(list, node, "Master", "MASTER PACK", "Master");
    node->Super = Bundle(list, node, "Super", "SUPER PACK", "Super");
    node->Mega = Bundle(list, node, "Mega", "MEGA PACK", "Mega");
    node->Giant = Bundle(list, node, "Giant", "GIANT PACK", "Giant");
    node->Legend = Bundle(list, node, "Legend", "LEGEND PACK", "Legend");
    node->NoAd = Bundle(list, node, "NoAd", "REMOVE ADS", "RemoveAds");

    engine::ui::Button* freeButton = nullptr;
    node->PackFree = Pack(
        list, "PackFree", "Get", [node] { node->OnFreeClicked(); }, &freeButton);
    node->FreeReward = freeButton;
    node->FreeCoinTimeText = freeButton->gameObject().GetComponentInChildren<engine::ui::Text>();
    engine::ui::Button* videoButton = nullptr;
    node->PackVideo = Pack(
        list, "PackVideo", "", [node] { node->OnVideoClicked(); }, &videoButton);
    node->VideoReward = videoButton;
    engine::Transform& video = videoButton->transform();
    node->VideoImage =
        UiLayout::Picture(video, "VideoImage", "Sprites/UI/video", {-50, 0}, {70, 70});
    node->VideoCoinCount = Label(video, "VideoCoinCount", "10", {40, 0}, {100, 80}, 44);
    node->VideoTimeText = Label(video, "VideoTimeText", "", {0, 0}, {230, 80}, 36);
    for (int i = 1; i <= 6; ++i) {
        ShopPack* pack = Pack(
            list, "Pack" + std::to_string(i), "Get", [node, i] { node->OnPackClicked(i); },
            nullptr);
        engine::Ref<ShopPack>* slots[] = {&node->Pack1, &node->Pack2, &node->Pack3,
                                          &node->Pack4, &node->Pack5, &node->Pack6};
        *slots[i - 1] = pack;
    }
    node->ButtonMoreOffers =
        UiLayout::Button(root->transform(), "ButtonMoreOffers", "More offers", {0, -520},
                         {460, 110}, [node] { node->OnMoreClicked(); });
    return node;
}
