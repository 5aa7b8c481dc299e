/*
 * Builds the tournament window and a separate scene object with its logic, joins the two by event
 * channels, and runs the ranked rows, the reward claim and the gift box pop-up. Create makes the
 * widgets first, then the components that point at them, then the channel responses. On opening,
 * OnEnter asks the data manager for a refresh; the manager's channel leads to the leaderboard, and
 * showing that raises a channel that may start the claim. The has-joined pref decides between join
 * screen and rows. State, table and countdown text are shared objects held by several components
 * at once.
 */
#include "game/events/tournament/TournamentWindow.h"

#include <algorithm>

#include "engine/core/Bound.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/data/GameData.h"
#include "game/core/effects/Spin.h"
#include "game/core/state/GameStateBackground.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"

namespace Tournament {

namespace RectTransformExtensions {
// Whether the rectangles spanned by the two rectangles' world corners overlap.
bool WorldSpaceOverlaps(const engine::RectTransform& overlapping,
                        const engine::RectTransform& overlapped) {
    // Corners 0 and 2 are taken as opposite ones. Putting them through min and max gives an
    // ordered span even where a negative scale has swapped the sides.
    engine::Vec3 a[4], b[4];
    overlapping.GetWorldCorners(a);
    overlapped.GetWorldCorners(b);
    const auto span = [](const engine::Vec3* c, float engine::Vec3::*axis) {
        return std::pair(std::min(c[0].*axis, c[2].*axis), std::max(c[0].*axis, c[2].*axis));
    };
    const auto [ax0, ax1] = span(a, &engine::Vec3::x);
    const auto [ay0, ay1] = span(a, &engine::Vec3::y);
    const auto [bx0, bx1] = span(b, &engine::Vec3::x);
    const auto [by0, by1] = span(b, &engine::Vec3::y);
    // The comparisons are strict, so rectangles that merely touch do not overlap: spans 0 to 100
    // and 100 to 200 fail at 100 < 100. A row that is partly inside the viewport counts as
    // overlapping.
    return ax0 < bx1 && bx0 < ax1 && ay0 < by1 && by0 < ay1;
}
}  // namespace RectTransformExtensions

namespace {

using L = UiLayout;

void SetSprite(engine::ui::Image* image, const std::shared_ptr<engine::Sprite>& sprite) {
    if (!image) return;
    // A null sprite clears the path instead of leaving the old picture, which matters for rows
    // that are reused for another participant.
    image->sprite.path = sprite ? sprite->path : std::string();
}

void Show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// The distance from one row's centre to the next. MakeRow builds rows 100 high, so a gap of 10
// stays between them.
constexpr float kRowHeight = 110;

// The cast is unchecked, so this is only for components on UI objects, whose transform is a
// RectTransform.
engine::RectTransform& RectOf(engine::Component& c) {
    return static_cast<engine::RectTransform&>(c.transform());
}

// One row: background, medal or place, flag, name, score and the reward icon with its amount.
ParticipantDisplay* MakeRow(engine::Transform& parent, const std::string& name) {
    // The row starts with empty texts and default pictures, and ParticipantDisplay::Init must fill
    // it before it is shown. The scrolling rows and the two sticky ones share this builder, which
    // is why the same Init call suits all of them.
    engine::GameObject* row =
        L::Panel(parent, name, {0, 0}, {880, 100}, "Sprites/Tournament/row_normal");
    auto* display = row->AddComponent<ParticipantDisplay>();
    engine::Transform& t = row->transform();
    display->background = row->GetComponent<engine::ui::Image>();
    display->medalIcon = L::Picture(t, "Medal", "Sprites/Tournament/medal_1", {-370, 0}, {90, 90});
    display->placementText = L::Label(t, "Placement", "", {-370, 0}, {100, 80}, 44);
    display->flagImage = L::Picture(t, "Flag", "Sprites/Flags/OTH", {-270, 0}, {80, 54});
    display->nameText = L::Label(t, "Name", "", {-60, 0}, {300, 80}, 40);
    display->scoreText = L::Label(t, "Score", "", {170, 0}, {150, 80}, 40);
    engine::GameObject* icon = L::Panel(t, "Reward", {330, 0}, {90, 90});
    auto* reward = icon->AddComponent<RewardIconDisplay>();
    // A gift box opens the pop-up of its rewards; a single reward is not tappable (Init).
    auto* tap = icon->AddComponent<engine::ui::Button>();
    // The pop-up is looked up at the tap, not when the row is built: BuildWindow makes the sticky
    // rows before it adds the GiftMessage component.
    tap->onClick.AddListener(display, [display] {
        if (auto* message = engine::FindObjectOfType<GiftMessage>())
            message->ShowGiftBoxInfo(*display);
    });
    reward->iconImage = L::Picture(icon->transform(), "Icon", "Sprites/UI/coin", {0, 0}, {80, 80});
    reward->iconImage->raycastTarget = true;  // the icon is the gift box's button face
    reward->textAmount = L::Label(icon->transform(), "Amount", "", {0, -31}, {110, 34}, 30);
    reward->checkImage =
        L::Picture(icon->transform(), "Check", "Sprites/UI/booster_on", {26, 26}, {40, 40});
    display->rewardIconDisplay = reward;
    // Dark ink on the light rows.
    for (engine::ui::Text* text : {display->placementText.get(), display->nameText.get(),
                                   display->scoreText.get(), reward->textAmount.get()})
        text->color = engine::Color(0.24f, 0.15f, 0.14f, 1);
    return display;
}

// A gift box or a claimed reward fills the reward slot; a single reward's icon is smaller and
// lifted while its amount shows, so that the amount fits under it inside the row.
void PlaceRewardIcon(RewardIconDisplay& icon) {
    if (!icon.iconImage) return;
    // activeSelf is asked, not activeInHierarchy, because rows are laid out while the board above
    // them is still hidden; the hierarchy test would then report no amount for every row. Call
    // this after the amount has been switched on or off.
    const bool withAmount = icon.textAmount && icon.textAmount->gameObject().activeSelf();
    auto& rect = RectOf(*icon.iconImage);
    rect.SetAnchoredPosition(withAmount ? engine::Vec2{0, 17} : engine::Vec2{0, 0});
    rect.SetSizeDelta(withAmount ? engine::Vec2{60, 60} : engine::Vec2{80, 80});
}

}  // namespace

// --- reward icons and rows ---

void RewardIconDisplay::InitGraphic(const std::shared_ptr<engine::Sprite>& spriteDefault,
                                    const std::shared_ptr<engine::Sprite>& spriteAfterClaim,
                                    int amount) {
    SetSprite(iconImage.get(), spriteDefault);
    // Only kept here; SwitchToAfterReceiveReward puts it up later. A gift box passes its closed
    // and open pictures, while a single reward passes the same sprite twice and so keeps its icon
    // after the claim.
    _iconSpriteAfterClaim = spriteAfterClaim;
    if (textAmount) textAmount->text = prefixCharacter + std::to_string(amount);
}

// InitGraphic must have run before, or the sprite kept for this moment is still empty and the icon
// loses its picture. Hiding the amount also changes the layout, so the callers that own a row
// follow up with PlaceRewardIcon.
void RewardIconDisplay::SwitchToAfterReceiveReward() {
    if (textAmount) textAmount->gameObject().SetActive(false);
    if (checkImage) checkImage->gameObject().SetActive(true);
    SetSprite(iconImage.get(), _iconSpriteAfterClaim);
}

// Fills a row so that a reused one keeps no trace of its last participant: where a branch turns
// the medal, place, amount or tap on, the other branch turns it off. The pack is kept as a plain
// pointer for the gift box pop-up, so it has to outlive the row's use of it. A null or empty pack
// hides the reward icon.
void ParticipantDisplay::Init(int placement, const std::shared_ptr<engine::Sprite>& flag,
                              const std::string& namePlayer, int score, bool isPlayer,
                              const RewardPack* pack) {
    const TournamentConfig& config = TournamentBaseClass::Tuning();
    if (placementText) placementText->text = std::to_string(placement);
    if (placement >= 1 && placement <= 3) {
        TopUIInit(placement);
    } else {
        // The medal is made transparent, not deactivated, and TopUIInit brings it back by setting
        // the whole colour. The two ways must stay paired: a medal deactivated here would not
        // return when the row later shows a top place.
        if (medalIcon) medalIcon->color.a = 0;
        if (placementText) placementText->gameObject().SetActive(true);
    }
    if (nameText) nameText->text = namePlayer;
    SetSprite(flagImage.get(), flag);
    if (scoreText) scoreText->text = std::to_string(score);
    // Despite its name, this marks the player's own row and says nothing about the pack.
    // ChangeToOpenSpire uses it to pass over other participants' rows unless it is forced.
    _isGiftBox = isPlayer;
    SetSprite(background.get(),
              isPlayer ? config.userLabels.UserLabel : config.userLabels.NormalLabel);
    rewardPack = pack;
    RewardIconDisplay* icon = rewardIconDisplay.get();
    if (!icon) return;
    if (!pack || pack->rewardsInPack.empty()) {
        icon->gameObject().SetActive(false);
        return;
    }
    icon->gameObject().SetActive(true);
    // Two or more rewards appear as a closed box without an amount, since no single number fits
    // them. One reward shows its own icon and amount, so there is nothing further for a tap to
    // reveal.
    if (pack->rewardsInPack.size() > 1) {
        icon->InitGraphic(pack->giftBoxIconClose, pack->giftBoxIconOpen, 0);
        if (icon->textAmount) icon->textAmount->gameObject().SetActive(false);
        if (auto* tap = icon->gameObject().GetComponent<engine::ui::Button>())
            tap->SetInteractable(true);
    } else {
        const Reward& only = pack->rewardsInPack.front();
        const auto sprite = config.rewardIconsList.GetRewardIcon(only.type);
        icon->InitGraphic(sprite, sprite, only.amount);
        if (icon->textAmount) icon->textAmount->gameObject().SetActive(true);
        if (auto* tap = icon->gameObject().GetComponent<engine::ui::Button>())
            tap->SetInteractable(false);
    }
    // The check mark is cleared before the claimed test, because SwitchToAfterReceiveReward turns
    // it on. In the other order a claimed reward would lose its mark.
    if (icon->checkImage) icon->checkImage->gameObject().SetActive(false);
    if (isPlayer && config.tournamentDataPrefs.GetHasClaimRewardPrefs() == 1)
        icon->SwitchToAfterReceiveReward();
    // Placed last, because the size and lift of the icon depend on whether the amount is still
    // showing, and a claimed reward has just hidden it.
    PlaceRewardIcon(*icon);
}

void ParticipantDisplay::TopUIInit(int placement) {
    const auto& medals = TournamentBaseClass::Tuning().userLabels.MedalsIcon;
    if (medalIcon) {
        // Init calls this for places 1 to 3 only, so the index runs from 0 to 2: place 1 takes
        // medal 0 and place 3 takes medal 2. MedalsIcon therefore needs at least three entries.
        SetSprite(medalIcon.get(), medals[static_cast<size_t>(placement - 1)]);
        medalIcon->color = engine::Color::White();
        medalIcon->rectTransform()->SetAnchoredPosition(medalPosition);
    }
    if (placementText) placementText->gameObject().SetActive(false);
}

void ParticipantDisplay::ChangeToOpenSpire(bool isForceShow) {
    if ((isForceShow || _isGiftBox) && rewardIconDisplay) {
        rewardIconDisplay->SwitchToAfterReceiveReward();
        PlaceRewardIcon(*rewardIconDisplay);
    }
}

// --- the leaderboard ---

void LeaderBoardDisplay::Start() {
    Show(leaderBoardTournament, false);
    LeaderboardTournament::Start();
}

void LeaderBoardDisplay::ShowLeaderboardTournament() {
    // A player who has not joined gets neither rows nor the claim event, even if the data
    // manager's channel is raised.
    if (Tuning().tournamentDataPrefs.GetHasJoinTournamentDataPrefs() != 1) return;
    ScrollToTop();
    UpdateUserNameAndCountry();
    ParticipantPoolHandler();
    Show(leaderBoardTournament, true);
    // Raised after the rows are filled and the board is on, because the claim takes the icon it
    // animates from the player's row or from the sticky row that replaces it.
    if (eventLeaderBoardDisplayShowClaimReward) eventLeaderBoardDisplayShowClaimReward->Raise();
}

void LeaderBoardDisplay::ScrollToTop() {
    if (scrollView) scrollView->SetVerticalNormalizedPosition(1);
}

// Uses the content's children as a pool: child i shows place i + 1, missing rows are built, and
// surplus ones are hidden for later use. With 10 children and 8 participants, rows 0 to 7 are
// filled again and rows 8 and 9 are switched off. The content must hold rows only, since each
// child is taken to carry a ParticipantDisplay.
void LeaderBoardDisplay::ParticipantPoolHandler() {
    if (!participantDataTable || !scrollViewContentTransform) return;
    _participantData = CreateLeaderboardFromRawData(*participantDataTable, true);
    engine::RectTransform& content = *scrollViewContentTransform;
    const TournamentConfig& config = Tuning();
    const auto& flags = config.countryFlagCollection.CountryFlagsDic;
    // A country code without a flag gives a null sprite, which SetSprite turns into an empty
    // picture instead of leaving the flag of the row's former user.
    const auto flagOf = [&](const std::string& code) {
        auto it = flags.find(code);
        return it == flags.end() ? nullptr : it->second;
    };
    const TournamentDataPrefs& prefs = config.tournamentDataPrefs;
    for (size_t i = 0; i < _participantData.size(); ++i) {
        ParticipantDisplay* row = nullptr;
        if (static_cast<int>(i) < content.childCount()) {
            row = content.GetChild(static_cast<int>(i))
                      ->gameObject()
                      .GetComponent<ParticipantDisplay>();
            row->gameObject().SetActive(true);
        } else {
            row = MakeRow(content, "Row" + std::to_string(i));
        }
        // Rows hang from the content's top edge.
        RectOf(*row).anchorMin = RectOf(*row).anchorMax = {0.5f, 1};
        // Half a row down for the first centre, then a full row for each further one: -55, -165,
        // -275 and so on.
        RectOf(*row).SetAnchoredPosition({0, -kRowHeight / 2 - kRowHeight * static_cast<float>(i)});
        const int placement = static_cast<int>(i) + 1;
        const RewardPack* pack = FindRewardPack(placement);
        const ParticipantData& entry = _participantData[i];
        // The player's line is filled from the stored prefs, not from the ranked entry. The sticky
        // rows get the same values, so the player reads the same place, name and score whichever
        // of the three is visible.
        if (IsCurrentUserInLeaderboard(i, _participantData)) {
            const auto flag = flagOf(prefs.GetPlayerCountryPrefs());
            const std::string name = prefs.GetPlayerNamePrefs();
            const int score = prefs.GetPlayerLastScore();
            row->Init(placement, flag, name, score, true, pack);
            _userDisplay = row;
            for (ParticipantDisplay* sticky : {botDisplay.get(), topDisplay.get()})
                if (sticky) sticky->Init(placement, flag, name, score, true, pack);
        } else {
            row->Init(placement, flagOf(entry.country), entry.userName, entry.score, false, pack);
        }
    }
    for (int c = static_cast<int>(_participantData.size()); c < content.childCount(); ++c)
        content.GetChild(c)->gameObject().SetActive(false);
    // The height follows the entries, not the children, so that scrolling ends at the last filled
    // row and not among the hidden ones. Twenty entries give 2200.
    content.SetSizeDelta({content.sizeDelta.x, kRowHeight * _participantData.size()});
    // Set before the routine starts, because its loop tests the flag first and would otherwise end
    // at once.
    _isLeaderboardVisible = true;
    StartRoutine(C_CheckIfVisible());
}

engine::Routine LeaderBoardDisplay::C_CheckIfVisible() {
    // Despite its name this is the viewport's world height on the screen, not its size. It is read
    // once, when the routine starts, and serves as the dividing line between above and below.
    const float viewPortSizeY = viewportRect ? viewportRect->position().y : 0;
    while (_isLeaderboardVisible) {
        if (_userDisplay && viewportRect && botDisplay && topDisplay) {
            // While any part of the player's row is inside the viewport, both sticky copies are
            // off, so the player is not shown twice.
            if (RectTransformExtensions::WorldSpaceOverlaps(RectOf(*_userDisplay), *viewportRect)) {
                botDisplay->gameObject().SetActive(false);
                topDisplay->gameObject().SetActive(false);
            } else {
                // Here the row lies wholly outside the viewport, so comparing one point of each is
                // enough to tell the side: a lower row turns on the bottom copy, a higher one the
                // top copy.
                const float y = _userDisplay->transform().position().y;
                if (y < viewPortSizeY) {
                    botDisplay->gameObject().SetActive(true);
                    topDisplay->gameObject().SetActive(false);
                } else if (y > viewPortSizeY) {
                    topDisplay->gameObject().SetActive(true);
                    botDisplay->gameObject().SetActive(false);
                }
            }
        }
        co_await engine::Wait::NextFrame();
    }
}

// Picks the player's reward icon that is in sight. The board opens scrolled to its top, so a
// player's row that is out of view lies further down and the bottom copy shows in its place;
// otherwise the row in the list is used. The result is null when the chosen row or its reward icon
// is missing.
engine::GameObject* LeaderBoardDisplay::GetObjectForAnimation() const {
    const ParticipantDisplay* row = botDisplay && botDisplay->gameObject().activeInHierarchy()
                                        ? botDisplay.get()
                                        : _userDisplay.get();
    return row && row->rewardIconDisplay ? &row->rewardIconDisplay->gameObject() : nullptr;
}

void LeaderBoardDisplay::OncloseLeaderboardPanel() {
    // This lets C_CheckIfVisible leave its loop at the next test instead of checking a closed
    // board every frame.
    _isLeaderboardVisible = false;
    if (tournamentStateData)
        OnCloseLeaderboard(*tournamentStateData, eventCheckConditionStartTournament);
}

void LeaderBoardDisplay::UpdateTopAndBotDisplayAfterClaim() {
    // All copies of the player's row change together, or scrolling after the claim would bring up
    // one that still shows the reward as unclaimed.
    for (ParticipantDisplay* row : {botDisplay.get(), topDisplay.get(), _userDisplay.get()})
        if (row) row->ChangeToOpenSpire(true);
}

// --- the claim ---

void ClaimRewardDisplay::Start() {
    if (overlayObject) {
        // The layer's own alpha is remembered before it is hidden, and both reward animations put
        // it back once the gift has arrived.
        _overlayObjectAlpha = overlayObject->color.a;
        overlayObject->gameObject().SetActive(false);
    }
    Show(blockInputPanel, false);
    Show(buttonClaim, false);
    Show(panelParent, false);
}

bool ClaimRewardDisplay::IsUserHaveReward() const {
    // Missing data counts as no reward. ShowClaimReward relies on this answer when it dereferences
    // the table right after the test.
    if (!participantDataTable || !tournamentState) return false;
    return IsUserReceiveReward(*participantDataTable, *tournamentState,
                               PlayerPlacementInLeaderboard(*participantDataTable));
}

void ClaimRewardDisplay::ShowClaimReward() {
    // One claim panel until it is claimed, however often the rows are shown before.
    if (!IsUserHaveReward() || _claimStarted) return;
    // Set at once, not in the delayed steps, so that a second event during the waiting second is
    // turned away. TurnOffUIAfterClaim clears it again.
    _claimStarted = true;
    const int placement = PlayerPlacementInLeaderboard(*participantDataTable);
    // Taps are held back while the gift travels. The steps that bring up the claim button also
    // take this panel away.
    Show(blockInputPanel, true);
    // The half second gives C_CheckIfVisible frames in which to settle whether the bottom copy or
    // the row itself is on, and GetObjectForAnimation depends on that.
    engine::Tweens::DelayedCall(this, 0.5f, [this] {
        if (leaderBoard) _source = leaderBoard->GetObjectForAnimation();
    });
    // Runs half a second after the source was chosen. The place is captured by value, so the
    // reward is the one for the ranking at the moment the claim was started.
    engine::Tweens::DelayedCall(this, 1.0f, [this, placement] {
        if (rewardHolder)
            while (rewardHolder->childCount() > 0) {
                engine::GameObject& child = rewardHolder->GetChild(0)->gameObject();
                // Detaching lowers the child count at once, so the loop ends no matter when
                // Destroy takes effect.
                child.transform().SetParent(nullptr);
                engine::GameObject::Destroy(&child);
            }
        const RewardPack* pack = FindRewardPackWithPlacement(placement);
        _rewardsForPlayer.clear();
        if (!pack) return;
        _rewardsForPlayer = pack->rewardsInPack;
        _chestClose = pack->giftBoxIconClose;
        _chestOpen = pack->giftBoxIconOpen;
        const auto& icons = Tuning().rewardIconsList;
        const float step = 170;
        // Centres the elements around 0. Three rewards with a step of 170 stand at -170, 0 and
        // 170; a single one stands at 0.
        const float first = -step * (static_cast<float>(_rewardsForPlayer.size()) - 1) / 2;
        for (size_t i = 0; i < _rewardsForPlayer.size() && rewardHolder; ++i) {
            const Reward& r = _rewardsForPlayer[i];
            engine::GameObject* element =
                L::Panel(*rewardHolder, "RewardClaimElement",
                         {first + step * static_cast<float>(i), 0}, {150, 150});
            auto* icon = element->AddComponent<RewardIconDisplay>();
            icon->iconImage =
                L::Picture(element->transform(), "Icon", "Sprites/UI/coin", {0, 10}, {120, 120});
            icon->textAmount =
                L::Label(element->transform(), "Amount", "", {0, -62}, {150, 50}, 40);
            const auto sprite = icons.GetRewardIcon(r.type);
            icon->InitGraphic(sprite, sprite, r.amount);
        }
        engine::GameObject* source = _source.get();
        if (!source) {
            Show(buttonClaim, true);
            Show(blockInputPanel, false);
            return;
        }
        // The same size test as in ParticipantDisplay::Init, so what the row shows as a box also
        // opens as a box here.
        if (_rewardsForPlayer.size() > 1)
            PlayGiftBoxAnimation(*source);
        else
            PlaySingleRewardAnimation(*source);
    });
}

// Makes a separate picture of the reward icon on the claim layer, so it can move and grow outside
// the scroll view and the frame. The source is hidden meanwhile, and TurnOffUIAfterClaim shows it
// again and destroys the copy. With keepChildren only the amount text is taken along, none of the
// other children. Returns null without a panelParent.
engine::GameObject* ClaimRewardDisplay::CopyOf(engine::GameObject& source, bool keepChildren) {
    if (!panelParent) return nullptr;
    // This panel is also the parent of the reward elements and the claim button, which cannot be
    // seen until it is active.
    panelParent->SetActive(true);
    engine::GameObject* copy = engine::GameObject::CreateUI("GiftCopy", &panelParent->transform());
    auto* rect = static_cast<engine::RectTransform*>(&copy->transform());
    rect->SetSizeDelta({120, 120});
    // Set in world space because source and copy have different parents; the same local position
    // would put the copy somewhere else.
    copy->transform().SetPosition(source.transform().position());
    auto* image = copy->AddComponent<engine::ui::Image>();
    // The copy is only a picture and must not catch taps meant for what lies beneath it.
    image->raycastTarget = false;
    if (const auto* icon = source.GetComponent<RewardIconDisplay>(); icon && icon->iconImage)
        image->sprite = icon->iconImage->sprite;
    if (keepChildren)
        if (const auto* icon = source.GetComponent<RewardIconDisplay>(); icon && icon->textAmount) {
            auto* amount = L::Label(copy->transform(), "Amount", icon->textAmount->text, {0, -40},
                                    {120, 40}, 30);
            (void)amount;
        }
    source.SetActive(false);
    _copy = copy;
    return copy;
}

// The closed box jumps and grows for jumpDuration, rests for half a second and starts a short
// punch. It opens 0.65 seconds after landing, while the 0.3 second punch is still running, and
// then the rewards and the claim button grow in within 0.2 seconds.
void ClaimRewardDisplay::PlayGiftBoxAnimation(engine::GameObject& source) {
    if (overlayObject) overlayObject->gameObject().SetActive(true);
    engine::GameObject* copy = CopyOf(source, false);
    if (!copy) return;
    _source = &source;
    engine::Tweens::LocalMoveTo(copy->transform(), {0, 150, 0}, jumpDuration);
    // The tween dies with the copy; the end also needs this display.
    engine::Tweens::ScaleTo(copy->transform(), 3, jumpDuration)
        .OnComplete(engine::Bound(this, [this, copy] {
            if (overlayObject) overlayObject->color.a = _overlayObjectAlpha;
            SetSprite(copy->GetComponent<engine::ui::Image>(), _chestClose);
            // Shrunk to nothing so that the rewards can grow out of the box when it opens. The z
            // scale stays 1, as only the width and height are animated.
            if (rewardHolder) rewardHolder->SetLocalScale({0, 0, 1});
            engine::Tweens::PunchScale(copy->transform(), {0, -0.2f, 0}, 0.3f, 10).Delay(0.5f);
            // Started on the copy and bound to this display, because the body uses both of them.
            engine::Tweens::DelayedCall(
                copy, 0.65f, engine::Bound(this, [this, copy] {
                    if (TournamentActionsRequired::OnOpenGiftBoxSound)
                        TournamentActionsRequired::OnOpenGiftBoxSound();
                    SetSprite(copy->GetComponent<engine::ui::Image>(), _chestOpen);
                    // The closed box landed at a local y of 150, so the open one stands at 300,
                    // which leaves room below it for the rewards.
                    copy->transform().SetLocalPosition(copy->transform().localPosition() +
                                                       engine::Vec3{0, 150, 0});
                    if (rewardHolder) engine::Tweens::ScaleTo(*rewardHolder, 1, 0.2f);
                    Show(buttonClaim, true);
                    if (buttonClaim) {
                        buttonClaim->transform().SetLocalScale({0, 0, 1});
                        engine::Tweens::ScaleTo(buttonClaim->transform(), 1, 0.2f);
                    }
                    Show(blockInputPanel, false);
                }));
        }));
}

// Without a box to open, the reward itself is the show: it lands at 1.5 times its size and, after
// half a second, grows to 4 times within 0.3 seconds. The button comes 0.65 seconds after landing,
// thus before that growth ends at 0.8. The amount is a child of the copy and grows with it.
void ClaimRewardDisplay::PlaySingleRewardAnimation(engine::GameObject& source) {
    if (overlayObject) overlayObject->gameObject().SetActive(true);
    engine::GameObject* copy = CopyOf(source, true);
    if (!copy) return;
    _source = &source;
    engine::Tweens::LocalMoveTo(copy->transform(), {0, 150, 0}, jumpDuration);
    engine::Tweens::ScaleTo(copy->transform(), 1.5f, jumpDuration)
        .OnComplete(engine::Bound(this, [this, copy] {
            if (overlayObject) overlayObject->color.a = _overlayObjectAlpha;
            engine::Tweens::ScaleTo(copy->transform(), 4, 0.3f).Delay(0.5f);
            // Started on this display and not on the copy, unlike in the gift box animation, since
            // the body does not touch the copy.
            engine::Tweens::DelayedCall(this, 0.65f, [this] {
                if (TournamentActionsRequired::OnOpenGiftBoxSound)
                    TournamentActionsRequired::OnOpenGiftBoxSound();
                Show(buttonClaim, true);
                if (buttonClaim) {
                    buttonClaim->transform().SetLocalScale({0, 0, 1});
                    engine::Tweens::ScaleTo(buttonClaim->transform(), 1, 0.2f);
                }
                Show(blockInputPanel, false);
            });
        }));
}

void ClaimRewardDisplay::OnClaim() {
    // The claim comes first, while the window still shows it. Putting the layer away then makes
    // the hidden source icon visible again, and the last call changes that icon and the sticky
    // copies to their claimed look.
    if (participantDataTable) Claim(*participantDataTable);
    TurnOffUIAfterClaim();
    if (leaderBoard) leaderBoard->UpdateTopAndBotDisplayAfterClaim();
}

// Undoes what ShowClaimReward and CopyOf did: a new claim may start, the copy is destroyed, and
// the source icon that CopyOf hid is shown. Each part is tested, so it also works when no copy was
// made.
void ClaimRewardDisplay::TurnOffUIAfterClaim() {
    _claimStarted = false;
    if (overlayObject) overlayObject->gameObject().SetActive(false);
    Show(buttonClaim, false);
    if (_copy) {
        engine::GameObject::Destroy(_copy.get());
        _copy = nullptr;
    }
    Show(panelParent, false);
    Show(_source, true);
}

// --- the gift box pop-up ---

void GiftMessage::Start() { Hide(); }

// Also empties the layout, so ShowGiftBoxInfo can call this first and does not add a second pack's
// rewards to those of the first.
void GiftMessage::Hide() {
    if (LayoutTransform)
        while (LayoutTransform->childCount() > 0) {
            engine::GameObject& child = LayoutTransform->GetChild(0)->gameObject();
            child.transform().SetParent(nullptr);
            engine::GameObject::Destroy(&child);
        }
    Show(panel, false);
}

void GiftMessage::AdjustSizeOfPanelBackground(size_t rewardAmount) {
    if (!PanelBackground) return;
    // There are two widths only: exactly two rewards take sizeForTwo, and every other count takes
    // sizeForThree. The height is kept.
    PanelBackground->SetSizeDelta(
        {rewardAmount == 2 ? sizeForTwo : sizeForThree, PanelBackground->sizeDelta.y});
}

void GiftMessage::ShowGiftBoxInfo(const ParticipantDisplay& row) {
    if (!panel || !row.rewardPack) return;
    Hide();
    // Level with the row, a little above it; x stays.
    engine::RectTransform& rect = RectOf(*panel->GetComponent<engine::Transform>());
    if (engine::Transform* parent = rect.parent()) {
        // The row sits in scrolled content under another parent, so its world position is
        // converted into the space of the panel's parent. A row at a local y of -200 opens the
        // panel at -80.
        const engine::Vec3 local = parent->InverseTransformPoint(row.transform().position());
        rect.SetAnchoredPosition({rect.anchoredPosition.x, local.y + 120});
    }
    panel->SetActive(true);
    const auto& rewards = row.rewardPack->rewardsInPack;
    AdjustSizeOfPanelBackground(rewards.size());
    const auto& icons = TournamentBaseClass::Tuning().rewardIconsList;
    const float step = 160;
    // The same centring as for the claim, with a step of 160: two rewards stand at -80 and 80.
    const float first = -step * (static_cast<float>(rewards.size()) - 1) / 2;
    for (size_t i = 0; i < rewards.size() && LayoutTransform; ++i) {
        engine::GameObject* element =
            L::Panel(*LayoutTransform, "RewardIconDisplay",
                     {first + step * static_cast<float>(i), 0}, {140, 140});
        auto* icon = element->AddComponent<RewardIconDisplay>();
        icon->iconImage =
            L::Picture(element->transform(), "Icon", "Sprites/UI/coin", {0, 14}, {100, 100});
        icon->textAmount = L::Label(element->transform(), "Amount", "", {0, -50}, {150, 44}, 34);
        icon->textAmount->color = engine::Color(0.24f, 0.15f, 0.14f, 1);
        const auto sprite = icons.GetRewardIcon(rewards[i].type);
        icon->InitGraphic(sprite, sprite, rewards[i].amount);
    }
    _openedFrame = engine::Time::frameCount();
}

void GiftMessage::Update() {
    // A press anywhere closes the pop-up, also one on the pop-up itself. The frame in which it
    // opened is left out, so that input from the opening tap cannot close it at once.
    if (Showing() && engine::Time::frameCount() != _openedFrame &&
        engine::Input::GetMouseButtonDown(0))
        Hide();
}

// --- the frame ---

void TimeDisplayText::Awake() { text = gameObject().GetComponent<engine::ui::Text>(); }

void TimeDisplayText::Update() {
    // The label polls the shared value, so the timer needs no link to it. Comparing first avoids
    // assigning an unchanged text every frame.
    if (text && timeValue && text->text != timeValue->Value()) text->text = timeValue->Value();
}

void LoadingPanel::Start() {
    if (!loadingIcon) return;
    Effects::SpinForever(loadingIcon->transform(), -360, 1);
}

void TournamentOverlay::OnEnable() {
    if (movablePanel) {
        // A closing tween may still be shrinking the same panel; left alive, it would work on the
        // scale against the opening one.
        engine::Tweens::Kill(&movablePanel->transform());
        movablePanel->transform().SetLocalScale({0.9f, 0.9f, 1});
        engine::Tweens::ScaleTo(movablePanel->transform(), 1, durationIn);
    }
    Show(background, true);
}

void TournamentOverlay::OnCloseWithButton(std::function<void()> closed) {
    // The flag and the close event go out at once, before the panel has finished shrinking. Only
    // the background and the caller's function wait for the tween, and without a panel to animate
    // the function runs immediately.
    if (isOpeningUI) isOpeningUI->SetValue(false);
    if (tournamentUtility) tournamentUtility->InvokeOnCloseEvent();
    if (!movablePanel) {
        if (closed) closed();
        return;
    }
    engine::Tweens::Kill(&movablePanel->transform());
    // The caller's close runs even if this overlay went first.
    engine::Tweens::ScaleTo(movablePanel->transform(), 0.9f, durationOut)
        .Delay(fadeOutDelayTime)
        .OnComplete([hide = engine::Bound(this, [this] { Show(background, false); }), closed] {
            hide();
            if (closed) closed();
        });
}

void JoinScreen::ShowJoinScreen() {
    // This is the counterpart of the leaderboard's test for 1: with a stored 0 or 1, exactly one
    // of the two screens is let through. Passing the result on also hides the screen for a player
    // who has joined.
    Show(joinScreenUI, Tuning().tournamentDataPrefs.GetHasJoinTournamentDataPrefs() == 0);
}

void TournamentScreenFades::FadeIn() {
    if (titleDetail) {
        engine::Ref<GameStateNode> title(static_cast<GameStateNode*>(titleDetail.get()));
        // The title is put in front so that it fades in first. The search keeps later openings
        // from inserting it again.
        if (std::find(AllStateNodes.begin(), AllStateNodes.end(), title) == AllStateNodes.end())
            AllStateNodes.insert(AllStateNodes.begin(), title);
    }
    if (background) background->FadeInAnimation(0, true);
    float delay = 0;
    for (const auto& node : AllStateNodes) {
        if (!node) continue;
        node->FadeInAnimation(delay, true);
        // Each node starts halfway through the one before it. With durations of 0.4 and 0.6, the
        // first three start at 0, 0.2 and 0.5.
        delay += node->durationIn * 0.5f;
    }
}

void TournamentScreenFades::FadeOut() {
    float delay = 0;
    // Runs backwards, so the last node to appear is the first to go, and the background follows
    // after all of them. The decrement sits inside the test so that the unsigned index stops at 0;
    // an empty list is not entered.
    for (size_t i = AllStateNodes.size(); i-- > 0;) {
        if (!AllStateNodes[i]) continue;
        AllStateNodes[i]->FadeOutAnimation(delay);
        delay += AllStateNodes[i]->durationOut * 0.5f;
    }
    if (background) background->FadeOutAnimation(delay);
}

void YorpTournamentJoinScreen::ShowJoinScreen() {
    // The base class tests the same pref but does not report whether it showed anything. Without
    // this test the title and nodes would fade in for a screen that stays hidden.
    if (Tuning().tournamentDataPrefs.GetHasJoinTournamentDataPrefs() == 0) fades.FadeIn();
    JoinScreen::ShowJoinScreen();
}

void YorpTournamentLeaderBoardDisplay::ShowLeaderboardTournament() {
    if (Tuning().tournamentDataPrefs.GetHasJoinTournamentDataPrefs() == 1) fades.FadeIn();
    LeaderBoardDisplay::ShowLeaderboardTournament();
}

void JoinScreenManager::TrackJoinButton() {
    if (TournamentActionsRequired::TrackJoinTournamentEvent)
        TournamentActionsRequired::TrackJoinTournamentEvent();
}

void TournamentButton::OnPressTournamentButton() {
    if (ActionButtonsHolder* holder = ActionButtonsHolder::instance())
        holder->OnPressTournamentButton();
}

}  // namespace Tournament

// --- the popup and its wiring ---

namespace {

using namespace Tournament;

EventChannel Channel() { return std::make_shared<SoSystem::GameEvent>(); }

// A plain dark layer over the whole screen, past the safe area the panel keeps to.
engine::GameObject* Shade(engine::Transform& panel, const std::string& name, float alpha) {
    engine::GameObject* go = L::Panel(panel, name, {0, 0}, {0, 0});
    engine::RectTransform* rect = go->rectTransform();
    // Anchors from -1 to 2 with no extra size make the layer three times as wide and high as its
    // parent, with the parent in the middle: a panel 1000 wide gets a layer 3000 wide.
    rect->anchorMin = {-1, -1};
    rect->anchorMax = {2, 2};
    UiLayout::Shade(*go, alpha);
    return go;
}

// The response lives as long as the component that gives it.
template <class Fn>
void Respond(const EventChannel& channel, const engine::Object* owner, const char* key, Fn fn) {
    // The event's argument is dropped, so one plain function can answer several channels, as the
    // start function does in ConnectModule.
    channel->Subcribe(
        SoSystem::GameEvent::Action(owner, key, engine::Bound(owner, [fn](const auto&) { fn(); })));
}

// One set for one popup. Create holds it only while building; afterwards the components keep the
// objects alive through their own pointers. Every user must be given the same instance: with a
// second timeValue, for example, the countdown label would never see what the timer writes.
struct Shared {
    std::shared_ptr<TournamentStateData> state = std::make_shared<TournamentStateData>();
    std::shared_ptr<ParticipantDataTable> table = std::make_shared<ParticipantDataTable>();
    std::shared_ptr<SoSystem::BoolVariable> isOpeningUI =
        std::make_shared<SoSystem::BoolVariable>();
    SharedInt levelToOpen = std::make_shared<SoSystem::IntegerVariable>();
    SharedInt maxCoefficient = std::make_shared<SoSystem::IntegerVariable>();
    std::shared_ptr<SoSystem::StringVariable> timeValue =
        std::make_shared<SoSystem::StringVariable>();
};

}  // namespace

void StateTournament::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    if (isOpeningUI) isOpeningUI->SetValue(true);
    if (overlay) {
        // Switching off and on makes OnEnable run at each entry, even if the overlay was still
        // active. That restarts the scale-in and shows the background which the last closing hid.
        overlay->gameObject().SetActive(false);
        overlay->gameObject().SetActive(true);
    }
    // Hidden before the refresh, so that rows from an earlier visit do not stay up when the
    // refresh stops at the offline notice. The board returns only through the data manager's
    // channel.
    if (leaderBoard && leaderBoard->leaderBoardTournament)
        leaderBoard->leaderBoardTournament->SetActive(false);
    if (dataManager) dataManager->UpdateDataEachTimeOpen();
    if (joinScreen) joinScreen->ShowJoinScreen();
}

void StateTournament::OnJoin() {
    const TournamentDataPrefs& prefs = TournamentBaseClass::Tuning().tournamentDataPrefs;
    // A repeated press ends here. Going on would start a new participant list for a tournament
    // that is already running.
    if (prefs.GetHasJoinTournamentDataPrefs() == 1) return;
    // The joined period becomes the last one seen, or the next check would take it for an
    // earlier result not yet shown and conclude it at once.
    if (dataManager) dataManager->CheckStartNewTournament();
    // A new tournament can be claimed and shown as concluded again.
    prefs.SetHasJoinTournamentDataPrefs(1);
    prefs.SetHasClaimRewardPrefs(0);
    prefs.SetHasShowFinished(0);
    // Hidden by hand, since the join screen tests the pref only when the window is entered.
    if (joinScreen && joinScreen->joinScreenUI) joinScreen->joinScreenUI->SetActive(false);
    // The joined pref must already be 1 at this point, because ShowLeaderboardTournament, which
    // the data manager's channel leads to, does nothing without it.
    if (dataManager) dataManager->InitTournamentData();
    JoinScreenManager::TrackJoinButton();
}

void StateTournament::OnClose() {
    if (leaderBoard) {
        leaderBoard->OncloseLeaderboardPanel();
        leaderBoard->OnFadeOutTitle();
    }
    if (joinScreen) joinScreen->OnFadeOutTitle();
    // Cleared at each closing, so the stored change starts again from 0 for the time until the
    // next one.
    TournamentBaseClass::Tuning().tournamentDataPrefs.SetScoreChangeAmountSinceLastClose(0);
    // Handed to the overlay so that the popup leaves after the shrink; without an overlay it
    // leaves at once. The state manager is looked up when this runs, as it may be gone by then.
    const auto exit = engine::Bound(this, [] {
        if (StateManager* states = StateManager::I()) states->ExitPopUp();
    });
    if (overlay)
        overlay->OnCloseWithButton(exit);
    else
        exit();
}

void StateTournament::ConnectHomeButton(const engine::Ref<engine::GameObject>& button) {
    // Stored even when null, which makes the module's later attempts to show or hide the button do
    // nothing.
    if (utility) utility->tournamentButton = button;
    if (!button) return;
    // The button's own picture takes the taps.
    if (auto* look = button->GetComponent<engine::ui::Image>()) look->raycastTarget = true;
    auto* press = button->GetComponent<engine::ui::Button>();
    if (!press) press = button->AddComponent<engine::ui::Button>();
    // Meant to be called once for a button: each call adds a forwarder and a listener, and two of
    // them would pass on one press twice.
    auto* forward = button->AddComponent<TournamentButton>();
    press->onClick.AddListener(forward, [forward] { forward->OnPressTournamentButton(); });
}

namespace {

// The window's widgets, which the module's components are given.
struct Window {
    // These pointers do not own anything; the widgets belong to the popup's hierarchy. The struct
    // only carries them from BuildWindow to the later steps of Create.
    engine::GameObject* back = nullptr;
    engine::GameObject* frame = nullptr;
    engine::Ref<GameStateTitleDetail> title;
    engine::GameObject* join = nullptr;
    engine::GameObject* board = nullptr;
    UiLayout::VerticalList list;
    ParticipantDisplay* top = nullptr;
    ParticipantDisplay* bot = nullptr;
    engine::GameObject* spinner = nullptr;
    engine::ui::Image* dim = nullptr;
    engine::GameObject* animated = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* claimButton = nullptr;
    engine::GameObject* blocker = nullptr;
};

// The module's components on its own scene object.
struct Module {
    ActionButtonsHolder* buttons = nullptr;
    ConditionChecker* checker = nullptr;
    YorpRemoteConfigHandler* remote = nullptr;
    TimeCalculator* timer = nullptr;
    DataManager* data = nullptr;
    TournamentUtility* utility = nullptr;
    YorpTournamentLeaderBoardDisplay* leaderboard = nullptr;
    ClaimRewardDisplay* claim = nullptr;
    YorpTournamentJoinScreen* joinScreen = nullptr;
    TournamentOverlay* overlay = nullptr;
};

Window BuildWindow(StateTournament* popup, engine::Transform& panel, const Shared& s) {
    // The window: a frame that scales in over a dimmed back.
    Window w;
    // A child of the panel and not of the frame, so it keeps covering the screen while
    // TournamentOverlay scales the frame.
    w.back = Shade(panel, "Background", 0.6f);
    // The frame keeps below the level's title and clock, which it may open over.
    w.frame = L::Panel(panel, "Frame", {0, -110}, {980, 1460}, "Sprites/UI/popup_back");
    engine::Transform& f = w.frame->transform();
    w.title = L::Title(f, {0, 640}, "Star Tournament",
                       engine::Bound(popup, [popup] { popup->OnClose(); }));
    auto* countdown = L::Label(f, "Countdown", "", {0, 515}, {700, 60}, 44);
    auto* time = countdown->gameObject().AddComponent<TimeDisplayText>();
    // The same variable is given to the time calculator in BuildModule; it is the only link
    // between timer and label.
    time->timeValue = s.timeValue;

    // The join screen.
    w.join = L::Panel(f, "JoinScreen", {0, -80}, {900, 1000});
    L::Picture(w.join->transform(), "Trophy", "Sprites/UI/tab_leaderboard", {0, 260}, {300, 300});
    L::Label(w.join->transform(), "JoinText",
             "Win stars in levels to climb the\nleaderboard. The best places\nwin rewards!",
             {0, -20}, {820, 220}, 48);
    // The holder does not exist yet while the window is being built, so it is looked up at the
    // press. The claim button below does the same.
    L::Button(w.join->transform(), "ButtonJoin", "Join", {0, -320}, {440, 140}, [] {
        if (ActionButtonsHolder* holder = ActionButtonsHolder::instance())
            holder->OnPressJoinButton();
    });

    // The leaderboard: rows in a scroll view and the player's row stuck to either end.
    w.board = L::Panel(f, "LeaderBoard", {0, -100}, {900, 1160});
    // Stacking is off because ParticipantPoolHandler sets each row's position and the content's
    // height itself.
    w.list =
        UiLayout::ScrollList(w.board->transform(), {0, 0}, {900, 940}, 900, {.stacked = false});
    // The sticky rows are children of the board, not of the scrolled content, so they stay in
    // place. Half the list's height plus half a row step, 470 + 55, gives 525, which puts them
    // just outside the list's edges.
    w.top = MakeRow(w.board->transform(), "TopDisplay");
    RectOf(*w.top).SetAnchoredPosition({0, 525});
    w.top->gameObject().SetActive(false);
    w.bot = MakeRow(w.board->transform(), "BotDisplay");
    RectOf(*w.bot).SetAnchoredPosition({0, -525});
    w.bot->gameObject().SetActive(false);
    w.spinner = L::Panel(f, "Loading", {0, -40}, {128, 128}, "Sprites/UI/spinner_0");
    w.spinner->AddComponent<LoadingPanel>()->loadingIcon = w.spinner;
    // Stays off until the player joins. The join press turns it on, and the channel that shows the
    // leaderboard turns it off.
    w.spinner->SetActive(false);

    // The gift box pop-up over the rows.
    engine::GameObject* giftPanel = L::Panel(f, "GiftMessage", {0, 0}, {600, 220});
    engine::GameObject* giftBack =
        L::Panel(giftPanel->transform(), "PanelBackground", {0, 0}, {560, 220}, "Sprites/UI/Panel");
    engine::GameObject* giftLayout = L::Panel(giftPanel->transform(), "Layout", {0, 0}, {560, 200});
    // The component sits on the frame and not on the panel it shows and hides, so hiding the panel
    // does not switch the component off with it.
    auto* gifts = w.frame->AddComponent<GiftMessage>();
    gifts->panel = giftPanel;
    gifts->PanelBackground = giftBack->rectTransform();
    gifts->LayoutTransform = giftLayout->rectTransform();

    // The claim: a dimmed layer, the animated gift and the pack's rewards with the claim button.
    w.dim = Shade(panel, "ClaimLayer", 0.7f)->GetComponent<engine::ui::Image>();
    // The rewards and the claim button are children of this object, so TurnOffUIAfterClaim hides
    // them all by hiding it. The dim layer is separate and has to be switched on its own.
    w.animated = L::Panel(panel, "ClaimAnimation", {0, 0}, {1080, 1920});
    w.holder = L::Panel(w.animated->transform(), "Rewards", {0, -260}, {900, 200});
    w.claimButton =
        &L::Button(w.animated->transform(), "ButtonClaim", "Claim", {0, -520}, {440, 140}, [] {
             if (ActionButtonsHolder* h = ActionButtonsHolder::instance()) h->OnPressClaimButton();
         })->gameObject();
    // Fully transparent, as it is there to take taps and not to be seen. It is made last so that
    // it lies over the claim button too.
    w.blocker = Shade(panel, "BlockInput", 0);

    return w;
}

Module BuildModule(const Shared& s, const Window& w,
                   const engine::Ref<GameStateTitleDetail>& title) {
    // The module's logic on its own scene object.
    engine::GameObject* system = engine::GameObject::Create("TournamentSystem");
    Module m;
    auto* host = system->AddComponent<YorpTournamentActionRequired>();
    // No pointer is kept, because the names are reached through the class's static members.
    system->AddComponent<RandomNameAndCountryPicker>();
    m.buttons = system->AddComponent<ActionButtonsHolder>();
    auto* checker = m.checker = system->AddComponent<ConditionChecker>();
    checker->levelToOpen = s.levelToOpen;
    checker->isOpeningUI = s.isOpeningUI;
    // The channels are created here and have no listeners until ConnectModule runs; an event
    // raised before that would reach nobody.
    checker->eventConditionCheckerStartTimeCalculator = Channel();
    checker->eventConditionCheckerDisableTour = Channel();
    host->conditionChecker = checker;
    auto* remote = m.remote = system->AddComponent<YorpRemoteConfigHandler>();
    // The remote handler shares the table, the opening level and the coefficient with the
    // components that use them, so a change made through one pointer is seen through the others
    // without a call.
    remote->participantDataTable = s.table;
    remote->levelToOpen = s.levelToOpen;
    remote->maxUpdateCoefficient = s.maxCoefficient;
    remote->eventRemoteConfigHandlerStartCheckCondition = Channel();
    auto* timer = m.timer = system->AddComponent<TimeCalculator>();
    timer->timeValueText = s.timeValue;
    timer->tournamentState = s.state;
    timer->eventTimeCalculatorActiveTournament = Channel();
    timer->eventTimeCalculatorConcludeTournament = Channel();
    timer->eventConditionCheckerTimeCalculatorDisableTour = Channel();
    auto* data = m.data = system->AddComponent<DataManager>();
    data->noInternetPanel = system->AddComponent<NoInternetPanel>();
    data->tournamentStateData = s.state;
    data->participantDataTable = s.table;
    data->maxCoefficient = s.maxCoefficient;
    data->eventPlayerDataManagerShowLeaderboard = Channel();
    auto* utility = m.utility = system->AddComponent<TournamentUtility>();
    utility->conditionChecker = checker;
    utility->dataManager = data;
    utility->tournamentState = s.state;

    auto* leaderboard = m.leaderboard = system->AddComponent<YorpTournamentLeaderBoardDisplay>();
    leaderboard->fades.titleDetail = title;
    leaderboard->isOpeningUI = s.isOpeningUI;
    leaderboard->participantDataTable = s.table;
    leaderboard->tournamentStateData = s.state;
    leaderboard->eventCheckConditionStartTournament = Channel();
    leaderboard->eventLeaderBoardDisplayShowClaimReward = Channel();
    leaderboard->leaderBoardTournament = w.board;
    leaderboard->scrollViewContentTransform = w.list.content;
    leaderboard->scrollView = w.list.scroll;
    leaderboard->viewportRect = w.list.viewport->rectTransform();
    leaderboard->topDisplay = w.top;
    leaderboard->botDisplay = w.bot;
    auto* claim = m.claim = system->AddComponent<ClaimRewardDisplay>();
    claim->tournamentState = s.state;
    claim->participantDataTable = s.table;
    claim->overlayObject = w.dim;
    claim->rewardHolder = static_cast<engine::RectTransform*>(&w.holder->transform());
    claim->buttonClaim = w.claimButton;
    claim->panelParent = w.animated;
    claim->blockInputPanel = w.blocker;
    claim->leaderBoard = leaderboard;
    auto* joinScreen = m.joinScreen = system->AddComponent<YorpTournamentJoinScreen>();
    joinScreen->joinScreenUI = w.join;
    // Both screens are given the same title. They do not fade it in together, because one requires
    // the joined pref to be 0 and the other requires 1.
    joinScreen->fades.titleDetail = title;
    // Added to the frame itself, so the overlay's object is the one that OnEnter switches off and
    // on. By then the fields below are set and OnEnable finds its panel and background.
    auto* frameOverlay = m.overlay = w.frame->AddComponent<TournamentOverlay>();
    frameOverlay->movablePanel = w.frame;
    frameOverlay->background = w.back;
    frameOverlay->isOpeningUI = s.isOpeningUI;
    frameOverlay->tournamentUtility = utility;
    return m;
}

void ConnectModule(StateTournament* popup, const Module& m, engine::GameObject* spinner) {
    auto* checker = m.checker;
    auto* remote = m.remote;
    auto* timer = m.timer;
    auto* data = m.data;
    auto* utility = m.utility;
    auto* leaderboard = m.leaderboard;
    auto* claim = m.claim;
    // The channels' responses, each bound to the component that gives it.
    const auto start = [checker] { checker->StartTournament(); };
    // Two ways lead to the same start: the remote configuration handler's channel, and the channel
    // given to OnCloseLeaderboard when the board closes. From there the checker's channel passes
    // control on to the timer.
    Respond(remote->eventRemoteConfigHandlerStartCheckCondition, checker, "start", start);
    Respond(leaderboard->eventCheckConditionStartTournament, checker, "start", start);
    Respond(checker->eventConditionCheckerStartTimeCalculator, timer, "time",
            [timer] { timer->StartCheckTimeForTournament(); });
    // The button is read when the event comes, not captured now, because ConnectHomeButton sets it
    // later and may replace it.
    const auto showButton = [utility](bool on) {
        if (utility->tournamentButton) utility->tournamentButton->SetActive(on);
    };
    Respond(checker->eventConditionCheckerDisableTour, utility, "off",
            [showButton] { showButton(false); });
    Respond(timer->eventConditionCheckerTimeCalculatorDisableTour, utility, "off",
            [showButton] { showButton(false); });
    Respond(timer->eventTimeCalculatorActiveTournament, utility, "on",
            [showButton] { showButton(true); });
    Respond(timer->eventTimeCalculatorConcludeTournament, timer, "done",
            [timer] { timer->ChangeTextWhenFinishTour(); });
    // A concluded tournament keeps its button, so the player can still open the window to see the
    // result and claim a reward.
    Respond(timer->eventTimeCalculatorConcludeTournament, utility, "done",
            [showButton] { showButton(true); });
    // The spinner belongs to the popup, which the module's object may outlive.
    const engine::Ref<engine::GameObject> loading(spinner);
    Respond(data->eventPlayerDataManagerShowLeaderboard, leaderboard, "show",
            [leaderboard, loading] {
                // The spinner goes first, and does so even if ShowLeaderboardTournament then
                // returns without showing rows.
                if (loading) loading->SetActive(false);
                leaderboard->ShowLeaderboardTournament();
            });
    Respond(leaderboard->eventLeaderBoardDisplayShowClaimReward, claim, "claim",
            [claim] { claim->ShowClaimReward(); });
    m.buttons->TournamentButtonPressDefaultEvent = [] {
        if (StateManager* states = StateManager::I()) states->LoadPopup("StateTournament");
    };
    // Bound to the popup because the holder lives on the module's object. The spinner is turned on
    // before the join, as the participants arrive only a frame later or more.
    m.buttons->JoinButtonPressDefaultEvent = engine::Bound(popup, [popup, loading] {
        if (loading) loading->SetActive(true);
        popup->OnJoin();
    });
    m.buttons->ClaimButtonPressDefaultEvent = engine::Bound(claim, [claim] { claim->OnClaim(); });
    // Stars won become tournament score while the game scene lives.
    GameData::StarChestProgressIncreased().AddListener(
        utility, [utility](int stars) { utility->IncreaseUserScore(stars); });
}

}  // namespace

StateTournament* StateTournament::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateTournament>("StateTournament", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    Shared s;
    popup->isOpeningUI = s.isOpeningUI;
    // The order matters: the module is given the window's widgets, and ConnectModule needs the
    // channels that BuildModule creates. The popup's own pointers are filled in between, ready for
    // the join handler and OnEnter.
    const Window w = BuildWindow(popup, panel, s);
    popup->titleDetail = w.title;
    const Module m = BuildModule(s, w, popup->titleDetail);
    popup->leaderBoard = m.leaderboard;
    popup->claimReward = m.claim;
    popup->joinScreen = m.joinScreen;
    popup->overlay = m.overlay;
    popup->dataManager = m.data;
    popup->utility = m.utility;
    popup->conditionChecker = m.checker;

    ConnectModule(popup, m, w.spinner);
    return popup;
}
