/*
 * Runs the reward track: chest and single-reward sides, checkpoint rows, the progress bar, the
 * scroll position and the popup for a level that is too low. A row hands each side its reward,
 * then UpdateUI compares the saved progress with the mission and sets each side's state, which
 * decides what a click does. A claim marks the saved record first, and the shared claim step then
 * saves and refreshes the rows. Data must be given through InitData before a refresh, since the
 * None state ignores clicks. Progress, configuration and the bonus bank are reached through the
 * static managers, so all these views work on the same record.
 */
#include "game/events/mission_pass/ui/MissionPassTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFade.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"
#include "game/events/mission_pass/MissionPassGameEventDataManager.h"
#include "game/events/mission_pass/MissionPassServices.h"
#include "game/events/mission_pass/ui/BlinkEffect.h"
#include "game/events/mission_pass/ui/MissionPassBonusBank.h"
#include "game/events/mission_pass/ui/MissionPassPopup.h"

using engine::Tweens;
using MissionPassUi::FillTo;
using MissionPassUi::Tuning;

// Looks the configuration up on every call, so values follow the loaded data once it exists; until
// then a default-constructed set is returned, and callers never need a null check.
const MissionPassConfigData& MissionPassUi::Tuning() {
    static const MissionPassConfigData defaults;
    const MissionPassConfigData* data = MissionPassGameEventManager::GetConfigData();
    return data ? *data : defaults;
}

// The getter and setter hold a raw pointer to the image, so the image must stay alive as long as
// the tween runs.
engine::Tween& MissionPassUi::FillTo(engine::ui::Image& image, float to, float duration) {
    engine::ui::Image* p = &image;
    return Tweens::To(image, std::function<float()>([p] { return p->fillAmount(); }),
                      std::function<void(float)>([p](float v) { p->SetFillAmount(v); }), to,
                      duration);
}

namespace {

void ShowTip(engine::Vec3 at, const std::string& message) {
    if (QVXGameEvent::GameEvent* event = MissionPassGameEventManager::GetMissionPassGameEvent())
        GameEventExtensions::ShowToolTip(
            event, QVXGameEvent::ToolTip::GameEventToolTipPosition::None, at, message, false, 1);
}

// Both overloads skip a null reference, which lets a template leave out parts that a view can do
// without.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}
template <class T>
void SetActive(const engine::Ref<T>& c, bool active) {
    if (c) c->gameObject().SetActive(active);
}

// A reward without a type gives an empty kind, which matches neither the "Time" nor the "Vip0"
// test below and so is treated as a plain quantity.
std::string Kind(const MetaLayer::MissionPass::RewardData& reward) {
    return reward.RewardType ? reward.RewardType->AbbreviationName : std::string();
}

}  // namespace

// The list is filled in the constructor of a holder that PerEngine keeps, so callers share one
// manager per engine instead of building the sprites again.
const MissionPassSpriteManager& MissionPassSprites::Chests() {
    struct Held {
        MissionPassSpriteManager manager;
        Held() {
            auto add = [this](const std::string& name) {
                manager._sprites.push_back(std::make_shared<engine::Sprite>(
                    engine::Sprite{name, "Sprites/MissionPass/" + name, 0, 0}));
            };
            add("KVRQ_MPass_ChestFree");
            // Adds numbers 1 to 6, the same range that ChestSpriteName can return; a change to one
            // must be made in the other, or the lookup by name finds no sprite.
            for (int n = 1; n <= 6; ++n) add("KVRQ_MPass_Chest" + std::to_string(n));
        }
    };
    return engine::PerEngine<Held>().manager;
}

// --- reward sides ---

void MissionPassRewardView::InitData(const MissionPassReward& rewardData, int index) {
    // The state goes back to None first, because SetState ignores a repeated state. A reused view
    // that was ReadyToClaim would otherwise keep its old button when the new reward is
    // ReadyToClaim too.
    rewardState = RewardState::None;
    missionPassReward = rewardData;
    checkPointIndex = index;
    InitUI();
}

void MissionPassRewardView::InitUI() {
    if (!missionPassReward) return;
    const bool chest = missionPassReward->IsChest();
    SetActive(chestReward, chest);
    SetActive(singleReward, !chest);
    SetActive(imageXSign, false);
    UpdateReward(chest);
}

// Used for a side that has no reward at this checkpoint. With the state at None a click does
// nothing, and with the reward cleared InitUI and UpdateReward return early.
void MissionPassRewardView::SetEmpty() {
    SetActive(imageXSign, true);
    SetActive(singleReward, false);
    SetActive(chestReward, false);
    SetActive(claimedIcon, false);
    SetActive(buttonClaim, false);
    missionPassReward.reset();
    rewardState = RewardState::None;
}

// Gives null when the side is empty. The pointer leads into the reward held by this view, so it
// must not be kept across InitData or SetEmpty.
const std::vector<MetaLayer::MissionPass::RewardData>* MissionPassRewardView::GetRewards() const {
    return missionPassReward ? &missionPassReward->GetRewards() : nullptr;
}

void MissionPassRewardView::SetState(RewardState state, bool hasAnimation) {
    // UpdateUI calls this on every refresh; stopping on an unchanged state keeps the button and
    // icon animations from playing again each time.
    if (state == rewardState) return;
    rewardState = state;
    SetActive(imageXSign, false);
    // ShowObject starts from scale 0 and HideObject ends there, so both parts are put back to full
    // size before the new state decides which one is seen.
    if (buttonClaim) buttonClaim->SetLocalScale({1, 1, 1});
    if (claimedIcon) claimedIcon->SetLocalScale({1, 1, 1});
    switch (state) {
        case RewardState::Unlocked:
            SetActive(claimedIcon, false);
            SetActive(buttonClaim, false);
            break;
        case RewardState::ReadyToClaim:
            SetActive(claimedIcon, false);
            SetActive(buttonClaim, true);
            if (hasAnimation && buttonClaim) ShowObject(*buttonClaim, buttonClaimShowUpDelay);
            break;
        case RewardState::AlreadyClaim:
            // The swap needs both parts: the button shrinks at once while the icon waits for
            // buttonClaimShowUpDelay and then grows. If either is missing, or no animation is
            // wanted, the end result is set directly.
            if (hasAnimation && claimedIcon && buttonClaim) {
                ShowObject(*claimedIcon, buttonClaimShowUpDelay);
                HideObject(*buttonClaim, 0);
            } else {
                SetActive(claimedIcon, true);
                SetActive(buttonClaim, false);
            }
            break;
        case RewardState::None: break;
    }
}

void MissionPassRewardView::ShowObject(engine::Transform& transform, float delay) {
    // Scaling to zero before activation keeps the object from appearing at full size while the
    // delay runs.
    transform.SetLocalScale({0, 0, 0});
    transform.gameObject().SetActive(true);
    Tweens::ScaleTo(transform, 1.0f, 0.2f).Ease(engine::Ease::OutBack).Delay(delay);
}

// The object is switched off only when the shrink has finished, as doing it earlier would hide the
// animation. The callback uses a raw pointer, so the transform must outlive the tween.
void MissionPassRewardView::HideObject(engine::Transform& transform, float delay) {
    engine::Transform* p = &transform;
    Tweens::ScaleTo(transform, 0.0f, 0.2f).Ease(engine::Ease::InBack).Delay(delay).OnComplete([p] {
        p->gameObject().SetActive(false);
    });
}

void MissionPassRewardView::UpdateReward(bool isChest) {
    if (!missionPassReward || missionPassReward->GetRewards().empty()) return;
    // A chest shows only its icon here; its contents appear in the tooltip opened by a click.
    if (isChest) {
        if (chestRewardIcon)
            if (const engine::Sprite* icon = GetChestIcon())
                chestRewardIcon->sprite = {icon->path, {}};
        return;
    }
    // Only the first reward is drawn on a side that is not a chest, so any further entries in the
    // list have no display of their own here.
    const MetaLayer::MissionPass::RewardData& reward = missionPassReward->GetRewards().front();
    const std::string kind = Kind(reward);
    SetActive(panelTime, false);
    SetActive(textTimeReward, false);
    // A quantity of 0 hides the number. A kind containing "Time" counts minutes and uses the time
    // panel, so 1500 is shown as the sign followed by "1d1h", with the plain number left blank.
    // Other kinds show the sign and the quantity.
    if (reward.Quantity == 0) {
        SetActive(singleRewardQuantity, false);
    } else if (kind.find("Time") != std::string::npos) {
        SetActive(panelTime, true);
        SetActive(textTimeReward, true);
        if (textTimeReward)
            textTimeReward->text = GetSign(kind) + GetFormatTimeReward(reward.Quantity);
        if (singleRewardQuantity) singleRewardQuantity->text = "";
    } else if (singleRewardQuantity) {
        singleRewardQuantity->gameObject().SetActive(true);
        singleRewardQuantity->text = engine::Text::Format("{0}{1}", GetSign(kind), reward.Quantity);
    }
    // Has to come after the quantity branches, since it hides the number that they may just have
    // switched on. Ribbons are touched only for this kind and otherwise stay as they were.
    if (kind.find("Vip0") != std::string::npos) {
        for (auto& ribbon : ribbons) SetActive(ribbon, isShowRibbonForFirstVipReward);
        SetActive(singleRewardQuantity, false);
    }
    if (singleRewardIcon)
        if (const engine::Sprite* icon = MissionPassRewardTypeManager::GetSprite(kind))
            singleRewardIcon->sprite = {icon->path, {}};
}

std::string MissionPassRewardView::GetFormatTimeReward(int minutes) {
    // Splits minutes into days, hours and the rest: 1565 gives 1, 2 and 5, so "1d2h5m". Parts that
    // are zero are dropped, so 1445 gives "1d5m", and 0 gives an empty string.
    const int days = minutes / 1440, hours = minutes % 1440 / 60, rest = minutes % 60;
    std::string out;
    if (days >= 1) out += std::to_string(days) + "d";
    if (hours >= 1) out += std::to_string(hours) + "h";
    if (rest >= 1) out += std::to_string(rest) + "m";
    return out;
}

std::string MissionPassRewardView::GetSign(const std::string& abbreviationName) {
    return MissionPassRewardTypeManager::GetSign(abbreviationName);
}

void MissionPassRewardView::PlayAnimation() {
    for (auto& blink : blinkEffects)
        if (blink) blink->PlayAnimation();
}

void MissionPassRewardView::StopAnimation() {
    for (auto& blink : blinkEffects)
        if (blink) blink->StopAnimation();
}

engine::Vec3 MissionPassRewardView::AnchorPosition() {
    // Tips and claim effects start from the chest object whenever it is wired, even if it is
    // hidden because the side shows a single reward.
    return chestReward ? chestReward->transform().position() : transform().position();
}

void MissionPassRewardView::OnRewardClicked() {
    // The state picks the answer to a click: a locked chest shows its contents, a locked single
    // reward shows the level hint, a ready one is claimed, and a claimed one only says so.
    switch (rewardState) {
        case RewardState::Unlocked:
            if (missionPassReward && missionPassReward->IsChest())
                ShowMessageRewardInChest();
            else
                ShowTip(AnchorPosition(), Tuning().TextPassLevel);
            break;
        case RewardState::ReadyToClaim: OnClaimClicked(); break;
        case RewardState::AlreadyClaim:
            ShowTip(AnchorPosition(), Tuning().TextAlreadyClaimReward);
            break;
        case RewardState::None: break;
    }
}

void MissionPassRewardView::ShowMessageRewardInChest() {
    if (!isUseChestRewardImage) {
        ShowTip(AnchorPosition(), "");
        return;
    }
    QVXGameEvent::GameEvent* event = MissionPassGameEventManager::GetMissionPassGameEvent();
    auto lines = MissionPassUtilities::ConvertToGameEventSystemReward(GetRewards());
    if (!event || !lines) return;
    GameEventExtensions::ShowToolTip(event, QVXGameEvent::ToolTip::GameEventToolTipPosition::None,
                                     AnchorPosition(), *lines, 1,
                                     Tuning().EnablePlusSignBetweenRewardInToolTip);
}

void MissionPassRewardView::OnClaimClicked() {
    // The connection is checked before the side's own OnClaim, so an offline click changes nothing
    // in the record and the reward stays ready to claim.
    if (!MissionPassUtilities::HasInternetConnection()) {
        PanelNoInternetManager::Show();
        return;
    }
    OnClaim();
}

// Called at the end of each side's OnClaim, after isClaimed is set. That order matters: the save
// and the row refresh below can then see the claim, and UpdateUI moves the side to AlreadyClaim.
// Listeners are told last, with the checkpoint index.
void MissionPassRewardView::ClaimCommon() {
    const auto lines = MissionPassUtilities::ConvertToGameEventSystemReward(GetRewards());
    // When the rewards cannot be converted an empty list is passed, so the rest of the claim still
    // goes ahead.
    FloatingRewardAndClaimAllRewardManager::PlayAnimationClaim(
        lines ? *lines : std::vector<QVXGameEvent::DynamicReward::RewardData>{}, AnchorPosition(),
        false, 1, false);
    if (MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager())
        track->CheckAndSaveCheckPointsList();
    MissionPassPopupMainManager::UpdateUICheckPoints(true);
    MissionPassSoundDelegate::PlaySound("ClaimReward");
    OnClaimCheckPoint.Invoke(checkPointIndex);
}

const MissionPassSpriteManager& MissionPassRewardView::SpriteManager() {
    return MissionPassSprites::Chests();
}

const engine::Sprite* MissionPassRewardFreeView::GetChestIcon() {
    return SpriteManager().GetSpriteByName("KVRQ_MPass_ChestFree");
}

void MissionPassRewardFreeView::OnClaim() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    // With no progress record the claim ends here, before any animation, sound or event.
    if (!record) return;
    if (auto* saved = record->GetCheckPoint(checkPointIndex)) {
        // The saved entry for this side may not exist until its first claim, so it is created
        // before the flag is written.
        if (!saved->rewardDataFree) saved->rewardDataFree.emplace();
        saved->rewardDataFree->isClaimed = true;
    }
    ClaimCommon();
}

std::string MissionPassRewardVipView::ChestSpriteName(int checkPointIndex) {
    // The chest picture changes every five checkpoints and repeats after six pictures. Index 5
    // gives 1, index 30 gives 6 % 6 = 0 and is turned into 6, and index 35 gives 1 again. Indexes
    // 0 to 4 also end up at 6.
    int n = (checkPointIndex / 5) % 6;
    if (n == 0) n = 6;
    return "KVRQ_MPass_Chest" + std::to_string(n);
}

const engine::Sprite* MissionPassRewardVipView::GetChestIcon() {
    return SpriteManager().GetSpriteByName(ChestSpriteName(checkPointIndex));
}

// Same steps as the free side, but the flag is kept in rewardDataVip, so the two sides of one
// checkpoint are claimed independently.
void MissionPassRewardVipView::OnClaim() {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record) return;
    if (auto* saved = record->GetCheckPoint(checkPointIndex)) {
        if (!saved->rewardDataVip) saved->rewardDataVip.emplace();
        saved->rewardDataVip->isClaimed = true;
    }
    ClaimCommon();
}

// --- rows ---

void MissionPassCheckPointMono::Wire(Parts parts) {
    _imageBgLight = parts.imageBgLight;
    _rectTransformLineYellow = parts.rectTransformLineYellow;
    _rewardFree = parts.rewardFree;
    _rewardVIP = parts.rewardVIP;
    _imageCheckPoint = parts.imageCheckPoint;
    _imageTag = parts.imageTag;
    // Slot 0 holds the tag for a reached checkpoint and slot 1 the tag for one not yet reached;
    // SetComplete and PlayAnimationFill depend on this order.
    _spritesTag[0] = std::move(parts.spritesTag[0]);
    _spritesTag[1] = std::move(parts.spritesTag[1]);
    _textCheckPoint = parts.textCheckPoint;
    _gameObjectStar = parts.gameObjectStar;
}

void MissionPassCheckPointMono::InitData(MissionPassCheckPoint& checkPoint, int checkPointIndex) {
    // Only the address is kept, so the checkpoint must stay in place for as long as the row uses
    // it.
    missionPassCheckPoint = &checkPoint;
    _checkPointIndex = checkPointIndex;
    // Saved progress is copied into the mission so that IsReached and the bar work from it. A
    // record shorter than the track, say 10 entries for index 12, leaves the mission's progress
    // untouched.
    if (const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
        if (checkPointIndex >= 0 && static_cast<int>(record->checkPoints.size()) > checkPointIndex)
            checkPoint.GetMission().SetMissionProgress(
                record->checkPoints[checkPointIndex].progresses);
    InitUI();
    // Rows start with the line and the light off; whoever lays out the track turns them on where
    // needed.
    HideLineYellow(false, false);
}

void MissionPassCheckPointMono::InitUI() {
    // The row at index 0 shows a star in place of a number, so visible numbering starts at 1.
    const bool first = _checkPointIndex == 0;
    SetActive(_gameObjectStar, first);
    SetActive(_textCheckPoint, !first);
    if (_textCheckPoint && !first) _textCheckPoint->text = std::to_string(_checkPointIndex);
    if (!missionPassCheckPoint) return;
    auto side = [this](const engine::Ref<MissionPassRewardView>& view,
                       const MissionPassReward* rewards) {
        // A side with no reward is emptied explicitly, because a reused row could otherwise still
        // show the reward of its previous checkpoint.
        if (!view) return;
        if (rewards)
            view->InitData(*rewards, _checkPointIndex);
        else
            view->SetEmpty();
    };
    side(_rewardFree, missionPassCheckPoint->GetRewardFree());
    side(_rewardVIP, missionPassCheckPoint->GetRewardVip());
}

bool MissionPassCheckPointMono::IsReached() const {
    const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    // Either sign is enough. With currentCheckPoint at 3, rows 0 to 2 count as reached whatever
    // their missions say, while row 3 needs its own mission to be complete.
    return (missionPassCheckPoint && missionPassCheckPoint->IsComplete()) ||
           (record && _checkPointIndex < record->currentCheckPoint);
}

// Brings both sides and the marker into line with the saved record. It reads the checkpoint set by
// InitData and does nothing without it or without a record.
void MissionPassCheckPointMono::UpdateUI(bool hasAnimation) {
    MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress();
    if (!record || !missionPassCheckPoint) return;
    const bool reached = IsReached();
    auto* saved = record->GetCheckPoint(_checkPointIndex);
    if (const MissionPassReward* vip = missionPassCheckPoint->GetRewardVip(); vip && _rewardVIP) {
        if (reached) {
            const bool first = std::any_of(
                vip->GetRewards().begin(), vip->GetRewards().end(),
                [](const auto& r) { return Kind(r).find("Vip0") != std::string::npos; });
            // The pass's own first VIP reward is never offered for claiming.
            if (first && saved) {
                // The flag is written before claimed is worked out, so this side goes to
                // AlreadyClaim in the same call and its claim button is not offered.
                if (!saved->rewardDataVip) saved->rewardDataVip.emplace();
                saved->rewardDataVip->isClaimed = true;
                record->SaveData();
            }
            // A missing saved entry counts as not claimed, so a reached reward that was never
            // recorded becomes ReadyToClaim.
            const bool claimed = saved && saved->rewardDataVip && saved->rewardDataVip->isClaimed;
            _rewardVIP->SetState(claimed ? RewardState::AlreadyClaim : RewardState::ReadyToClaim,
                                 hasAnimation);
        } else {
            _rewardVIP->SetState(RewardState::Unlocked, hasAnimation);
        }
    }
    if (missionPassCheckPoint->GetRewardFree() && _rewardFree) {
        if (reached) {
            const bool claimed = saved && saved->rewardDataFree && saved->rewardDataFree->isClaimed;
            _rewardFree->SetState(claimed ? RewardState::AlreadyClaim : RewardState::ReadyToClaim,
                                  hasAnimation);
        } else {
            _rewardFree->SetState(RewardState::Unlocked, hasAnimation);
        }
    }
    SetComplete(reached);
}

// Sets the marker at once, full or empty; PlayAnimationFill is the animated way to reach the same
// full state.
void MissionPassCheckPointMono::SetComplete(bool isComplete) {
    SetCheckPointFillAmount(isComplete ? 1.0f : 0.0f);
    SetImageTag(_spritesTag[isComplete ? 0 : 1]);
}

void MissionPassCheckPointMono::SetCheckPointFillAmount(float fillAmount) {
    if (_imageCheckPoint) _imageCheckPoint->SetFillAmount(fillAmount);
}

void MissionPassCheckPointMono::SetImageTag(const engine::ui::Sprite& sprite) {
    if (_imageTag) _imageTag->sprite = sprite;
}

void MissionPassCheckPointMono::PlayAnimationFill(bool skipAnimation, float delay) {
    if (skipAnimation || !_imageCheckPoint) {
        SetCheckPointFillAmount(1);
        SetImageTag(_spritesTag[0]);
        return;
    }
    // The tag changes halfway through the 0.18 second fill. With a delay of 0.5 the fill runs from
    // 0.5 to 0.68 and the tag swaps at 0.59.
    FillTo(*_imageCheckPoint, 1, 0.18f).Ease(engine::Ease::Linear).Delay(delay);
    Tweens::DelayedCall(this, delay + 0.09f, [this] { SetImageTag(_spritesTag[0]); });
}

void MissionPassCheckPointMono::CheckpointAnimations(bool isShowing) {
    if (_imageBgLight) engine::ui::Fade(*_imageBgLight, isShowing ? 1.0f : 0.0f, 0.25f);
    if (!_imageLockCheckPoint) return;
    engine::Transform& badge = _imageLockCheckPoint->transform();
    // A running pop or shrink is stopped first, otherwise a quick show and hide would have two
    // tweens setting the badge's scale against each other.
    Tweens::Kill(badge);
    if (isShowing) {
        // Grows a little past full size, to 1.15, and then settles at 1 with an elastic ease.
        auto& s = Tweens::Sequence();
        s.Append(Tweens::ScaleTo(badge, 1.15f, 0.15f))
            .Append(Tweens::ScaleTo(badge, 1.0f, 0.35f).Ease(engine::Ease::OutElastic));
    } else {
        Tweens::ScaleTo(badge, 0.0f, 0.15f);
    }
}

void MissionPassCheckPointMono::ShowLineYellow(bool isLeft, bool hasAnimation, bool isUpperLine) {
    // For the upper line, a row that has both a light and a line is left exactly as it is: nothing
    // slides and the light is not switched on.
    if (isUpperLine && _imageBgLight && _rectTransformLineYellow) return;
    // A row with no line can still be highlighted, so it goes straight to the light and badge.
    if (!_rectTransformLineYellow) {
        CheckpointAnimations(true);
        return;
    }
    engine::RectTransform& line = *_rectTransformLineYellow;
    const float y = line.anchoredPosition.y;
    line.gameObject().SetActive(true);
    if (!hasAnimation) {
        // Stops a slide that may still be running, which would otherwise carry on moving the line
        // after it is set to 0.
        Tweens::Kill(line);
        line.SetAnchoredPosition({0, y});
        CheckpointAnimations(true);
        return;
    }
    MissionPassSoundDelegate::PlaySound("ShowLineYellow");
    const float width = line.sizeDelta.x;
    // Shifts the line one width to the side it enters from: at x 0 with a width of 800, isLeft
    // starts it at -800. The height is kept, as only x is animated.
    line.SetAnchoredPosition({line.anchoredPosition.x + (isLeft ? -width : width), y});
    const float half = _progressAnimationTimeDiff / 2;
    Tweens::AnchorX(line, 0, half);
    // The light waits for the same half interval as the slide, so the row lights up when the line
    // arrives.
    Tweens::DelayedCall(this, half, [this] { CheckpointAnimations(true); });
}

void MissionPassCheckPointMono::HideLineYellow(bool isLeft, bool hasAnimation) {
    if (_rectTransformLineYellow) {
        engine::RectTransform& line = *_rectTransformLineYellow;
        // Any slide is stopped and x is put back to 0, so the way out starts from the resting
        // place and not from halfway through an entry.
        Tweens::Kill(line);
        line.SetAnchoredPosition({0, line.anchoredPosition.y});
        if (hasAnimation) {
            MissionPassSoundDelegate::PlaySound("HideLineYellow");
            engine::RectTransform* p = &line;
            // The line leaves by one width, to -800 for isLeft with a width of 800, and is
            // switched off only on arrival so that the slide stays visible.
            Tweens::AnchorX(line, isLeft ? -line.sizeDelta.x : line.sizeDelta.x, 0.5f)
                .OnComplete([p] { p->gameObject().SetActive(false); });
        } else {
            line.gameObject().SetActive(false);
        }
    }
    CheckpointAnimations(false);
}

// Reads the states last given by UpdateUI. After InitData alone both sides are None, so this and
// IsClaimOrReadyClaim return false.
bool MissionPassCheckPointMono::IsReadyToClaim() const {
    auto ready = [](const engine::Ref<MissionPassRewardView>& v) {
        return v && v->GetRewardState() == RewardState::ReadyToClaim;
    };
    return ready(_rewardFree) || ready(_rewardVIP);
}

// Unlike IsReadyToClaim, this stays true after a claim, so it tells whether a side has been
// unlocked at all.
bool MissionPassCheckPointMono::IsClaimOrReadyClaim() const {
    auto any = [](const engine::Ref<MissionPassRewardView>& v) {
        return v && (v->GetRewardState() == RewardState::ReadyToClaim ||
                     v->GetRewardState() == RewardState::AlreadyClaim);
    };
    return any(_rewardFree) || any(_rewardVIP);
}

// --- progress bar ---

bool MissionPassProgressView::IsBonusBankMode() {
    // Needs both the finished track and the configuration switch. The bar and the scroll view
    // share this test, so they change over to the bank together.
    return MissionPassGameEventDataManager::IsCompleteAllCheckPoint() &&
           Tuning().EnableBonusBankRewardProgressStep;
}

void MissionPassProgressView::Wire(engine::ui::Image* imageProgress, engine::ui::Text* textProgress,
                                   engine::RectTransform* panelCurrentCheckPointNumber,
                                   engine::ui::Text* textCurrentCheckPoint) {
    _imageProgress = imageProgress;
    _textProgress = textProgress;
    _panelCurrentCheckPointNuber = panelCurrentCheckPointNumber;
    _textCurrentCheckPoint = textCurrentCheckPoint;
}

void MissionPassProgressView::InitData(MissionPassMission& missionPassMission) {
    // The mission is held by address and must outlive its use here. The target is stored before
    // InitUI, because ShowFill prints it.
    _missionPassMission = &missionPassMission;
    _target = missionPassMission.GetTarget();
    InitUI();
}

void MissionPassProgressView::InitUI() {
    if (_textCurrentCheckPoint)
        if (const MissionPassUserProgress* record = MissionPassGameEventDataManager::UserProgress())
            _textCurrentCheckPoint->text = std::to_string(record->currentCheckPoint);
    UpdateUI();
}

void MissionPassProgressView::ShowFill(float fill, int progress) {
    if (_imageProgress) _imageProgress->SetFillAmount(fill);
    // The count is capped at the target, so 12 out of 10 reads "10/10"; the fill is passed on as
    // it was computed.
    if (_textProgress)
        _textProgress->text = engine::Text::Format("{0}/{1}", std::min(progress, _target), _target);
}

// The level number and the coin amount take each other's place, so exactly one of them is switched
// on when both are wired.
void MissionPassProgressView::ShowBankIcon(bool bank) {
    SetActive(_textCurrentCheckPoint, !bank);
    if (textCoinAmountTMP) {
        textCoinAmountTMP->gameObject().SetActive(bank);
        if (bank) textCoinAmountTMP->text = std::to_string(Tuning().BonusBankStepCoinValue);
    }
    if (iconProgressImage)
        iconProgressImage->sprite = bank ? iconProgressCoinSprite : iconProgressLevelSprite;
}

void MissionPassProgressView::UpdateUI() {
    const int progress = _missionPassMission ? _missionPassMission->GetProgress() : 0;
    // The fill is a share of fullProgress: 3 of 10 gives 0.3 times that value. A target below 1
    // counts as full, which also avoids dividing by zero.
    const float fill =
        _target >= 1 ? fullProgress * static_cast<float>(progress) / static_cast<float>(_target)
                     : 1;
    ShowFill(fill, progress);
    ShowBankIcon(IsBonusBankMode());
}

// Shows a given checkpoint in place of the saved current one, so the animation can step through
// levels already passed. It replaces the stored mission and target but leaves the bank icon alone.
void MissionPassProgressView::UpdateTempUI(MissionPassMission& missionPassMission, int index) {
    if (_textCurrentCheckPoint) _textCurrentCheckPoint->text = std::to_string(index);
    _missionPassMission = &missionPassMission;
    _target = missionPassMission.GetTarget();
    const int progress = missionPassMission.GetProgress();
    ShowFill(_target >= 1 ? fullProgress * static_cast<float>(progress) / _target : 1, progress);
}

void MissionPassProgressView::PlayParticle() {
    if (!_particle) return;
    // An earlier hide timer is cancelled and the object is turned off and on again. Without this,
    // a replay after 0.4 seconds would be cut short 0.2 seconds later by the old timer.
    if (Tweens::KillById(kParticleTimerId) > 0) _particle->SetActive(false);
    _particle->SetActive(true);
    if (auto* system = _particle->GetComponent<engine::ParticleSystem>()) system->Play();
    Tweens::DelayedCall(this, 0.6f, [this] {
        if (_particle) _particle->SetActive(false);
    }).Id(kParticleTimerId);
}

void MissionPassProgressView::PlayAnimationIncrease(int startIndex, int endIndex,
                                                    bool skipAnimation,
                                                    std::function<void()> callback) {
    MissionPassCheckPointManager* track = MissionPassGameEventDataManager::CheckPointManager();
    auto* points = track ? track->GetCheckPoints() : nullptr;
    // With no track to animate, the callback still runs, so a caller waiting for the end of the
    // animation can go on.
    if (!points || points->empty()) {
        if (callback) callback();
        return;
    }
    const int last = static_cast<int>(points->size()) - 1;
    // An end index past the track is pulled back to the last checkpoint; with 30 points, 35
    // becomes 29.
    endIndex = std::min(endIndex, last);
    const bool bank = IsBonusBankMode();
    if (bank) {
        if (engine::RectTransform* rect = MissionPassPopupMainManager::GetTransformBonusBank())
            _bonusBank = rect->gameObject().GetComponent<MissionPassBonusBank>();
        if (_bonusBank)
            if (MissionPassBonusBankRewardPerStep* perStep =
                    _bonusBank->GetRewardPerStepComponent())
                perStep->OnEnter();
    }
    // Jumps straight to the end checkpoint and reports completion. In bank mode skipAnimation has
    // no such effect, as the bank plays its own step below.
    if (skipAnimation && !bank) {
        MissionPassMission& missions = (*points)[endIndex].GetMission();
        UpdateTempUI(missions, endIndex);
        if (callback) callback();
        return;
    }
    if (bank) {
        if (!_bonusBank) return;
        MissionPassBonusBankRewardPerStep* perStep = _bonusBank->GetRewardPerStepComponent();
        if (!perStep) return;
        // The callback is moved into the bank's step animation, which takes over from here; the
        // bar's own sequence is not built.
        perStep->TriggerProgressAnim(std::move(callback));
        return;
    }
    // A sequence from an earlier call is stopped, or two of them would drive the same bar and
    // text.
    _sequence.Kill();
    auto& s = Tweens::Sequence();
    s.AppendInterval(0.5f);
    // Read once while the sequence is built, not when each segment starts. A segment that ends at
    // exactly this value plays no start sound.
    const float fillAtBuild = _imageProgress ? _imageProgress->fillAmount() : 0;
    // Separates moving through checkpoints from progress within one. From 2 to 2 there are no
    // particles, bounce or full-bar sound, even if that checkpoint is complete. From 2 to 4, with
    // a bar image, the steps add up to 0.5 + 3 × 0.45 + 2 × 0.15 = 2.15 seconds.
    const bool several = startIndex != endIndex;
    for (int i = startIndex; i <= endIndex; ++i) {
        // A start before the track is allowed: from -1 to 2 animates checkpoints 0, 1 and 2.
        if (i < 0) continue;
        // The callbacks keep pointers into the track's list, so the list must not be rebuilt or
        // resized while the sequence is running.
        MissionPassCheckPoint* point = &(*points)[i];
        MissionPassMission* missions = &point->GetMission();
        const int target = missions->GetTarget();
        const float end = target >= 1 ? fullProgress * static_cast<float>(missions->GetProgress()) /
                                            static_cast<float>(target)
                                      : 1;
        if (_imageProgress) {
            s.Append(FillTo(*_imageProgress, end, 0.15f)
                         .Ease(engine::Ease::Linear)
                         .OnStart([end, fillAtBuild] {
                             if (end != fillAtBuild)
                                 MissionPassSoundDelegate::PlaySound("FillProgressStart");
                         })
                         .OnComplete([this, missions, point, i, several] {
                             // The number and count change only after the bar has filled, and this
                             // happens for an unfinished checkpoint too; the effects below are for
                             // finished ones.
                             UpdateTempUI(*missions, i);
                             if (!point->IsComplete() || !several) return;
                             // With _isCustomAnim set, listeners supply the level-up effect in
                             // place of the built-in particles and bounce. The full-bar sound
                             // plays either way.
                             if (_isCustomAnim) {
                                 triggerFxCompleteProgressBarLevel.Invoke();
                             } else {
                                 PlayParticle();
                                 if (_panelCurrentCheckPointNuber) {
                                     auto& bounce = Tweens::Sequence();
                                     bounce
                                         .Append(Tweens::ScaleTo(*_panelCurrentCheckPointNuber,
                                                                 1.1f, 0.1f))
                                         .Append(Tweens::ScaleTo(*_panelCurrentCheckPointNuber,
                                                                 1.0f, 0.1f));
                                 }
                             }
                             MissionPassSoundDelegate::PlaySound("FillProgressFull");
                         }));
        } else {
            // Without a bar image there is nothing to tween, but the texts still have to step
            // through the checkpoints.
            s.AppendCallback([this, missions, i] { UpdateTempUI(*missions, i); });
        }
        if (several) s.AppendInterval(0.3f);
        s.AppendCallback([this, points, point, i, last] {
            if (!point->IsComplete()) return;
            // After a finished checkpoint the bar is emptied and the next one introduced:
            // finishing 2 on a longer track shows 3 and "0/" with its target. After the last one
            // the display changes to the bank, if that is enabled.
            if (i + 1 <= last) {
                MissionPassMission& next = (*points)[i + 1].GetMission();
                if (_imageProgress) _imageProgress->SetFillAmount(0);
                if (_textProgress) _textProgress->text = "0/" + std::to_string(next.GetTarget());
                if (_textCurrentCheckPoint) _textCurrentCheckPoint->text = std::to_string(i + 1);
            } else if (Tuning().EnableBonusBankRewardProgressStep) {
                ShowBankIcon(true);
                MissionPassBonusBankRewardPerStep::I()->OnEnter();
            }
        });
        if (several && i != endIndex) s.AppendInterval(0.15f);
    }
    // Added last, so the caller hears back only after every segment and pause has played.
    s.AppendCallback([callback] {
        if (callback) callback();
    });
    // Kept so that the next call can stop this sequence before building its own.
    _sequence = s;
}

// --- scroll rule ---

void MissionPassScrollView::ScrollToItem(engine::RectTransform* target, float duration,
                                         float delay) {
    if (!scrollView || !scrollView->content || !scrollView->viewport || !target) return;
    engine::RectTransform* bank = nullptr;
    if (MissionPassProgressView::IsBonusBankMode()) {
        bank = MissionPassPopupMainManager::GetTransformBonusBank();
        // Once the bank is active it replaces whatever row was asked for; if its transform is not
        // available, the requested row is used.
        if (bank) target = bank;
    }
    const float H = scrollView->viewport->rect().height;
    const float C = scrollView->content->rect().height;
    const float y = target->anchoredPosition.y;
    engine::ui::ScrollRect* scroll = scrollView.get();
    // Positions run downwards from 0 as negative numbers. With a view of 800 and content of 3000,
    // a row above -400 needs no scrolling, one below -2600 goes to the bottom, and those between
    // are centred.
    if (y > -H / 2) {
        engine::Log::Warning(
            "MissionPassScrollView - the rect is in the first half of the scroll "
            "view: no need to scroll");
        return;
    }
    if (y < -C + H / 2) {
        engine::Log::Warning(
            "MissionPassScrollView - the rect is at the very bottom of the "
            "content, so just scroll there");
        // A vertical position of 0 is the bottom of the content and 1 is the top.
        scroll->SetVerticalNormalizedPosition(0);
        return;
    }
    // The bank is aimed at the bottom rather than centred. The target is not null at this point,
    // so it cannot match a missing bank by accident.
    const float aim = target == bank ? 0 : CalculateFocusedScrollPosition(*scroll, *target).y;
    if (duration > 0) {
        Tweens::To(*scroll, std::function<float()>([scroll] {
            return scroll->verticalNormalizedPosition();
        }),
                   std::function<void(float)>(
                       [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }),
                   aim, duration)
            .Ease(engine::Ease::Linear)
            .Delay(delay);
    } else {
        scroll->SetVerticalNormalizedPosition(aim);
    }
}

engine::Vec3 MissionPassScrollView::GetWidgetWorldPoint(engine::RectTransform& target) {
    // The rectangle's centre, whatever its pivot: halfway between opposite world corners.
    engine::Vec3 corners[4];
    target.GetWorldCorners(corners);
    return (corners[0] + corners[2]) * 0.5f;
}

engine::Vec3 MissionPassScrollView::GetWorldPointInWidget(engine::RectTransform& target,
                                                          engine::Vec3 worldPoint) {
    // The result is relative to the target's pivot, which is why the focus calculation adds the
    // pivot offset afterwards.
    return target.InverseTransformPoint(worldPoint);
}

engine::Vec2 MissionPassScrollView::CalculateFocusedScrollPosition(
    engine::ui::ScrollRect& scrollView, engine::RectTransform& item) {
    engine::RectTransform& content = *scrollView.content;
    // Turns the item's centre into a distance from the content's lower left corner. With a height
    // of 3000 and a vertical pivot of 1, a local y of -1000 becomes -1000 + 3000 = 2000.
    const engine::Vec3 centre = GetWorldPointInWidget(content, GetWidgetWorldPoint(item));
    const engine::Rect box = content.rect();
    const engine::Vec2 size{box.width, box.height};
    return CalculateFocusedScrollPosition(
        scrollView,
        engine::Vec2{centre.x + size.x * content.pivot.x, centre.y + size.y * content.pivot.y});
}

engine::Vec2 MissionPassScrollView::CalculateFocusedScrollPosition(
    engine::ui::ScrollRect& scrollView, engine::Vec2 focusPoint) {
    engine::RectTransform& content = *scrollView.content;
    const engine::Rect box = content.rect();
    const engine::Vec2 S{box.width, box.height};
    auto* parent = dynamic_cast<engine::RectTransform*>(content.parent());
    // The content's parent serves as the visible area. If it is not a RectTransform the content's
    // own size is used, and at scale 1 nothing then counts as scrollable.
    const engine::Rect view = parent ? parent->rect() : box;
    const engine::Vec2 V{view.width, view.height};
    const engine::Vec3 k = content.localScale();
    // Starts from the present position, so an axis that is disabled or already fits in view is
    // returned unchanged.
    engine::Vec2 out = scrollView.normalizedPosition();
    // Half the view is taken off to centre the point, and the rest is divided by the scrollable
    // length. Vertically, a point at 2000 in content of 3000 with a view of 800 gives 1600 / 2200,
    // about 0.73. The size test keeps the divisor above zero, and the clamp stops at the ends.
    if (scrollView.horizontal && V.x < S.x * k.x)
        out.x = std::clamp((focusPoint.x * k.x - V.x / 2) / (S.x * k.x - V.x), 0.0f, 1.0f);
    if (scrollView.vertical && V.y < S.y * k.y)
        out.y = std::clamp((focusPoint.y * k.y - V.y / 2) / (S.y * k.y - V.y), 0.0f, 1.0f);
    return out;
}

// --- particles ---

void UIParticleManager::OnEnable() {
    // Playback follows the component being enabled and disabled, so code that toggles the object
    // needs no calls of its own.
    if (_particle) _particle->Play();
}

void UIParticleManager::OnDisable() {
    if (_particle) _particle->Stop();
}

// --- not enough level ---

void MissionPassPopupNotEnoughLevel::Awake() {
    // The popup starts invisible through its canvas group and takes no input until OnEnter, while
    // its object stays active.
    SetActiveLight(false);
    if (canvasGroup) {
        canvasGroup->alpha = 0;
        canvasGroup->interactable = false;
        canvasGroup->blocksRaycasts = false;
    }
}

void MissionPassPopupNotEnoughLevel::Wire(engine::Transform* light, engine::ui::Text* textMission) {
    _light = light;
    _textMission = textMission;
}

void MissionPassPopupNotEnoughLevel::OnEnter() {
    if (canvasGroup) {
        canvasGroup->alpha = 1;
        canvasGroup->interactable = true;
        canvasGroup->blocksRaycasts = true;
    }
    if (panel) panel->SetLocalScale({1, 1, 1});
    if (_textMission) {
        std::string text = Tuning().TextNotEnoughLevel;
        const MissionPassEventConfig* config = MissionPassGameEventDataManager::EventConfig();
        const std::string level = std::to_string(config ? config->levelRequired : 0);
        // Each 'x' in the message is replaced by the required level, so "Reach x" with level 12
        // becomes "Reach 12". The wording must therefore use 'x' only as this marker. The search
        // goes on after the inserted digits, and with no event configuration the level is shown as
        // 0.
        for (size_t at = text.find('x'); at != std::string::npos;
             at = text.find('x', at + level.size()))
            text.replace(at, 1, level);
        _textMission->text = text;
    }
    SetActiveLight(true);
}

// Only input is switched off; the panel stays visible and the light keeps turning until something
// else removes the popup.
void MissionPassPopupNotEnoughLevel::OnExit() {
    if (!canvasGroup) return;
    canvasGroup->interactable = false;
    canvasGroup->blocksRaycasts = false;
}

void MissionPassPopupNotEnoughLevel::OnButtonClicked() {
    // Input is blocked before the dismissal, so the panel does not take another tap in between.
    OnExit();
    MissionPassPopupMainManager::Dismiss();
}

void MissionPassPopupNotEnoughLevel::SetActiveLight(bool isActive) {
    // The old turn is stopped in both cases: switching off must end the endless tween, and
    // switching on again must not leave two of them running.
    _turn.Kill();
    if (!_light) return;
    if (!isActive) {
        _light->gameObject().SetActive(false);
        return;
    }
    _light->gameObject().SetActive(true);
    _light->SetLocalEulerAngles({0, 0, 0});
    // The angle runs from 0 to -360 in 8 seconds, or 45 degrees a second, and the end looks the
    // same as the start, so the loop shows no jump. It repeats until _turn is killed, and the
    // setter's raw pointer needs the light to live that long.
    engine::Transform* light = _light.get();
    // Each turn goes on from where the last one ended.
    _turn = Tweens::To(*light, std::function<float()>([] { return 0.0f; }),
                       std::function<void(float)>([light](float a) {
                           light->SetLocalEulerAngles({0, 0, -a});
                       }),
                       360.0f, 8)
                .Ease(engine::Ease::Linear)
                .Loops(-1);
}
