#pragma once
// The campaign mini-game on the home screen: on for a player whose install campaign picked a
// mini-game (remote switch "MiniGameForCampaign"), it adds a mini-game button beside Play that
// opens the mini-game's level list, whose levels unlock as the tile game goes on.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/core/base/Singleton.h"
#include "game/minigames/host/LevelItemGeneratorList.h"
#include "game/minigames/host/LevelUnlockConfig.h"
#include "game/minigames/host/MiniGameLevelItemGenerator.h"
#include "game/minigames/host/MiniGameType.h"

namespace engine {
class Camera;
}
namespace engine::ui {
class Button;
class Canvas;
class GraphicRaycaster;
class Image;
}  // namespace engine::ui

class FakeAdMGHomeManager : public MonoSingleton<FakeAdMGHomeManager> {
public:
    // 1 once the mini-game button's tutorial has ended.
    static constexpr const char* kTutorialKey = "showTutorialMiniGameButton";

    // The home screen's Play; the mini-game button goes beside it.
    engine::Ref<engine::GameObject> mainGameButton;
    engine::Ref<engine::GameObject> miniGameButton;
    engine::Ref<engine::GameObject> redDotNotiIcon;
    // The tutorial's dark layer and the hand's layer over the home screen, off until one runs.
    engine::Ref<engine::ui::Canvas> homeTutorialCanvas;
    engine::Ref<engine::ui::Canvas> handGestureCanvas;
    engine::Ref<engine::ui::Image> transparentBlackImg;
    engine::Ref<engine::RectTransform> handGesture;
    LevelItemGeneratorList levelsGeneratorList = LevelItemGeneratorList::BuiltIn();
    // Home objects hidden while the mini-game is open, and the tile game's camera.
    std::vector<engine::Ref<engine::GameObject>> disableObjects;
    engine::Ref<engine::Camera> mainGameCamera;
    // Sets the home screen's flag to reopen the level list and enters home again, animated.
    std::function<void()> reenterHome;

    std::optional<MiniGameType> currentMiniGame;
    std::shared_ptr<MiniGameLevelItemGenerator> currentLevelItemGenerator;
    LevelUnlockConfig levelUnlockConfig;
    bool NeedToPlayHintOnMainGameButton = false;

    void Awake() override;
    void OnDestroy() override;
    // The linking game's record is saved when the app goes to the background and on quit.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    // Once, before the first screen is chosen.
    void Init();
    bool IsEnable() const { return _isEnable; }
    bool CheckTutorialMainGameAtHome() const { return _isEnable && NeedToPlayHintOnMainGameButton; }
    bool CheckTutorialMiniGameAtHome() const;
    bool IsTutorial() const { return _isTutorial; }
    // The hand on the mini-game button; a tap on it moves the hand on to the level list.
    void StartTutorialMiniGame();
    // The hand on Play, when nothing in the list is left to play.
    void StartTutorialMainGame();
    // The level list's step: the hand on that row half a second later.
    void AdjustHandGesture(engine::GameObject& row);
    void StartTutorialStep2(engine::GameObject& row) { AdjustHandGesture(row); }
    void EndTutorial();
    void OnMiniGameBtnClick();

    // On each home entry, with the tile-game level being played: the red dot wiggles while a
    // mini-game level has come within reach that the list has not shown yet.
    void CheckAndEnableNotification(int levelNumber);
    void StopRedDotIconAnim();
    bool IsRedDotShown() const;

    // A level row was played: the tutorial ends, the popups close, and once the transition
    // covers the screen the home objects go (the camera 1.2 s later).
    void EnterMiniGamePlayScreen();
    // The mini-game goes home: once the transition covers the screen callback runs, home comes
    // back and is entered again with the level list.
    void ExitMiniGamePlayScreen(std::function<void()> callback);

private:
    void InitData();
    void EnableMiniGameButtonLayout();
    void BuildTutorialLayers();
    void EnableRedDotIconAnim();
    void PlayHandAnimation(engine::ui::Button& button, std::function<void()> clickAction);
    // The control draws above the dark layer and keeps taking taps.
    void Highlight(engine::GameObject& control);
    void Unhighlight();
    void HideTutorialLayers();
    void EndTutorialStep1();
    void EndTutorialMainButton();
    bool _isEnable = false;
    bool _isTutorial = false;
    engine::TweenHandle handSequence;
    engine::TweenHandle redDotThemeSequence;
    engine::TweenHandle _cameraOff;
    engine::Ref<engine::ui::Canvas> overrideCanvas;
    engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
    engine::Ref<engine::ui::Button> _tutorialButton;
    int _tutorialListener = -1;
};
