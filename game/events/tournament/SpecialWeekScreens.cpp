/*
 * Runs the special week popup: the group picks one panel from the pending chest, the week's state
 * and the player's level, activates it and calls its OnEnter. The map panel takes progress from
 * the user record and limits from the master data, and sets the look of each level node. Node
 * animations are chained through completions: the connecting lines fill first, then the chest
 * progress moves. The chest panel reveals the shared reward list and, on Claim, marks the level,
 * grants the rewards and returns control to the manager's OnEnter. The manager, the record and the
 * master data can each be null, so they are tested at each use.
 */
#include "game/events/tournament/SpecialWeekScreens.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/audio/MusicManager.h"
#include "game/core/effects/Spin.h"
#include "game/events/tournament/SpecialWeekManager.h"
#include "game/events/tournament/SpecialWeekUserData.h"
#include "game/screens/components/LightEffect.h"

using engine::TweenClock;
using engine::Tweens;
using A = SpecialWeekActionsRequired;

namespace {

// State kept per engine rather than in a panel, so groups of different themes share it. Static
// accessors of the chest panel and the group hand out references into it.
struct SessionState {
    bool didShowMainLayer = false;
    std::vector<std::pair<SpecialWeek::RewardType, int>> chestRewards;
};
SessionState& Session() { return engine::PerEngine<SessionState>(); }

// Looked up anew on each call instead of being stored; null when there is no manager, which
// callers must test.
SpecialWeekManager* Manager() { return SpecialWeekManager::instance(); }
SpecialWeekUserData* Record() { return SpecialWeekUserData::Instance().get(); }

std::string Fraction(int done, int total) {
    return std::to_string(done) + "/" + std::to_string(total);
}

void SetActive(engine::GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

// ---- theme properties ----

const std::vector<std::pair<std::string, float>>& SpecialWeekUIProperties::Music() {
    // The optional itself marks the cache as built, so an empty theme list is also cached and not
    // rebuilt on each call.
    if (!_cachedMusics) {
        _cachedMusics.emplace();
        for (const SpecialWeekMusic& m : _musics)
            _cachedMusics->emplace_back(m.musicName, m.volumn);
    }
    return *_cachedMusics;
}

// Gives the canvas to the decor lights only; null entries in the list are skipped.
void SpecialWeekPanel::SetCanvas(engine::ui::Canvas* canvas) {
    for (auto& light : AllDecorLights)
        if (light) light->SetCanvas(canvas);
}

// Works on the object's transform as the tween's target, so showing and hiding act on the same
// spin. A null light is ignored, which lets a notice without a light use the same enter and exit
// code.
void SetRotatingLight(engine::GameObject* light, bool on) {
    if (!light) return;
    engine::Transform& t = light->transform();
    if (!on) {
        // The spin has no end of its own, so it is killed here rather than left running on a
        // hidden object.
        Tweens::Kill(&t);
        light->SetActive(false);
        return;
    }
    light->SetActive(true);
    // Kill before starting again: two shows in a row would otherwise leave two spins turning the
    // same transform.
    Tweens::Kill(&t);
    Effects::SpinForever(t, 360, 8).Clock(TweenClock::Real);
}

// ---- level node ----

void SpecialWeekLevelMono::Show(engine::Ref<engine::GameObject>& part, bool on) {
    if (part) part->SetActive(on);
}

void SpecialWeekLevelMono::Wire(Parts parts) {
    _isSpecialChest = parts.isSpecialChest;
    _linesFromPreviousLevel = std::move(parts.linesFromPreviousLevel);
    _levelText = parts.levelText;
    _unlock_Part = parts.unlockPart;
    _unlock_ImageChest = parts.unlockImageChest;
    _unlock_ClaimedChestImage = std::move(parts.unlockClaimedChestImage);
    _unlock_NowPart = parts.unlockNowPart;
    _unlock_ChestProgressFront = parts.unlockChestProgressFront;
    _unlock_LevelProgressText = parts.unlockLevelProgressText;
    _unlock_TomorrowPart = parts.unlockTomorrowPart;
    _unlock_TextComingSoon = parts.unlockTextComingSoon;
    _lock_Part = parts.lockPart;
}

// The index is zero-based and the label one-based: main level 0 reads "1". The index is also the
// key used later to ask the record whether this chest was claimed.
void SpecialWeekLevelMono::Init(int mainLevel) {
    _mainLevel = mainLevel;
    if (_levelText) _levelText->text = std::to_string(mainLevel + 1);
}

void SpecialWeekLevelMono::ShowPlayable() {
    Show(_unlock_Part, true);
    Show(_lock_Part, false);
    Show(_unlock_TomorrowPart, false);
    Show(_unlock_NowPart, true);
}

// Empties the connecting lines at once, with no completion to run. The tomorrow and now parts are
// left as they are, since the hidden unlocked part contains the choice and both other states set
// it again.
void SpecialWeekLevelMono::SetLockStatus() {
    Show(_unlock_Part, false);
    Show(_lock_Part, true);
    UpdateLineProgress(false, false, nullptr);
}

// Draws a main level with `done` of `gamesPerLevel` games finished. An animated call first shows
// the state before the latest game, then moves to the current one. With done 1 of 3 it starts at
// fill 0 and "0/3" and ends at 1/3 and "1/3". With done 0 the level has only just opened, so it
// starts as locked instead and unlocks after the lines have filled.
void SpecialWeekLevelMono::SetUnlockStatus(int done, int gamesPerLevel, bool animate) {
    const bool fromLocked = animate && done == 0;
    // Keeps the divisions below from dividing by zero when the games count is 0 or negative.
    const int g = std::max(gamesPerLevel, 1);
    if (fromLocked) {
        Show(_unlock_Part, false);
        Show(_lock_Part, true);
    } else {
        ShowPlayable();
        // The state one game back, as the start of the animation. Without animation
        // UpdateLineProgress runs its completion before returning, so this value, even the -1 of
        // done 0, is replaced within the same call.
        if (_unlock_ChestProgressFront)
            _unlock_ChestProgressFront->SetFillAmount(static_cast<float>(done - 1) / g);
        if (_unlock_LevelProgressText) _unlock_LevelProgressText->text = Fraction(done - 1, g);
    }
    // Runs after the progress has reached its value, so the chest changes to its claimed picture
    // last. The record is looked up at that moment, not when the animation starts.
    auto completion = [this] {
        if (SpecialWeekUserData* record = Record())
            if (record->CheckClaimedReward(_mainLevel)) UpdateClaimedChestImage();
    };
    const float fraction = static_cast<float>(done) / g;
    const std::string text = Fraction(done, g);
    // The chest progress must wait for this completion: for a newly opened level the lines take
    // their full duration, and moving the chest earlier would unlock it before the path reaches
    // it.
    UpdateLineProgress(true, fromLocked, [this, fromLocked, animate, fraction, text, completion] {
        if (!fromLocked) {
            ShowPlayable();
            UpdateChestProgress(fraction, text, animate, completion);
            return;
        }
        if (_lock_Part)
            Tweens::PunchScale(_lock_Part->transform(), {0.1f, 0.1f, 0.1f}, 0.3f, 10)
                .Delay(0.5f)
                .Clock(TweenClock::Real);
        // Swaps the lock for the playable part 0.65 s after the lines are full. The punch starts
        // at 0.5 s and lasts 0.3 s, so the swap falls inside it, 0.15 s after its start.
        Tweens::DelayedCall(this, 0.65f, [this, fraction, text, completion] {
            ShowPlayable();
            UpdateChestProgress(fraction, text, true, completion);
        }).Clock(TweenClock::Real);
    });
}

// The next level when its day has not come yet. It looks locked while the lines fill, then shows
// the unlocked part with the countdown in place of the progress. Without animation, or without
// lines, the whole change and the caller's completion happen before this returns.
void SpecialWeekLevelMono::SetUnlockTomorrow(const std::string& countdown, bool animate,
                                             std::function<void()> completion) {
    Show(_unlock_Part, false);
    Show(_lock_Part, true);
    UpdateComingSoon(countdown);
    UpdateLineProgress(true, animate, [this, completion = std::move(completion)] {
        Show(_unlock_Part, true);
        Show(_lock_Part, false);
        Show(_unlock_TomorrowPart, true);
        Show(_unlock_NowPart, false);
        if (completion) completion();
    });
}

void SpecialWeekLevelMono::UpdateComingSoon(const std::string& text) {
    if (_unlock_TextComingSoon) _unlock_TextComingSoon->text = text;
}

// Fills or empties the path from the previous level and then calls the completion, which may be
// empty. Only enabling with animation takes time; the other cases set the lines and call back
// before returning. A node without lines calls back at once even when animated, so callers can
// chain on it without a special case.
void SpecialWeekLevelMono::UpdateLineProgress(bool enabled, bool animate,
                                              std::function<void()> completion) {
    const size_t n = _linesFromPreviousLevel.size();
    if (n == 0) {
        if (completion) completion();
        return;
    }
    if (enabled && animate) {
        // The duration is split evenly, and line k starts when line k-1 ends. With 4 lines and 1 s
        // each step is 0.25 s, and the starts are 0, 0.25, 0.5 and 0.75 s. A null line keeps its
        // time slot, so the total stays the same.
        const float step = _linesFromPreviousLevelDuration / static_cast<float>(n);
        for (size_t k = 0; k < n; ++k) {
            engine::ui::Image* line = _linesFromPreviousLevel[k].get();
            if (!line) continue;
            line->SetFillAmount(0);
            Tweens::To(
                line, [line] { return line->fillAmount(); },
                [line](float v) { line->SetFillAmount(v); }, 1.0f, step)
                .Delay(static_cast<float>(k) * step)
                .Clock(TweenClock::Real);
        }
        // Timed by the total duration, not attached to the last line's tween, so it also fires
        // when that line is null.
        Tweens::DelayedCall(this, _linesFromPreviousLevelDuration, [completion] {
            if (completion) completion();
        }).Clock(TweenClock::Real);
        return;
    }
    for (auto& line : _linesFromPreviousLevel)
        if (line) line->SetFillAmount(enabled ? 1.0f : 0.0f);
    if (completion) completion();
}

// Moves the chest's fill to `fraction` in 0.5 s and changes the label only at the end, so that
// number and bar agree when the motion stops. Without a fill image there is nothing to animate,
// and the label and completion follow at once.
void SpecialWeekLevelMono::UpdateChestProgress(float fraction, const std::string& text,
                                               bool animate, std::function<void()> completion) {
    engine::ui::Image* fill = _unlock_ChestProgressFront.get();
    if (animate && fill) {
        Tweens::To(
            fill, [fill] { return fill->fillAmount(); },
            [fill](float v) { fill->SetFillAmount(v); }, fraction, 0.5f)
            .Clock(TweenClock::Real);
        Tweens::DelayedCall(this, 0.5f, [this, text, completion] {
            if (_unlock_LevelProgressText) _unlock_LevelProgressText->text = text;
            if (completion) completion();
        }).Clock(TweenClock::Real);
        return;
    }
    if (fill) fill->SetFillAmount(fraction);
    if (_unlock_LevelProgressText) _unlock_LevelProgressText->text = text;
    if (completion) completion();
}

// Does nothing when the theme has no claimed picture, leaving the current chest. The native size
// is applied after the sprite because it is derived from the sprite now set.
void SpecialWeekLevelMono::UpdateClaimedChestImage() {
    if (!_unlock_ImageChest || _unlock_ClaimedChestImage.empty()) return;
    _unlock_ImageChest->sprite = _unlock_ClaimedChestImage;
    _unlock_ImageChest->SetNativeSize();
}

// ---- map ----

void SpecialWeekMainPanel::Wire(Parts parts) {
    _textTimeLeft = parts.textTimeLeft;
    _levelNodes = std::move(parts.levelNodes);
    _playButton = parts.playButton;
    _playButton_text = parts.playButtonText;
    _playButton_FinishText = std::move(parts.playButtonFinishText);
    _startSound = std::move(parts.startSound);
    _comingTomorrowPopup = parts.comingTomorrowPopup;
}

// Reached from both Awake and OnEnter, so the nodes are numbered whichever runs first, and only
// once. The position in `_levelNodes` becomes the main level, so the template must list the nodes
// in playing order.
void SpecialWeekMainPanel::InitIfNeeded() {
    if (_initialized) return;
    _initialized = true;
    for (size_t i = 0; i < _levelNodes.size(); ++i)
        if (_levelNodes[i]) _levelNodes[i]->Init(static_cast<int>(i));
    SetActive(_comingTomorrowPopup.get(), false);
}

// Draws the map for this entry. The notice about tomorrow is hidden first, since UpdateUIs may
// schedule it to appear again.
void SpecialWeekMainPanel::OnEnter() {
    InitIfNeeded();
    if (!_startSound.empty()) AudioSystem::playEffect(_startSound, _startSoundVolumn);
    SetActive(_comingTomorrowPopup.get(), false);
    if (A::OnHideBannerAds) A::OnHideBannerAds();
    timer = UpdateEverySeconds;  // the labels are written on the first frame
    UpdateUIs();
}

void SpecialWeekMainPanel::OnExit() {
    if (A::OnShowBannerAds) A::OnShowBannerAds();
}

// The button goes first: on a completed week UpdateAllLevelNodes disables it, and the reverse
// order could enable it again.
void SpecialWeekMainPanel::UpdateUIs() {
    UpdatePlayButton();
    UpdateAllLevelNodes();
}

void SpecialWeekMainPanel::UpdatePlayButton() {
    SpecialWeekManager* manager = Manager();
    if (_playButton) _playButton->SetInteractable(manager && manager->IsNextLevelUnlocked());
}

// Answers false for a level outside the map or a missing node, so the caller falls back to the
// ordinary chest.
bool SpecialWeekMainPanel::IsSpecialChest(int mainLevel) const {
    if (mainLevel < 0 || mainLevel >= static_cast<int>(_levelNodes.size())) return false;
    const auto& node = _levelNodes[static_cast<size_t>(mainLevel)];
    return node && node->IsSpecialChest();
}

// Compares each node's index with the current main level m: lower ones are complete, higher ones
// locked, and the node at m is either playable or waiting for tomorrow. If no existing node is at
// or above m, the week counts as finished. Without manager, master data or record, the map is left
// as it was.
void SpecialWeekMainPanel::UpdateAllLevelNodes() {
    SpecialWeekManager* manager = Manager();
    SpecialWeekUserData* record = Record();
    if (!manager || !manager->MasterData() || !record) return;
    SpecialWeekMasterData& master = *manager->MasterData();
    const int g = std::max(master.GamesPerLevel, 1);
    const int h = master.HighestLevelUnlockedToDay();
    const auto [m, s] = record->CurrentLevel();
    const int p = record->CurrentProgressLevel;
    _comingSoonLevel = nullptr;
    // Animates only when progress differs from the last drawing, so reopening the map at the same
    // progress shows it still. The new value is stored at once, making the animation a one-time
    // effect per change.
    const bool animate = p != _lastAnimOnLevel;
    _lastAnimOnLevel = p;
    bool finished = true;
    for (size_t i = 0; i < _levelNodes.size(); ++i) {
        SpecialWeekLevelMono* node = _levelNodes[i].get();
        if (!node) continue;
        const int index = static_cast<int>(i);
        if (index < m) {
            node->SetUnlockStatus(g, g, false);
        } else if (index > m) {
            node->SetLockStatus();
            finished = false;
        } else if (h / g < m) {
            engine::Ref<engine::GameObject> notice = _comingTomorrowPopup;
            // The completion shows the notice half a second after the path is drawn. It holds its
            // own reference to the notice and tests it when the delay ends. Without animation the
            // completion still runs, so the notice also appears on a still map.
            node->SetUnlockTomorrow(SpecialWeekManager::GetCountDownToTomorrowString(), animate,
                                    engine::Bound(this, [this, notice] {
                                        Tweens::DelayedCall(this, 0.5f, [notice] {
                                            if (notice) notice->SetActive(true);
                                        }).Clock(TweenClock::Real);
                                    }));
            _comingSoonLevel = node;
            finished = false;
        } else {
            node->SetUnlockStatus(s, g, animate);
            finished = false;
        }
    }
    if (!finished) {
        SetActive(_finishedNode.get(), false);
        if (_playButton) _playButton->gameObject().SetActive(true);
        return;
    }
    // Overrides what UpdatePlayButton set just before. The finish text matters when there is no
    // finished node: the button then stays visible, disabled, and carries that text.
    if (_playButton) _playButton->SetInteractable(false);
    manager->TrackComplete();
    if (_finishedNode) {
        _finishedNode->SetActive(true);
        if (_playButton) _playButton->gameObject().SetActive(false);
    }
    if (_playButton_text) _playButton_text->text = _playButton_FinishText;
}

// Uses unscaled time, so the labels keep counting while game time is slowed or stopped. Work is
// done at most once per `UpdateEverySeconds`; the countdown is refreshed only while a node waits
// for tomorrow.
void SpecialWeekMainPanel::Update() {
    timer += engine::Time::unscaledDeltaTime();
    if (timer < UpdateEverySeconds) return;
    timer = 0;
    if (SpecialWeekManager* manager = Manager()) manager->UpdateTimeLeft(_textTimeLeft.get());
    if (_comingSoonLevel)
        _comingSoonLevel->UpdateComingSoon(SpecialWeekManager::GetCountDownToTomorrowString());
}

void SpecialWeekMainPanel::OnPlayButtonClicked() {
    SpecialWeekManager* manager = Manager();
    if (!manager) return;
    // Checked before anything is closed: without a connection the popup stays open and only the
    // no-internet action is called. The location is set before TrackShow, which runs on the same
    // manager.
    if (!SpecialWeekManager::HasInternetConnection()) {
        manager->_showLocation = "play_clicked";
        manager->TrackShow("no_internet");
        if (A::OnShowNoInternet) A::OnShowNoInternet();
        return;
    }
    // Read before the popup closes and the game starts, so that TrackPlay depends on the progress
    // at the moment of the click.
    const bool firstGame = Record() && Record()->CurrentProgressLevel == 0;
    if (A::OnClosePopupSpecialWeek) A::OnClosePopupSpecialWeek();
    if (A::PlayGameWithGameModeController)
        A::PlayGameWithGameModeController(manager->GameModeController());
    if (firstGame) manager->TrackPlay();
}

void SpecialWeekMainPanel::OnCloseButtonClicked() {
    if (A::OnClosePopupSpecialWeek) A::OnClosePopupSpecialWeek();
    MusicManager::RefreshCurrentMusic(0);
}

void SpecialWeekMainPanel::OnComingTomorrowButtonClick() {
    SetActive(_comingTomorrowPopup.get(), false);
}

// ---- chest ----

std::vector<std::pair<SpecialWeek::RewardType, int>>& SpecialWeekChestPanel::Rewards() {
    return Session().chestRewards;
}

void SpecialWeekRewardNode::Wire(engine::ui::Image* image, engine::ui::Text* textQuantity) {
    _image = image;
    _textQuanlity = textQuantity;
}

// Fills a node for one reward. Without an icon the type is recorded as None and the quantity is
// still written, for instance "+3". The icon's size replaces that of the image, as icons can
// differ in size.
void SpecialWeekRewardNode::UpdateUI(const SpecialWeekRewardIcon* icon, int quantity) {
    RewardType = icon ? icon->rewardType : SpecialWeek::RewardType::None;
    RewardQuanlity = quantity;
    if (_image && icon) {
        _image->sprite = icon->spriteRewardIcon;
        if (auto* rect = _image->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(icon->size);
    }
    if (_textQuanlity) _textQuanlity->text = "+" + std::to_string(quantity);
}

// First match wins when a type is listed twice. The pointer refers into `_rewardIconList`, so it
// must not be kept across a change of that list.
const SpecialWeekRewardIcon* SpecialWeekChestPanel::GetRewardIcon(
    SpecialWeek::RewardType type) const {
    for (const auto& icon : _rewardIconList)
        if (icon.rewardType == type) return &icon;
    return nullptr;
}

// Gives the node for reward k, placed in `row`. Nodes are reused between entries, and since the
// split into rows depends on the reward count, a reused node is moved to its new row. A node that
// could not be created is stored as null, so the next request for k tries again.
SpecialWeekRewardNode* SpecialWeekChestPanel::NodeIn(size_t k,
                                                     engine::ui::HorizontalLayoutGroup& row) {
    if (k < _rewardNodes.size() && _rewardNodes[k]) {
        _rewardNodes[k]->transform().SetParent(&row.transform(), false);
        return _rewardNodes[k].get();
    }
    engine::GameObject* go =
        engine::GameObject::Instantiate(_rewardNodeTemplates, &row.transform());
    auto* node = go ? go->GetComponent<SpecialWeekRewardNode>() : nullptr;
    if (k >= _rewardNodes.size()) _rewardNodes.resize(k + 1);
    _rewardNodes[k] = node;
    return node;
}

void SpecialWeekChestPanel::Wire(Parts parts) {
    _imageChest = parts.imageChest;
    _chestCloseImage = std::move(parts.chestCloseImage);
    _chestOpenedImage = std::move(parts.chestOpenedImage);
    _specialChestCloseImage = std::move(parts.specialChestCloseImage);
    _specialChestOpenedImage = std::move(parts.specialChestOpenedImage);
    _horGroupReward = parts.horGroupReward;
    _horGroupReward2 = parts.horGroupReward2;
    _canvasGroupRewardSpacing = std::move(parts.canvasGroupRewardSpacing);
    _rewardNodeTemplates = std::move(parts.rewardNodeTemplates);
    _rewardIconList = std::move(parts.rewardIconList);
}

// Lays out the rewards hidden, then opens the chest after a delay. The rewards must be in the
// shared list, and the special flag set, before this is called.
void SpecialWeekChestPanel::OnEnter() {
    // Copied and then cleared, so the flag holds for this entry alone; the delayed opening below
    // uses the copy.
    const bool special = IsSpecialChest;
    IsSpecialChest = false;
    // All pooled nodes are hidden first, so an entry with fewer rewards does not show leftovers
    // from a longer one.
    for (auto& node : _rewardNodes)
        if (node) node->gameObject().SetActive(false);
    const auto& rewards = Rewards();
    const size_t n = rewards.size();
    if (!_horGroupReward) return;
    // From five rewards on, the list is split if a second row exists, with the odd one going
    // below: 5 gives 2 and 3, 6 gives 3 and 3. Without a second row all stay in the first, which
    // also keeps the dereference of the second row valid.
    const bool twoRows = n >= 5 && _horGroupReward2;
    const size_t firstRow = twoRows ? n / 2 : n;
    for (size_t k = 0; k < n; ++k) {
        auto& row = k < firstRow ? *_horGroupReward : *_horGroupReward2;
        SpecialWeekRewardNode* node = NodeIn(k, row);
        if (!node) continue;
        node->UpdateUI(GetRewardIcon(rewards[k].first), rewards[k].second);
        node->gameObject().SetActive(true);
    }
    const size_t secondRow = n - firstRow;
    if (!_canvasGroupRewardSpacing.empty()) {
        const auto& spacing = _canvasGroupRewardSpacing;
        auto space = [&spacing](engine::ui::HorizontalLayoutGroup& row, size_t r) {
            // The last entry is the fallback for rows longer than the list. With three entries, a
            // row of 2 uses the second and a row of 5 uses the third.
            row.spacing = spacing.back();
            if (r >= 1 && r <= spacing.size()) row.spacing = spacing[r - 1];
        };
        space(*_horGroupReward, firstRow);
        if (_horGroupReward2 && secondRow > 0) space(*_horGroupReward2, secondRow);
    }
    if (_imageChest) {
        _imageChest->sprite = special ? _specialChestCloseImage : _chestCloseImage;
        if (auto* rect = _imageChest->gameObject().GetComponent<engine::RectTransform>())
            rect->SetSizeDelta(special ? _specialChestSize : _chestSize);
    }
    // Rows start at zero scale so the rewards stay invisible until the chest opens; the delayed
    // call scales them to 1.
    _horGroupReward->transform().SetLocalScale({0, 0, 0});
    if (_horGroupReward2) {
        _horGroupReward2->gameObject().SetActive(secondRow > 0);
        if (secondRow > 0) _horGroupReward2->transform().SetLocalScale({0, 0, 0});
    }
    if (_imageChest)
        Tweens::PunchScale(_imageChest->transform(), {0, -0.3f, 0}, 0.3f, 10)
            .Delay(0.5f)
            .Clock(TweenClock::Real);
    // Opens the chest while it is still being punched: the punch runs from 0.5 to 0.8 s, and the
    // opened picture comes at 0.65 s. The references are tested again because time has passed
    // since OnEnter.
    Tweens::DelayedCall(this, 0.65f, [this, special, secondRow] {
        AudioSystem::playEffect("Decide", 1);
        if (_imageChest)
            _imageChest->sprite = special ? _specialChestOpenedImage : _chestOpenedImage;
        if (_horGroupReward)
            Tweens::ScaleTo(_horGroupReward->transform(), 1, 0.2f).Clock(TweenClock::Real);
        if (_horGroupReward2 && secondRow > 0)
            Tweens::ScaleTo(_horGroupReward2->transform(), 1, 0.2f).Clock(TweenClock::Real);
    }).Clock(TweenClock::Real);
}

void SpecialWeekChestPanel::OnClaimButtonClicked() {
    // Tested before the level is marked as claimed, so without a grant action the chest stays
    // unclaimed and the panel stays open.
    if (!A::OnGetReward) {
        engine::Log::Error("SpecialWeekChestPanel - OnGetReward is not set; nothing granted");
        return;
    }
    // The chest is marked claimed with its grants in one settings save, so that a kill leaves
    // both or neither; until now it stays offered.
    if (SpecialWeekUserData* record = Record()) record->ClaimRewardOnLevel(_mainLevel, false);
    SpecialWeekUserData::SaveData();
    for (const auto& [type, amount] : Rewards()) A::OnGetReward(type, amount);
    engine::PlayerPrefs::Save();
    // Runs after the save. The level is cleared and the panel hidden before the manager is entered
    // again, so the next panel is chosen with this chest already claimed.
    _mainLevel = -1;
    gameObject().SetActive(false);
    if (SpecialWeekManager* manager = Manager()) {
        manager->_showLocation.clear();
        manager->OnEnter();
    }
}

// ---- notices ----

void CloseSpecialWeekNotice() {
    if (!A::OnClosePopupSpecialWeek) {
        engine::Log::Error(
            "You must set action OnClosePopupSpecialWeek if you want to close popup Special Week");
        return;
    }
    A::OnClosePopupSpecialWeek();
    MusicManager::RefreshCurrentMusic(0);
}

void SpecialWeekHasEndedPanel::OnButtonClicked() { CloseSpecialWeekNotice(); }
void SpecialWeekNotEnoughLevelPanel::OnButtonClicked() { CloseSpecialWeekNotice(); }

// Writes the required level into the mission text at each entry. The original with its "@x" marks
// is kept from the first entry, because the shown text no longer contains them and a changed level
// could not be filled in again.
void SpecialWeekNotEnoughLevelPanel::OnEnter() {
    if (!_initialized) {
        _initialized = true;
        if (_textMission) _textMissionOrigin = _textMission->text;
    }
    if (_textMission) {
        SpecialWeekManager* manager = Manager();
        const std::string level = std::to_string(manager ? manager->GetLevelRequired() : 5);
        std::string text = _textMissionOrigin;
        for (size_t at = text.find("@x"); at != std::string::npos; at = text.find("@x", at)) {
            text.replace(at, 2, level);
            // Continues after the inserted number instead of searching it again. For level 12 the
            // two characters "@x" become "12" and the search moves on by 2.
            at += level.size();
        }
        _textMission->text = text;
    }
    SetActiveLight(true);
}

// ---- group ----

bool& SpecialWeekUIGroup::DidShowMainLayerInThisSession() { return Session().didShowMainLayer; }

void SpecialWeekUIGroup::SetCanvas(engine::ui::Canvas* canvas) {
    if (_notEnoughLevelPanel) _notEnoughLevelPanel->SetCanvas(canvas);
    if (_chestPanel) _chestPanel->SetCanvas(canvas);
    if (_eventHasEndedPanel) _eventHasEndedPanel->SetCanvas(canvas);
    if (_mainPanel) _mainPanel->SetCanvas(canvas);
}

void SpecialWeekHasEndedPanel::Wire(engine::GameObject* light) { _light = light; }

void SpecialWeekNotEnoughLevelPanel::Wire(engine::GameObject* light) { _light = light; }

void SpecialWeekNotEnoughLevelPanel::SetTextMission(engine::ui::Text* text) { _textMission = text; }

void SpecialWeekUIGroup::Wire(SpecialWeekMainPanel* mainPanel,
                              SpecialWeekNotEnoughLevelPanel* notEnoughLevelPanel,
                              SpecialWeekChestPanel* chestPanel,
                              SpecialWeekHasEndedPanel* eventHasEndedPanel) {
    _mainPanel = mainPanel;
    _notEnoughLevelPanel = notEnoughLevelPanel;
    _chestPanel = chestPanel;
    _eventHasEndedPanel = eventHasEndedPanel;
}

// Deactivating a panel triggers its OnExit, so hiding also stops the notices' lights and clears
// the chest's special flag.
void SpecialWeekUIGroup::HideAll() {
    if (_mainPanel) _mainPanel->gameObject().SetActive(false);
    if (_notEnoughLevelPanel) _notEnoughLevelPanel->gameObject().SetActive(false);
    if (_chestPanel) _chestPanel->gameObject().SetActive(false);
    if (_eventHasEndedPanel) _eventHasEndedPanel->gameObject().SetActive(false);
}

// Chooses one panel in order of priority: a pending unclaimed chest, then the map or the level
// notice while the week is open, else the ended notice. The chest branch does not ask whether the
// week is open, so a chest earned earlier can still be shown after closing. Missing manager or
// master data leads to the ended notice.
void SpecialWeekUIGroup::OnEnter() {
    HideAll();
    SpecialWeekManager* manager = Manager();
    SpecialWeekUserData* record = Record();
    SpecialWeekMasterData* master = manager ? manager->MasterData() : nullptr;
    SpecialWeekPanel* chosen = nullptr;
    if (ForceShowRewardOnLevel >= 0 && record && master && _chestPanel &&
        !record->CheckClaimedReward(ForceShowRewardOnLevel)) {
        SpecialWeekChestPanel::Rewards() = master->GetRewardByMainLevel(ForceShowRewardOnLevel);
        _chestPanel->_mainLevel = ForceShowRewardOnLevel;
        // Has to follow HideAll, as the chest panel's exit resets this flag.
        if (_mainPanel && _mainPanel->IsSpecialChest(ForceShowRewardOnLevel))
            _chestPanel->IsSpecialChest = true;
        chosen = _chestPanel.get();
    } else if (master && master->IsOpening()) {
        if (manager->IsNotEnoughLevel()) {
            manager->TrackShow("not_enough_level");
            chosen = _notEnoughLevelPanel.get();
        } else {
            manager->TrackShow("map");
            DidShowMainLayerInThisSession() = true;
            chosen = _mainPanel.get();
        }
    } else {
        chosen = _eventHasEndedPanel.get();
    }
    if (chosen) {
        // Activated before OnEnter, so the panel is live when it starts its tweens. If the theme
        // lacks the chosen panel, nothing is shown.
        chosen->gameObject().SetActive(true);
        chosen->OnEnter();
    }
    // Cleared whether or not a chest was shown, so a request holds for one entry only.
    ForceShowRewardOnLevel = -1;
}
