#include "game/screens/social/StateMailBox.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/analytics/BoosterTrackingHelper.h"
#include "game/core/data/GameData.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/shop/RewardGrant.h"
#include "game/social/screens/SocialMailManager.h"
#include "game/social/screens/SocialServiceSupportActions.h"

using EventTracking::ItemType;
using QVXGameEvent::DynamicReward::GameEventFloatingReward;
using QVXGameEvent::DynamicReward::RewardData;

std::optional<StateMailBox::Gift> StateMailBox::GiftOf(const std::string& item, int amount) {
    if (amount < 1) return std::nullopt;
    const std::string name = item == "coin" ? "C" : item;
    int cap = 0;
    if (name == "C")
        cap = kMaxGiftCoins;
    else if (name == "ETime" || name == "TTime")
        cap = kMaxGiftMinutes;
    else if (BoosterTypeExtensions::TryToConvertBoosterType(name))
        cap = kMaxGiftBoosters;
    else
        return std::nullopt;
    return Gift{name, std::min(amount, cap)};
}

void StateMailBox::OnEnter(bool /*isAnim*/) {
    GameState::OnEnter(false);
    SocialMailManager::ShowMail();
    removal_.Kill();
    if (donateListener_ < 0)
        donateListener_ = SocialMailManager::OnReceiveDonate().AddListener(
            this, [this](const std::string& item, int amount) { OnReceiveDonate(item, amount); });
}

void StateMailBox::OnExit(bool isAnim) {
    GameState::OnExit(isAnim);
    SocialMailManager::HideMail();
    // A gift claimed as the popup closes still flies in.
    removal_ = engine::Tweens::DelayedCall(this, 1.0f, [this] {
                   SocialMailManager::OnReceiveDonate().RemoveListener(donateListener_);
                   donateListener_ = -1;
               }).Clock(engine::TweenClock::Real);
}

void StateMailBox::OnCloseClicked() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    SocialMailLayer::Hide();
}

void StateMailBox::OnClickRequest() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    SocialMailLayer::OnClickRequest();
    ShowTheTeamTab();
}

void StateMailBox::OnClickJoin() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
    SocialMailLayer::OnClickJoin();
    ShowTheTeamTab();
}

void StateMailBox::ShowTheTeamTab() {
    // The team layer shows only on a page in view: home moves to its Team tab, as the team
    // invitation's Join does, so the player sees the team the press was about.
    SocialServiceSupportActions::OpenGuildAtHome(kOpenTeamDelay);
}

void StateMailBox::OnReceiveDonate(const std::string& item, int amount) {
    engine::Log::Info("OnReceiveDonate: ", item, ", ", amount);
    const std::optional<Gift> gift = GiftOf(item, amount);
    if (!gift) {
        engine::Log::Info("StateMailBox - a gift of ", item,
                          " is not a reward of this game: ignored");
        return;
    }
    const std::vector<RewardData> rewards{RewardData(gift->name, gift->amount)};
    if (GameEventFloatingReward* burst = GameEventFloatingReward::Instance())
        burst->PlayAnimation(nullptr, rewards, RewardEffectPosition, false, 1, true, true);
    else
        GrantRewardLine(gift->name, gift->amount, "TeamDonate");
    ItemType type = ItemType::Coin;
    bool timed = false;
    if (gift->name == "ETime") {
        type = ItemType::ExtraTime;
        timed = true;
    } else if (gift->name == "TTime") {
        type = ItemType::Thunder;
        timed = true;
    } else if (auto booster = BoosterTypeExtensions::TryToConvertBoosterType(gift->name)) {
        type = BoosterTypeExtensions::ToEventTrackingItemType(*booster);
    }
    EventTracking::BoosterTrackingHelper::TrackClaim(EventTracking::ItemIDSource::TeamDonate, type,
                                                     gift->amount, GameData::GetCurrentLevel() + 1,
                                                     timed);
}

StateMailBox* StateMailBox::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateMailBox>("StateMailBox", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    auto bind = [popup](void (StateMailBox::*handler)()) {
        return [popup, handler] { (popup->*handler)(); };
    };
    L::Panel(panel, "Board", {0, -40}, {940, 1300}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 580}, "Mailbox", bind(&StateMailBox::OnCloseClicked));
    L::Picture(panel, "Icon", "Sprites/UI/Mail", {0, 300}, {220, 220});
    L::Label(panel, "Text", "Gifts from your team arrive here.", {0, 80}, {820, 120}, 44);
    L::Button(panel, "ButtonRequest", "Ask team", {-210, -420}, {380, 130},
              bind(&StateMailBox::OnClickRequest));
    L::Button(panel, "ButtonJoin", "Join a team", {210, -420}, {380, 130},
              bind(&StateMailBox::OnClickJoin));
    return popup;
}
