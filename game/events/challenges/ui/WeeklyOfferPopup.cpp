/*
 * Builds the offer popup and its home and shop buttons in code, and runs them once they are on
 * screen. The popup's builder copies the default reward lines into the component and creates one
 * view per line. OnEnter then fills those views by index, and a tap on the take button closes the
 * popup and passes the lines to the claim-all screen. Both small buttons carry a countdown: the
 * home one follows the enter-home and play-game notifications, the shop one follows its own enable
 * and disable.
 */
#include "game/events/challenges/ui/WeeklyOfferPopup.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "game/core/ui/SafeAreaPanel.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/WeeklyCheckPointMono.h"
#include "game/events/challenges/ui/ChallengeTemplateParts.h"
#include "game/events/challenges/ui/Yorp_WC_OfferPopupHelper.h"
#include "game/events/framework/GameEventPrefs.h"
#include "game/events/framework/ui/GameEventTemplates.h"

namespace QVXGameEvent::WeeklyChallenge {
namespace {

using ChallengeTemplates::kMiddle;
using ChallengeTemplates::PlacedLabel;
namespace Prefs = GameEventPrefsExtensions;

// What the offer holds: coins and one of each of three boosters' pairs.
const std::vector<DynamicReward::RewardData>& DefaultOffer() {
    // Built once, on the first call, and shared from then on. BuildPopup copies it, so changing
    // one popup's offerReward leaves this list alone.
    static const std::vector<DynamicReward::RewardData> offer{
        {"C", 500}, {"H", 2}, {"F", 2}, {"T", 2}};
    return offer;
}

// Measured from centre to centre: slots 170 wide leave a space of 20 between neighbours.
constexpr float kItemGap = 190;

// The lines of the offer in a row, each an icon over its count.
void BuildOfferItems(engine::Transform& parent, OfferPopup& popup) {
    const auto& lines = popup.offerReward;
    // Centres the row on the panel. Four lines start at -190 * 3 / 2 = -285 and go on at -95, 95
    // and 285. The size becomes a float before 1 is taken off, so an empty list gives no unsigned
    // wrap, and the loop then adds nothing.
    const float first = -kItemGap * (static_cast<float>(lines.size()) - 1) / 2;
    for (size_t i = 0; i < lines.size(); ++i) {
        engine::GameObject* slot =
            UiLayout::Create("RewardItem", parent, kMiddle,
                             {first + kItemGap * static_cast<float>(i), -40}, {170, 190});
        UiLayout::Picture(*slot, "Sprites/UI/daily_cell");
        auto* item = slot->AddComponent<AssignableRewardItem>();
        DynamicReward::GameEventTemplates::UseFrameworkFolders(*item);
        engine::GameObject* icon =
            UiLayout::Create("Icon", slot->transform(), kMiddle, {0, 20}, {110, 110});
        item->imageIcon = UiLayout::Picture(*icon, "Sprites/UI/coin");
        item->imageIcon->preserveAspect = true;
        item->textQuantity =
            PlacedLabel(slot->transform(), "Quantity", "", 36, {0, -62}, {160, 50});
        // Views are appended in the order of the lines, because OnEnter pairs rewardItems[i] with
        // offerReward[i].
        popup.rewardItems.emplace_back(item);
    }
}

void BuildPopup(engine::GameObject& root, int theme) {
    UiLayout::Stretch(*root.rectTransform());
    auto* popup = root.AddComponent<OfferPopup>();
    // Must come before BuildOfferItems, which reads the number of lines from the popup to decide
    // how many views to create.
    popup->offerReward = DefaultOffer();
    // The content sits in the safe area; the frame behind it darkens the whole screen.
    engine::GameObject* safe = UiLayout::Create("SafeArea", root.transform(), kMiddle, {}, {});
    UiLayout::Stretch(*safe->rectTransform());
    auto* fitter = safe->AddComponent<SafeAreaPanel>();
    // The helper on the root gets the fitter, so it can reach the safe area although that sits on
    // a child.
    root.AddComponent<Yorp_WC_OfferPopupHelper>()->safeAreaPanel = fitter;

    engine::GameObject* panel =
        ChallengeTemplates::TitledPanel(safe->transform(), "WEEKLY OFFER", {0, 0}, {900, 900});
    root.AddComponent<ClosePopupHelper>()->closeButton =
        ChallengeTemplates::CloseButton(panel->transform());

    engine::GameObject* timerBack =
        UiLayout::Create("Timer", panel->transform(), {0.5f, 1}, {0, -200}, {420, 56});
    UiLayout::Picture(*timerBack, "Sprites/UI/coin_bar");
    auto* timer = timerBack->AddComponent<ChallengeTimer>();
    timer->textTimeLeft =
        PlacedLabel(timerBack->transform(), "TextTimeLeft", "", 32, {}, {400, 50});
    BuildOfferItems(panel->transform(), *popup);

    engine::GameObject* take =
        UiLayout::Create("ButtonTake", panel->transform(), {0.5f, 0}, {0, 130}, {420, 140});
    UiLayout::Picture(*take, "Sprites/UI/ButtonGreen", true);
    PlacedLabel(take->transform(), "Text", "TAKE", 52, {}, {400, 120});
    // Only the reference is stored here. The tap listener is added in OnEnter, on the popup's
    // first entry.
    popup->takeOfferButton = take->AddComponent<engine::ui::Button>();
    (void)theme;
}

// A round button with a gift and the time left under it.
void BuildHomeButton(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({150, 150});
    UiLayout::Picture(root, "Sprites/UI/round_back", true);
    auto* offer = root.AddComponent<OfferButton>();
    // The button component sits on the root itself, so the whole round picture is the part to tap,
    // unlike the shop card with its separate OPEN button.
    offer->button = root.AddComponent<engine::ui::Button>();
    engine::GameObject* gift =
        UiLayout::Create("Gift", root.transform(), kMiddle, {0, 10}, {110, 110});
    UiLayout::Picture(*gift, "Sprites/Tournament/gift_box")->preserveAspect = true;
    engine::GameObject* timerBack =
        UiLayout::Create("Timer", root.transform(), kMiddle, {0, -66}, {170, 40});
    UiLayout::Picture(*timerBack, "Sprites/UI/coin_bar");
    // The countdown is not started here. OfferButton starts it when the home screen is entered.
    offer->timer = timerBack->AddComponent<ChallengeTimer>();
    offer->timer->textTimeLeft =
        PlacedLabel(timerBack->transform(), "TextTimeLeft", "", 24, {}, {160, 36});
    (void)theme;
}

// A card for the shop's list: the offer's name and time left, and a button that opens it.
void BuildShopButton(engine::GameObject& root, int theme) {
    root.rectTransform()->SetSizeDelta({880, 200});
    UiLayout::Picture(root, "Sprites/UI/Panel");
    auto* shop = root.AddComponent<ShopButton>();
    engine::GameObject* gift =
        UiLayout::Create("Gift", root.transform(), {0, 0.5f}, {110, 0}, {150, 150});
    UiLayout::Picture(*gift, "Sprites/Tournament/gift_box")->preserveAspect = true;
    // Dark on the light card, as the shop's own cards write their names.
    PlacedLabel(root.transform(), "Title", "WEEKLY OFFER", 44, {-60, 40}, {420, 60})->color = {
        0.16f, 0.13f, 0.3f, 1};
    engine::GameObject* timerBack =
        UiLayout::Create("Timer", root.transform(), kMiddle, {-60, -40}, {360, 50});
    UiLayout::Picture(*timerBack, "Sprites/UI/coin_bar");
    shop->timer = timerBack->AddComponent<ChallengeTimer>();
    shop->timer->textTimeLeft =
        PlacedLabel(timerBack->transform(), "TextTimeLeft", "", 30, {}, {340, 44});
    engine::GameObject* open =
        UiLayout::Create("ButtonOpen", root.transform(), {1, 0.5f}, {-150, 0}, {240, 110});
    UiLayout::Picture(*open, "Sprites/UI/ButtonGreen", true);
    PlacedLabel(open->transform(), "Text", "OPEN", 44, {}, {220, 90});
    // The tap target is the green child, not the card around it.
    shop->button = open->AddComponent<engine::ui::Button>();
    (void)theme;
}

}  // namespace

void OfferPopup::RegisterTemplates(const std::string& popupPath, const std::string& homeButtonPath,
                                   const std::string& shopButtonPath, int theme) {
    using engine::Prefab;
    using engine::Resources;
    // The three builders are independent: each captures its own copy of the theme number and is
    // filed under its own path, so the buttons can be created without the popup.
    Resources::RegisterPrefab(
        popupPath,
        Prefab(
            kName, [theme](engine::GameObject& root) { BuildPopup(root, theme); }, true));
    Resources::RegisterPrefab(
        homeButtonPath,
        Prefab(
            "OfferButton", [theme](engine::GameObject& root) { BuildHomeButton(root, theme); },
            true));
    Resources::RegisterPrefab(
        shopButtonPath,
        Prefab(
            "ShopButton", [theme](engine::GameObject& root) { BuildShopButton(root, theme); },
            true));
}

void OfferPopup::OnEnter() {
    Challenge::PopupManagerBase* manager = Manager();
    if (controlBanner && manager) manager->SetEnableBannerAds(false);
    // Seeing the offer restarts both of its auto-show gates: the won-level count and the day.
    if (GameEventPrefs* prefs = manager ? manager->Prefs() : nullptr)
        Prefs::DeleteKey(*prefs, ConfigData::GetCountLevelToShowWeeklyOfferKey());
    // Runs even when there is no manager, while the level-count key is deleted only if the manager
    // has prefs to delete it from.
    TimeFromEventHelper::OnEventExecute(ConfigData::GetAutoShowWeeklyOfferKey());
    // Stops at the shorter of the two lists, so a line without a view, or a view without a line,
    // is passed over.
    for (size_t i = 0; i < rewardItems.size() && i < offerReward.size(); ++i)
        if (rewardItems[i]) rewardItems[i]->InitUI(offerReward[i]);
    // The popup can be entered many times, and without this flag every entry would add one more
    // listener, so a single tap would grant the offer several times. If the button is missing the
    // flag stays false and a later entry can still wire it.
    if (!_wired && takeOfferButton) {
        _wired = true;
        takeOfferButton->onClick.AddListener(this, [this] { OnTakeOffer(); });
    }
    OnShowEvent.Invoke();
}

void OfferPopup::OnExit() {
    Challenge::PopupManagerBase* manager = Manager();
    if (controlBanner && manager) manager->SetEnableBannerAds(true);
    OnHideEvent.Invoke();
}

void OfferPopup::OnTakeOffer() {
    // The lines are copied before Close, so the grant doesn't depend on what closing does to the
    // popup's own list.
    const std::vector<DynamicReward::RewardData> rewards = offerReward;
    Close();
    ActionDelegate::ShowClaimAllReward(rewards, "", nullptr);
}

// Enabling only subscribes; the countdown waits for the enter-home notification. Without a timer
// nothing is subscribed and both ids stay at -1. The handlers test the timer again because it may
// be gone by the time they are called.
void OfferButton::OnEnable() {
    if (!timer) return;
    _enterHome = Notifications::OnEnterHome().AddListener(this, [this] {
        if (timer) timer->StartUpdate();
    });
    _playGame = Notifications::OnPlayGame().AddListener(this, [this] {
        if (timer) timer->StopUpdate();
    });
}

void OfferButton::OnDisable() {
    // An id of -1 means no subscription. Putting both back to -1 below keeps a second disable from
    // removing a listener that is no longer this button's.
    if (_enterHome >= 0) Notifications::OnEnterHome().RemoveListener(_enterHome);
    if (_playGame >= 0) Notifications::OnPlayGame().RemoveListener(_playGame);
    _enterHome = _playGame = -1;
}

// Needs no notifications, as being enabled is what starts this countdown, and OnDisable is its
// counterpart that stops it.
void ShopButton::OnEnable() {
    if (timer) timer->StartUpdate();
}

void ShopButton::OnDisable() {
    if (timer) timer->StopUpdate();
}

}  // namespace QVXGameEvent::WeeklyChallenge
