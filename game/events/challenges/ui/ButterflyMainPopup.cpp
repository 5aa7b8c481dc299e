/*
 * Shows the checkpoint track as gift boxes along a bar and lets the player claim them one at a
 * time or all together. Opening the popup fetches the track from the popup manager, places the
 * boxes and then draws the bar, the sentence and the play button from it; closing takes the boxes
 * away again. Progress and claims live in the track, and the widgets only mirror them. The panel
 * with the explanation is loaded on first use and then kept, so its entry has to cope with an exit
 * animation that is still running.
 */
#include "game/events/challenges/ui/ButterflyMainPopup.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFade.h"
#include "game/core/ui/UiLayout.h"
#include "game/events/challenges/ChallengeGameEventPopup.h"
#include "game/events/challenges/ChallengeHooks.h"
#include "game/events/challenges/ChallengeTimed.h"
#include "game/events/framework/ui/GameEventFloatingReward.h"
#include "game/events/framework/ui/GameEventToolTip.h"
#include "game/events/framework/ui/GameEventUiExtensions.h"

namespace QVXGameEvent::ButterflyChallenge {
namespace {
// The track lives on its event's object.
QVXGameEvent::GameEvent* EventOf(const engine::Ref<CheckPointManager>& track) {
    return track ? track->gameObject().GetComponent<QVXGameEvent::GameEvent>() : nullptr;
}
}  // namespace

float MainPopupRules::TargetFill(const std::vector<float>& percents, std::optional<int32_t> index,
                                 int32_t current, int32_t target) {
    if (!index) return 1;
    const auto k = static_cast<size_t>(*index);
    // An index outside the list or a target of 0 or less also counts as full; the target test
    // keeps the division below away from 0. A negative index has become a huge k by now, but k is
    // not used before this test.
    if (*index < 0 || k >= percents.size() || target <= 0) return 1;
    const float from = k == 0 ? 0 : percents[k - 1];
    const float to = percents[k];
    return from + (to - from) * static_cast<float>(current) / static_cast<float>(target);
}

// With the popup's default sentence, index 1 and the number 12, "Collect 0 more..." becomes
// "Collect 12 more...". Two spaces in a row make an empty word that counts towards the index, so a
// changed pattern needs an index that fits it.
std::string MainPopupRules::CollectSentence(const std::string& pattern, int insertIndex,
                                            int32_t number) {
    std::vector<std::string> words;
    std::string word;
    std::istringstream in(pattern);
    while (std::getline(in, word, ' ')) words.push_back(word);
    // An index that fits no word leaves the pattern as it is, with whatever number it already
    // contains.
    if (insertIndex < 0 || static_cast<size_t>(insertIndex) >= words.size()) return pattern;
    words[static_cast<size_t>(insertIndex)] = std::to_string(number);
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) out += (i ? " " : "") + words[i];
    return out;
}

// ---- gift box ----

void BCCheckPointMono::Init(int32_t index, const std::vector<DynamicReward::RewardData>& rewards,
                            bool isFull, bool isClaimed, engine::Vec3 anchoredPosition,
                            CheckPointManager* manager) {
    rewardDataList = rewards;
    checkpointManager = manager;
    checkpointIndex = index;
    if (auto* rt = gameObject().rectTransform())
        rt->SetAnchoredPosition({anchoredPosition.x, anchoredPosition.y});
    // A box that is not full gets neither state, even with isClaimed set, and stays closed without
    // a button.
    Look(isFull && isClaimed, isFull && !isClaimed);
}

void BCCheckPointMono::Look(bool claimed, bool claimable) {
    if (checkMark) checkMark->SetActive(claimed);
    if (buttonClaim) buttonClaim->SetActive(claimable);
    if (glowGiftSprite) glowGiftSprite->SetActive(claimable);
    if (giftImage) giftImage->sprite = claimed ? openGiftSprite : closeGiftSprite;
}

// Records the claim on the track by index, then switches this box to its open look directly,
// without asking the track again.
void BCCheckPointMono::UpdateAfterClaiming() {
    if (checkpointManager) checkpointManager->UpdateDataAfterClaimingCheckpoint(checkpointIndex);
    Look(true, false);
}

void BCCheckPointMono::OnClickClaim() {
    // The claim is recorded and the claim button hidden before the burst starts, so the button is
    // gone while the rewards fly.
    UpdateAfterClaiming();
    // The burst hands the rewards over as it plays.
    GameEventExtensions::PlayAnimationClaim(EventOf(checkpointManager), rewardDataList,
                                            transform().localPosition(), false, 1, true, true);
    TrackEventClaim();
}

void BCCheckPointMono::OnShowRewards() {
    // The offset is in the box's own units, so the spot keeps to the box's top on any screen.
    GameEventExtensions::ShowToolTip(
        EventOf(checkpointManager), ToolTip::GameEventToolTipPosition::None,
        transform().TransformPoint({0, showListRewardOffset, 0}), rewardDataList, 1, false);
}

void BCCheckPointMono::TrackEventClaim() {
    engine::Log::Info("Butterfly Challenge - Tracking Event Open Check Point ",
                      checkpointIndex + 1);
    // Checkpoints count from 0 in the code and from 1 in the tracked event: the first box is sent
    // as 1.
    ActionDelegate::TrackEvent("gowClaim", {{"checkpoint", checkpointIndex + 1}});
}

// ---- play button ----

void MainBtnUpdater::UpdateUI(CheckPointManager& checkPointManager) {
    const bool full = checkPointManager.IsComplete();
    // Asked only of a full track, so one that is still filling keeps "CONTINUE" and an enabled
    // button even when every box reached so far is claimed.
    const bool claimedAll = full && checkPointManager.IsClaimAll();
    if (buttonImage) buttonImage->sprite = claimedAll ? disableSprite : enableSprite;
    if (buttonText) buttonText->text = !full ? "CONTINUE" : claimedAll ? "FINISHED" : "FINISH";
    if (mainButton) mainButton->SetInteractable(!claimedAll);
}

// ---- the popup ----

void MainPopup::OnEnter() {
    // Runs on every opening, whatever caused it, with the same key that
    // PopupManager::CheckAutoShow tests before its timed opening.
    TimeFromEventHelper::OnEventExecute(ConfigData::GetAutoShowNotificationKey());
    // OnExit undoes this under the same flag, so controlBanner must not change while the popup is
    // open; switched off in between, it would leave the banners disabled.
    if (controlBanner && Manager()) Manager()->SetEnableBannerAds(false);
    Init();
    OnShowEvent.Invoke();
}

void MainPopup::Init() {
    // Once found, the track is kept. While the manager has none, nothing is drawn and the next
    // OnEnter tries again.
    if (!_isDataSet) {
        _checkPointManager = Manager() ? Manager()->GetCheckPointManager() : nullptr;
        _isDataSet = static_cast<bool>(_checkPointManager);
    }
    if (!_isDataSet) return;
    const float width = progressBar && progressBar->rectTransform()
                            ? progressBar->rectTransform()->rect().width
                            : 0;
    // The percents are shares of the bar's width: 0.25 on a bar 600 wide gives an anchor at 150.
    // TargetFill reads the same list, which is what makes the fill end at a box when its
    // checkpoint is full.
    std::vector<float> anchors;
    for (float percent : checkpointPercentList) anchors.push_back(percent * width);
    if (progressBar)
        _checkPointManager->PopulateUiWitchCheckPoints<BCCheckPointMono>(&progressBar->transform(),
                                                                         anchors);
    UpdateProgressBar();
    UpdateProgressText();
    if (mainBtnUpdater) mainBtnUpdater->UpdateUI(*_checkPointManager);
}

void MainPopup::OnExit() {
    if (controlBanner && Manager()) Manager()->SetEnableBannerAds(true);
    // Counterpart of the populate call in Init, which runs again on each opening.
    if (_isDataSet) _checkPointManager->DeSpawnAllCheckPoint();
    // The claim-all route hides this panel, and the popup must not come up without it next time.
    if (mainPanel) mainPanel->SetActive(true);
    OnHideEvent.Invoke();
}

void MainPopup::UpdateProgressBar() {
    if (!progressBar || !_checkPointManager) return;
    const auto* current = _checkPointManager->CurrentCheckPoint();
    const float target = current ? MainPopupRules::TargetFill(checkpointPercentList, current->Index,
                                                              current->Progress().Current(),
                                                              current->Progress().Target())
                                 : 1.0f;
    // A bar within a thousandth of its target starts no tween.
    if (std::fabs(progressBar->fillAmount() - target) <= 0.001f) return;
    // The tween may outlive the bar, so its lambdas hold a Ref and test it at each step.
    engine::Ref<engine::ui::Image> bar = progressBar;
    engine::Tweens::To(
        progressBar.get(), [bar] { return bar ? bar->fillAmount() : 0.0f; },
        [bar](float x) {
            if (bar) bar->SetFillAmount(x);
        },
        target, 0.5f);
}

void MainPopup::UpdateProgressText() {
    if (!progressText || !_checkPointManager) return;
    const auto* current = _checkPointManager->CurrentCheckPoint();
    // The sentence shows what is left: 8 of 20 collected gives 12. Without a current checkpoint it
    // is cleared.
    progressText->text = current ? MainPopupRules::CollectSentence(
                                       collectText, numberInsertIndex,
                                       current->Progress().Target() - current->Progress().Current())
                                 : std::string();
}

void MainPopup::OnPlayButtonClick() {
    CheckPointManager* track = _checkPointManager.get();
    // A missing, unfinished or fully claimed track just closes the popup and passes the click on;
    // the claim-all route below is for a full track with boxes left to claim.
    if (!track || !track->IsComplete() || track->IsClaimAll()) {
        Close();
        ActionDelegate::OnPlayButtonClick();
        return;
    }
    const auto available = track->GetAvailableCheckPointsToClaim();
    if (!available || available->empty()) {
        Close();
        return;
    }
    // Rewards and indexes are copied out because the callback below runs later and looks the
    // checkpoints up again by index instead of keeping these pointers.
    std::vector<DynamicReward::RewardData> lines;
    std::vector<int32_t> indexes;
    for (const auto* c : *available) {
        lines.insert(lines.end(), c->RewardDataList.begin(), c->RewardDataList.end());
        indexes.push_back(c->Index);
    }
    if (mainPanel) mainPanel->SetActive(false);
    OnShowClaimAll.Invoke();
    if (lines.empty()) return;
    engine::Ref<CheckPointManager> held(track);
    ActionDelegate::ShowClaimAllReward(
        lines, "", engine::Bound(this, [this, held, indexes] {
            // Unlike a single claim, which is recorded before its burst, these boxes are marked
            // only once the callback runs. The marks come before the update and the tracking, so
            // both work on the new state. A track or checkpoint that is gone by now is skipped.
            for (int32_t i : indexes)
                if (auto* c = held ? held->GetCheckPointByIndex(i) : nullptr) c->SetClaim();
            ActionDelegate::UpdateCheckPointManager();
            ActionDelegate::TrackClaimCheckPoint(indexes);
            if (mainPanel) mainPanel->SetActive(true);
            OnHideClaimAll.Invoke();
            Close();
        }));
}

}  // namespace QVXGameEvent::ButterflyChallenge

namespace QVXGameEvent::ButterflyChallenge {

// The panel is created on the first call and reused afterwards; theme index 2 asks for the
// template "Theme2/InfoPopup". A failed load leaves the reference empty, so the next call tries
// again.
void MainPopup::ShowPopupInfo() {
    if (!butterflyChallengePanelInfo) {
        const auto path = ActionDelegate::GetVariantTemplatePath(
            "Theme" + std::to_string(ActionDelegate::ThemeIndex()) + "/InfoPopup");
        auto prefab = path ? engine::Resources::Load<engine::Prefab>(*path) : nullptr;
        engine::GameObject* go =
            prefab ? engine::GameObject::Instantiate(*prefab, &transform()) : nullptr;
        butterflyChallengePanelInfo = go ? go->GetComponent<InfoPopup>() : nullptr;
        if (!butterflyChallengePanelInfo) {
            engine::Log::Error("Butterfly Challenge - ", "Info Popup Template Missing");
            return;
        }
        // Belongs to creation, not to each showing: closing fades the graphics to 0, and a later
        // Init would capture those zeros as the alphas to restore.
        butterflyChallengePanelInfo->Init();
    }
    butterflyChallengePanelInfo->OnEnter();
}

void InfoPopup::SetAlpha(engine::ui::Graphic* graphic, float alpha) {
    if (graphic) graphic->color.a = alpha;
}

void InfoPopup::SetActiveOverlay(bool value) {
    if (imageOverlay) imageOverlay->gameObject().SetActive(value);
}

void InfoPopup::Init() {
    SetAlpha(imageOverlay.get(), 0);
    SetActiveOverlay(false);
    maskableGraphicsAlpha.clear();
    // An empty slot still adds an entry, which keeps both lists parallel by index.
    for (const auto& g : maskableGraphics) maskableGraphicsAlpha.push_back(g ? g->color.a : 1.0f);
}

void InfoPopup::OnEnter() {
    SetActiveOverlay(true);
    PlayAnimation();
    OnShowEvent.Invoke();
}

void InfoPopup::PlayAnimation() {
    if (imageOverlay) {
        // Ends a fade-out left over from OnExit, whose completion would otherwise switch the
        // overlay off again while the panel is open.
        engine::Tweens::Kill(imageOverlay.get());
        SetAlpha(imageOverlay.get(), 0);
        engine::ui::Fade(*imageOverlay, 0.98f, AnimationDuration).Clock(engine::TweenClock::Real);
    }
    for (size_t i = 0; i < maskableGraphics.size(); ++i) {
        if (!maskableGraphics[i]) continue;
        engine::Tweens::Kill(maskableGraphics[i].get());
        const float alpha = i < maskableGraphicsAlpha.size() ? maskableGraphicsAlpha[i] : 1.0f;
        // The graphic jumps straight to white with its captured alpha, so a tint set elsewhere
        // does not survive a showing.
        maskableGraphics[i]->color = {1, 1, 1, alpha};
    }
    for (size_t k = 0; k < images.size(); ++k) {
        if (!images[k]) continue;
        engine::Transform& t = images[k]->transform();
        engine::Tweens::Kill(&t);
        t.SetLocalScale({0, 0, 0});
        // With the default duration of 0.2 the pictures start after 0.3, 0.6 and 0.9 seconds and
        // take 0.4 each, so one begins before the last has settled. OutBack overshoots full size a
        // little and then falls back.
        engine::Tweens::ScaleTo(t, 1.0f, 2 * AnimationDuration)
            .Ease(engine::Ease::OutBack)
            .Delay(AnimationDuration * static_cast<float>(k + 1) * 1.5f)
            .Clock(engine::TweenClock::Real);
    }
}

void InfoPopup::StopAnimation() {
    // Pictures still waiting for their delay would otherwise pop in while the panel fades. The
    // kill goes by transform, the target the scale tweens were started on.
    for (const auto& image : images)
        if (image) engine::Tweens::Kill(&image->transform());
    for (const auto& g : maskableGraphics)
        if (g) engine::ui::Fade(*g, 0, AnimationDuration).Clock(engine::TweenClock::Real);
}

void InfoPopup::OnExit() {
    StopAnimation();
    if (imageOverlay) {
        engine::Tweens::Kill(imageOverlay.get());
        // The overlay is switched off only when its fade is done, whereas the hide event goes out
        // at once, with the fades still running. The Ref covers an overlay destroyed in the
        // meantime.
        engine::Ref<engine::ui::Image> overlay(imageOverlay);
        engine::ui::Fade(*imageOverlay, 0, AnimationDuration)
            .Clock(engine::TweenClock::Real)
            .OnComplete([overlay] {
                if (overlay) overlay->gameObject().SetActive(false);
            });
    }
    OnHideEvent.Invoke();
}

}  // namespace QVXGameEvent::ButterflyChallenge
