#pragma once
// The in-level screen "Game": the head-up layer over the board. The level title, the time bar
// with the clock, the star counter, the coin counter, the pause and shop buttons, the booster
// bar (Hint, Tile Return, Freeze, Extra Box), and the flights the level runner asks for (stars
// on a match and at a win, the clock bonus of Extra Time and Mini Clock). It decides whether a
// booster press is taken, dropped, or turned into that booster's shop popup.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "game/core/pool/GPoolManager.h"
#include "game/core/state/GameState.h"
#include "game/level/play/boosters/BoosterType.h"
#include "game/level/play/tutorials/LessonOverlays.h"

namespace engine {
class Camera;
class ParticleSystem;
namespace ui {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace ui
}  // namespace engine
class BoosterButton;
class CoinPart;
class DragableObject;
class GameManager;
class LightEffectNoLoop;
class SafeAreaPanel;

class GameEventNode;

namespace testing_support {
struct GameScreenProbe;
}

class StateGame : public GameState, public LessonOverlays {
public:
    void ShowGameEventNodes();

    // The level screen of the state machine (or the scene's), if there is one.
    static StateGame* Current();

    // Stars earned in the current level; counted at launch, saved with the level in progress.
    static int StarCount();
    static void StarCount(int value);

    ::CoinPart* CoinPart() const;

    // Listens to the runner's holder changes while it exists.
    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    // Keeps the pause and shop buttons' look with what they take (see SyncTopRightButtons).
    void Update() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnAppearAfterDismissHigherState() override;
    void GoBack() override;
    void OnKeyBack() override;
    // The top-right button hides while a popup shows.
    void OnPopupShown() override { HideTopRightFunctionButton(); }
    void OnPopupHidden(bool) override { ShowTopRightFunctionButton(); }
    void OnGameplayStartsAtLevel1() override { HideTopRightFunctionButton(); }

    void ShowTopRightFunctionButton();
    void HideTopRightFunctionButton();

    // Redraws the four booster buttons with their usable flags.
    void UpdateBoosterUI();
    void OnBoosterChange(::BoosterType type);
    // The count-up on the button of Freeze, Hint, Extra Box or Tile Return.
    void DoAnimIncreaseBooster(::BoosterType type, int quantity);
    // Hint at once; Tile Return once, 0.4 s after the last of a burst of changes.
    void OnHolderObjectsChanged();

    void OnStartNewLevel();
    void UpdateLevelText();
    void ShowTimeProgress();
    void UpdateStarQuanlityText();
    void AddStarOnClear();
    engine::Rect GetSafeAreaSize();
    void OnMatch(engine::Vec3 worldPosition);
    // The star flight to the counter; the star was already counted.
    void StartStarFlight(bool fromMatch, engine::Vec3 startPosition);
    // The Extra Time bonus: the clock image flies to the clock, which gains 60 s.
    void OnUsePreboosterTime(std::function<void()> onComplete);
    // A Mini Clock tile: a clock image flies from the tile to the clock, which gains 30 s.
    void OnUseMiniBoosterClock(DragableObject* tile, std::function<void()> onComplete);
    // A restart loses something: stars, weekly-challenge pieces or basket points.
    bool NeedConfirmWhenRestart() const;

    void OnPauseClicked();
    void OnOpenShop();
    // Opens a popup over the level and pauses the level under it; when there is no such popup
    // nothing opens and the level plays on (false).
    bool OpenPopupOverLevel(GameManager& runner, const char* popup);
    void OnHintClicked() { OnBoosterClicked(::BoosterType::Hint); }
    void OnTileReturnClicked() { OnBoosterClicked(::BoosterType::TileReturn); }
    void OnExtraBoxClicked() { OnBoosterClicked(::BoosterType::ExtraBox); }
    void OnFreezeTimeClicked() { OnBoosterClicked(::BoosterType::Freeze); }

    void OnShowRewardVideo(std::function<void(bool)> callback, const std::string& placement);
    void MakeTwinklingStar();

    // The shop popup each booster opens at count 0 without a free use.
    static const char* ShopPopupOf(::BoosterType type);

    // ---- the in-level tutorials' overlays ----
    using TutorialType = LessonOverlays::TutorialType;
    static constexpr int TutorialOnTopSiblingIndex = 6;

    // The first level's instruction and its compliment after the first triple.
    void ShowTutAnimation1() override;
    void ShowTutAnimation2() override;
    void EndTut() override;
    void ResetTut();
    void ShowCustomTutAnimation(const std::string& message,
                                std::optional<engine::Vec2> handAt) override;
    void HideCustomTutAnimation() override;
    // The timer or combo-bar explanation; the continue button dismisses it and runs the action.
    void ShowTutorialAnimation(TutorialType type, std::function<void()> onComplete) override;
    void OnTutContinueClick();
    // A board object lifted for a lesson, under a dark overlay with a message and a world hand.
    void ShowTutorialAnimationOnTransform(const std::string& message,
                                          engine::Transform* target) override;
    void HideTutorialAnimationOnTransform(std::function<void()> onComplete) override;
    // A booster's lesson: its button above the overlay with a hand and its explanation.
    void HighLightOnBooster(BoosterButton* button, std::function<void()> onComplete);
    void LowLightOnBooster(::BoosterType type) override;
    // Highlights the booster whose lesson is due at this level; false when none is.
    bool CheckAndShowBoosterTut(std::function<void()> onComplete) override;
    bool CheckWillShowTileReturnBoosterTut() const override;
    BoosterButton* ButtonOf(::BoosterType type) const;
    // The clock image of the time bar, which the level's rig flies bonuses to.
    engine::RectTransform* ClockImage() const { return Clock.get(); }
    // Wiring by the parts list: the safe-area panel fitted to the screen, and a live event's
    // level widget placed on it.
    void SetSafeAreaPanel(SafeAreaPanel* panel);
    void AddGameEventNode(GameEventNode* node);

    // The screen "Game": "TRButton" (with "PauseButton" and "ShopButton"), the title, the time
    // bar "TimeProgress" with its "Clock", the star panel, the coin counter "CoinPart" and the
    // booster bar "BoosterBar" with "HintBoosterButton", "TileReturnBoosterButton",
    // "FreezeBoosterButton" and "ExtraBoxBoosterButton".
    static StateGame* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    // Tests read and arrange the screen's widgets and state through this one helper.
    friend struct testing_support::GameScreenProbe;

    engine::Ref<engine::Camera> CameraMain;
    std::vector<engine::Ref<LightEffectNoLoop>> LightEffectNoLoops;
    // The live events' widgets of the level (the challenges' counters).
    std::vector<engine::Ref<GameEventNode>> ListGameEventNodes;
    engine::Ref<engine::RectTransform> MagicPos;
    engine::Ref<engine::RectTransform> PreboosterTimeImage;
    engine::Ref<engine::RectTransform> Clock;
    engine::Ref<engine::ui::Text> StarQuanlity;
    engine::Ref<engine::ui::CanvasGroup> BoosterCanvasGroup;
    engine::Ref<engine::ui::Text> TextTitleLevel;
    engine::Ref<engine::ui::Text> TextLevel;
    engine::Ref<engine::ui::Image> ImagePause;
    engine::Ref<engine::RectTransform> TransformTimeProgress;
    engine::Ref<engine::RectTransform> RectStart01;
    engine::Ref<engine::RectTransform> _starImage;
    engine::Ref<engine::GameObject> starPanel;
    engine::Ref<SafeAreaPanel> panelSafeArea;
    // The flying star, from the pool.
    GPoolManager::Template Star;
    engine::Ref<engine::ParticleSystem> HitStarParticle;
    engine::Ref<BoosterButton> HintBoosterButton;
    engine::Ref<BoosterButton> TileReturnBoosterButton;
    engine::Ref<BoosterButton> FreezeBoosterButton;
    engine::Ref<BoosterButton> ExtraBoxBoosterButton;
    engine::Vec2 TransformTimeProgressAnchorMin{};
    engine::Vec2 TransformTimeProgressAnchorMax{};
    bool isInitTransformTimeProgress = false;
    // The developer panel; hidden when the screen starts.
    engine::Ref<engine::GameObject> CheatPanel;
    // The top-right function buttons (pause, shop), hidden while a popup is open.
    engine::Ref<engine::GameObject> TRButton;
    // The older name of TRButton, kept for existing callers.
    engine::Ref<engine::GameObject>& topRightFunctionButton = TRButton;
    engine::Ref<engine::ui::Button> _pauseButton;
    engine::Ref<engine::ui::Button> _shopButton;
    engine::Ref<::CoinPart> _coinPart;
    // A Hint was used with exactly one triple left: further Hint presses wait for the next level.
    bool _isUseHintOnTheLastPair = false;
    // Seconds left before the Tile Return button is refreshed after holder changes.
    float _waittingForUpdateTileReturnBooster = 0;
    engine::Ref<engine::GameObject> TutInstructionBox;
    engine::Ref<engine::ui::CanvasGroup> TutInstruction;
    engine::Ref<engine::ui::Text> TextTutInstruction;
    engine::Ref<engine::ui::Image> Compliment;
    std::string TutInstructionContent1 = "Tap <color=#E6D427>3</color> identical tiles\nto match!";
    std::string TutInstructionContent2 =
        "Match <color=#E6D427>all</color> tiles to\nwin the level!";
    std::string TutInstructionContent3 =
        "Match all of the tiles\nbefore <color=#E6D427>time</color> is over!";
    std::string TutInstructionContent5 =
        "Keep matching to create\n<color=#E6D427>Combos</color> and earn more <color=#E6D427>Stars</color>";
    engine::Ref<engine::ui::CanvasGroup> BoosterTutCanvasgroup;
    engine::Ref<engine::ui::Text> BoosterTutInstructionText;
    engine::Ref<engine::RectTransform> TutTextBox;
    engine::Ref<engine::GameObject> TutorialContinueButton;
    engine::Ref<engine::RectTransform> TutHandBooster;
    GPoolManager::Template TutHandSprite;
    engine::Ref<engine::GameObject> varHandSprite;
    engine::TweenHandle _sequenceTutHand;
    engine::TweenHandle tutSequence;
    engine::Ref<engine::ui::Canvas> GameCanvas;
    engine::Ref<engine::GameObject> TutorialCamera;
    engine::Ref<engine::ui::Canvas> ClockPartCanvas;
    engine::Ref<engine::ui::Image> ClockGlowOutline;
    engine::Ref<engine::ui::Image> ComboBarGlowOutline;
    std::vector<float> tutTextPositionList{-144, -30, 30, 144};
    TutorialType currentTutorialType = TutorialType::None;
    std::vector<std::string> introTextList{
        "<color=#E6D427>Magnet</color> collects up\nto <color=#E6D427>3 same tiles</color>",
        "<color=#E6D427>Return</color> removes\n<color=#E6D427>3 tiles</color> from the rack",
        "<color=#E6D427>Freeze</color> stops the timer\nfor <color=#E6D427>10 seconds</color>",
        "<color=#E6D427>Extra Slot</color> expands\nyour rack"};
    std::function<void()> _onCompleteTimerAndTrayTutorialAction;
    std::function<void()> _onCompleteHighLightOnBoosterAction;

    bool _levelWaitsForShop = false;  // the shop was opened from the level
    void OnBoosterClicked(::BoosterType type);
    engine::Routine FinishTutorialAnimation(TutorialType type);
    // Shows a canvas group at alpha 0 and fades it in.
    static void FadeIn(engine::ui::CanvasGroup& group, float duration);
    void BuildTutorialOverlays(engine::Transform& panel);
    // The sorting order that draws over the screen's own canvas.
    int AboveOverlay() const;
    void WriteTitle();
    void InitTransformTimeProgress();
    void FadeBoosterBarIn();
    // Where the top edge of the holder bar shows (screen pixels from the bottom), if measured.
    std::optional<float> HolderTopOnScreen() const;
    // A booster lesson's text sits above its button; it moves up until its letters clear the
    // holder bar by kLessonTextMargin.
    void KeepLessonTextAboveTheHolder();
    static constexpr float kLessonTextMargin = 16;
    // Puts the booster hand on a point of the level canvas (the frame the runner measures in).
    void PlaceHandAtLevelCanvasPoint(engine::Vec2 at);
    // Stops the world hand's pulse and gives the hand back to the pool.
    void TakeDownWorldHand();
    // While the board is being poured the runner refuses Pause and the shop: both show it.
    void SyncTopRightButtons();
    engine::Routine IAddStar(bool fromMatch, engine::Vec3 startPosition);
    engine::Routine TileReturnRefreshRoutine();
    // The clock-bonus flight of image from its position through MagicPos to the clock.
    void FlyClockBonus(engine::Ref<engine::RectTransform> image, float flight, float seconds,
                       bool pooled, std::function<void()> onComplete);
};
