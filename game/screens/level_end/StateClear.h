#pragma once
// The clear popup "Clear", the last screen after a won level: the level-complete sound, the
// mode's own progress part (chosen by the game mode), Next (the next level, through a due
// mini-game, the rating prompt or booster selection) and, when something waits at home, Home.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/state/GameState.h"
#include "game/events/tournament/SpecialWeekType.h"

namespace engine::ui {
class Button;
}
class StateClearHelper;
class StateClearHelperSW;

class GameEventNode;

class StateClear : public GameState {
public:
    // The live events' results of the level (the challenges' collected objects).
    std::vector<engine::Ref<GameEventNode>> ListGameEventNodes;
    engine::Ref<StateClearHelper> _mainStateClearHelper;
    engine::Ref<StateClearHelperSW> _specialWeekStateClearHelper;
    engine::Ref<StateClearHelper> _currentStateClearHelper;
    engine::Ref<engine::ui::Button> ButtonNext;
    engine::Ref<engine::GameObject> RewardReady;

    // How many times the popup was entered in this run of the app.
    static int Count();

    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    void OnAppearAfterDismissHigherState() override;
    void GoBack() override { GameState::GoBack(); }
    // The back key is ignored here.
    void OnKeyBack() override {}

    void OnEnterWithMainGameController();
    void OnEnterWithSpecialWeekGameController(SpecialWeekType type);
    void OnNextClicked();
    void OnHomeClicked();

    // The popup "Clear" with its authored layout and the main-mode part.
    static StateClear* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);

private:
    void OnEnterWithStateClearHelper(StateClearHelper* helper);
    void PreloadSpecialWeekStateClearHelper(SpecialWeekType type);
    static void GoHomeAfterWin();
    // Hands over to the mode's Next handler, placed as "play_next".
    static void NextLevel();
    // The main part's Home button (none without the main part).
    engine::ui::Button* HomeButton() const;
};
