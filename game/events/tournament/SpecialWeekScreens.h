/*
 * Declares panels that share one life cycle: a template hands over the built pieces through Wire,
 * the group activates one panel and calls its OnEnter, and deactivating it reaches OnExit through
 * OnDisable. The map panel drives its level nodes from the player's progress, while the chest
 * panel shows and grants a list that the group fills before entering it. References to UI objects
 * may be unset, and the methods test them before use.
 */
#pragma once
// The special week's theme screens: one UI group per theme holding the map of main levels with
// its Play button, the chest of a completed main level, and the notices "level too low" and
// "week ended". The group picks the panel on each popup entry; its looks come from the theme's
// template (SpecialWeekTemplates).
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/events/tournament/SpecialWeekRewardData.h"
#include "game/level/content/PlaneManager.h"

namespace engine::ui {
class Button;
class Canvas;
class HorizontalLayoutGroup;
class Text;
}  // namespace engine::ui
class LightEffect;

struct SpecialWeekMusic {
    std::string musicName;
    float volumn = 1;
};

// The parts of a theme used outside its panels: plane material, background and music. A material
// left empty means the theme supplies none.
class SpecialWeekUIProperties {
public:
    std::optional<PlaneManager::Material> _planeMaterial;
    std::shared_ptr<engine::Sprite> _backgroundSprite;
    std::vector<SpecialWeekMusic> _musics;

    const std::optional<PlaneManager::Material>& PlaneMaterial() const { return _planeMaterial; }
    const std::shared_ptr<engine::Sprite>& BackgroundSprite() const { return _backgroundSprite; }
    // Built once from _musics: index 0 plays at home, 1 in a level.
    const std::vector<std::pair<std::string, float>>& Music();

private:
    // Empty until the first Music() call. Later changes to `_musics` are not picked up, so that
    // list must be complete by then.
    std::optional<std::vector<std::pair<std::string, float>>> _cachedMusics;
};

// Common base of the panels. The group calls OnEnter explicitly, but OnExit follows from disabling
// the object, whoever does it, so an override should not rely on being called by the group.
class SpecialWeekPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<LightEffect>> AllDecorLights;
    virtual void SetCanvas(engine::ui::Canvas* canvas);
    virtual void OnEnter() {}
    virtual void OnExit() {}
    // Hidden panels run their exit.
    void OnDisable() override { OnExit(); }
};

// A rotating light: shown spins from its angle in full turns every 8 s without end; hidden
// stops it.
void SetRotatingLight(engine::GameObject* light, bool on);

// One main level on the map, in one of three looks: locked, playable with its progress, or waiting
// for tomorrow. The locked and unlocked parts alternate, and inside the unlocked part the now and
// tomorrow parts alternate.
class SpecialWeekLevelMono : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> _levelText;
    bool _isSpecialChest = false;
    engine::Ref<engine::GameObject> _unlock_Part;
    engine::Ref<engine::GameObject> _unlock_TomorrowPart;
    engine::Ref<engine::ui::Text> _unlock_TextComingSoon;
    engine::Ref<engine::GameObject> _unlock_NowPart;
    engine::Ref<engine::ui::Image> _unlock_ImageChest;
    engine::ui::Sprite _unlock_ClaimedChestImage;
    engine::Ref<engine::ui::Image> _unlock_ChestProgressFront;
    engine::Ref<engine::ui::Text> _unlock_LevelProgressText;
    engine::Ref<engine::GameObject> _lock_Part;
    // In the order in which they fill, starting at the previous level. May be empty, in which case
    // the node changes state without waiting.
    std::vector<engine::Ref<engine::ui::Image>> _linesFromPreviousLevel;
    // Seconds for all lines together, not for each one.
    float _linesFromPreviousLevelDuration = 1;
    // Zero-based, the same index the rewards and the claim record use.
    int _mainLevel = 0;

    // What the node's template builds.
    struct Parts {
        bool isSpecialChest = false;
        std::vector<engine::Ref<engine::ui::Image>> linesFromPreviousLevel;
        engine::Ref<engine::ui::Text> levelText;
        engine::Ref<engine::GameObject> unlockPart, unlockNowPart, unlockTomorrowPart, lockPart;
        engine::Ref<engine::ui::Image> unlockImageChest, unlockChestProgressFront;
        engine::ui::Sprite unlockClaimedChestImage;
        engine::Ref<engine::ui::Text> unlockLevelProgressText, unlockTextComingSoon;
    };
    void Wire(Parts parts);

    void Init(int mainLevel);
    bool IsSpecialChest() const { return _isSpecialChest; }
    // `done` counts the finished games of this main level, from 0 to `gamesPerLevel`; a games
    // count below 1 is treated as 1.
    void SetUnlockStatus(int done, int gamesPerLevel, bool animate);
    void SetLockStatus();
    void SetUnlockTomorrow(const std::string& countdown, bool animate,
                           std::function<void()> completion);
    void UpdateComingSoon(const std::string& text);
    void UpdateLineProgress(bool enabled, bool animate, std::function<void()> completion);
    void UpdateChestProgress(float fraction, const std::string& text, bool animate,
                             std::function<void()> completion);
    void UpdateClaimedChestImage();

private:
    void ShowPlayable();
    void Show(engine::Ref<engine::GameObject>& part, bool on);
};

// The map. It is redrawn in full on entry, after which Update only refreshes the time labels.
class SpecialWeekMainPanel : public SpecialWeekPanel {
public:
    engine::Ref<engine::ui::Text> _textTimeLeft;
    engine::Ref<engine::ui::Button> _playButton;
    engine::Ref<engine::ui::Text> _playButton_text;
    std::string _playButton_FinishText;
    // When set, it takes the place of the Play button once all main levels are complete.
    engine::Ref<engine::GameObject> _finishedNode;
    std::vector<engine::Ref<SpecialWeekLevelMono>> _levelNodes;
    engine::Ref<engine::GameObject> _comingTomorrowPopup;
    // The node whose countdown Update refreshes, or null. Each full redraw resets it before
    // looking for a waiting node.
    engine::Ref<SpecialWeekLevelMono> _comingSoonLevel;
    // The progress level at the last redraw; a different one makes the next redraw animate. It
    // starts at 0, so a player without progress first sees a still map.
    int _lastAnimOnLevel = 0;
    std::string _startSound;
    float _startSoundVolumn = 1;
    bool _initialized = false;
    // Unscaled seconds since the labels were last written.
    float timer = 0;
    float UpdateEverySeconds = 0.5f;

    // What the map's template builds.
    struct Parts {
        engine::Ref<engine::ui::Text> textTimeLeft;
        std::vector<engine::Ref<SpecialWeekLevelMono>> levelNodes;
        engine::Ref<engine::ui::Button> playButton;
        engine::Ref<engine::ui::Text> playButtonText;
        std::string playButtonFinishText;
        std::string startSound;
        engine::Ref<engine::GameObject> comingTomorrowPopup;
    };
    void Wire(Parts parts);

    void Awake() override { InitIfNeeded(); }
    void Update() override;
    void OnEnter() override;
    void OnExit() override;
    void UpdateUIs();
    void UpdatePlayButton();
    void UpdateAllLevelNodes();
    bool IsSpecialChest(int mainLevel) const;

    void OnPlayButtonClicked();
    void OnCloseButtonClicked();
    void OnComingTomorrowButtonClick();

private:
    void InitIfNeeded();
};

struct SpecialWeekRewardIcon {
    SpecialWeek::RewardType rewardType = SpecialWeek::RewardType::None;
    engine::ui::Sprite spriteRewardIcon;
    engine::Vec2 size;
};

// Shows one reward in a row of the chest panel. Nodes are pooled and refilled, so their type and
// quantity are those of the latest UpdateUI.
class SpecialWeekRewardNode : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Image> _image;
    engine::Ref<engine::ui::Text> _textQuanlity;
    SpecialWeek::RewardType RewardType = SpecialWeek::RewardType::None;
    int RewardQuanlity = 0;
    void Wire(engine::ui::Image* image, engine::ui::Text* textQuantity);
    void UpdateUI(const SpecialWeekRewardIcon* icon, int quantity);
};

// Shows a closed chest, opens it and grants its rewards on Claim. Before OnEnter the caller sets
// the reward list, the main level and, for a special chest, the flag.
class SpecialWeekChestPanel : public SpecialWeekPanel {
public:
    // What the panel shows and grants on Claim.
    static std::vector<std::pair<SpecialWeek::RewardType, int>>& Rewards();
    // The main level whose chest the rewards are; marked claimed with them.
    int _mainLevel = -1;

    engine::Ref<engine::ui::Image> _imageChest;
    engine::ui::Sprite _chestCloseImage, _chestOpenedImage;
    engine::Vec2 _chestSize{300, 300};
    // Valid for one entry: OnEnter copies and clears it, and OnExit clears it too, so it must be
    // set after the panel has been hidden.
    bool IsSpecialChest = false;
    engine::ui::Sprite _specialChestCloseImage, _specialChestOpenedImage;
    engine::Vec2 _specialChestSize{380, 380};
    engine::Ref<engine::ui::HorizontalLayoutGroup> _horGroupReward;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _horGroupReward2;
    // Spacing by the number of rewards in a row: entry 0 is for one reward, entry 1 for two.
    // Longer rows use the last entry; an empty list keeps the rows' own spacing.
    std::vector<float> _canvasGroupRewardSpacing;
    // A pool indexed by reward position. It grows to the largest reward count shown; unused nodes
    // are hidden, not destroyed.
    std::vector<engine::Ref<SpecialWeekRewardNode>> _rewardNodes;
    engine::Prefab _rewardNodeTemplates;
    std::vector<SpecialWeekRewardIcon> _rewardIconList;

    // What the panel's template builds.
    struct Parts {
        engine::Ref<engine::ui::Image> imageChest;
        engine::ui::Sprite chestCloseImage, chestOpenedImage;
        engine::ui::Sprite specialChestCloseImage, specialChestOpenedImage;
        engine::Ref<engine::ui::HorizontalLayoutGroup> horGroupReward, horGroupReward2;
        std::vector<float> canvasGroupRewardSpacing;
        engine::Prefab rewardNodeTemplates;
        std::vector<SpecialWeekRewardIcon> rewardIconList;
    };
    void Wire(Parts parts);

    void OnEnter() override;
    void OnExit() override { IsSpecialChest = false; }
    // Null when the theme has no icon for the type.
    const SpecialWeekRewardIcon* GetRewardIcon(SpecialWeek::RewardType type) const;
    void OnClaimButtonClicked();

private:
    SpecialWeekRewardNode* NodeIn(size_t k, engine::ui::HorizontalLayoutGroup& row);
};

// The notice for a closed week, also used when there is no week data at all. Its light turns only
// while the panel is shown.
class SpecialWeekHasEndedPanel : public SpecialWeekPanel {
public:
    engine::Ref<engine::GameObject> _light;
    // What the notice's template builds.
    void Wire(engine::GameObject* light);
    void OnEnter() override { SetActiveLight(true); }
    void OnExit() override { SetActiveLight(false); }
    void SetActiveLight(bool on) { SetRotatingLight(_light.get(), on); }
    void OnButtonClicked();
};

class SpecialWeekNotEnoughLevelPanel : public SpecialWeekPanel {
public:
    engine::Ref<engine::ui::Text> _textMission;
    // The mission text with its "@x" marks, taken on the first entry.
    std::string _textMissionOrigin;
    engine::Ref<engine::GameObject> _light;
    // Set on the first entry even if no text is present, so SetTextMission has to come before it;
    // a text supplied later would be overwritten with an empty one.
    bool _initialized = false;
    // What the notice's template builds.
    void Wire(engine::GameObject* light);
    // The message that names the level required, filled in on entry.
    void SetTextMission(engine::ui::Text* text);
    void OnEnter() override;
    void OnExit() override { SetActiveLight(false); }
    void SetActiveLight(bool on) { SetRotatingLight(_light.get(), on); }
    void OnButtonClicked();
};

// Owns the choice of panel for one theme. At most one panel is visible after OnEnter, since it
// hides all of them before activating one.
class SpecialWeekUIGroup : public engine::Behaviour {
public:
    SpecialWeekUIProperties UIGroupProperties;
    // The main level whose chest the next entry should offer; negative for none. Must be set
    // before OnEnter, which resets it.
    int ForceShowRewardOnLevel = -1;
    // Becomes true when the map is chosen, not for a notice or a chest. It is shared by the groups
    // of one engine and returned by reference, so callers can also reset it.
    static bool& DidShowMainLayerInThisSession();
    engine::Ref<SpecialWeekMainPanel> _mainPanel;
    engine::Ref<SpecialWeekNotEnoughLevelPanel> _notEnoughLevelPanel;
    engine::Ref<SpecialWeekChestPanel> _chestPanel;
    engine::Ref<SpecialWeekHasEndedPanel> _eventHasEndedPanel;

    // Its panels, as its template builds them.
    void Wire(SpecialWeekMainPanel* mainPanel, SpecialWeekNotEnoughLevelPanel* notEnoughLevelPanel,
              SpecialWeekChestPanel* chestPanel, SpecialWeekHasEndedPanel* eventHasEndedPanel);

    virtual void SetCanvas(engine::ui::Canvas* canvas);
    void OnEnter();
    // Leaving is just hiding: each visible panel then runs its own OnExit.
    void OnExit() { HideAll(); }
    void HideAll();
};

// The close handler of both notices.
void CloseSpecialWeekNotice();
