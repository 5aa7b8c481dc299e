#pragma once
// The host of the mini-games, a component on the mini-game screen: it loads a game's template
// by its index in miniGamePaths under its own object, links the game with the UI shell and
// passes pause, resume, revive, restart, exit and end between them. It also keeps every game's
// level in one stored text, "MiniGameAllLevelsByGameID": the code unit at a game's index is its
// level (see MiniGameLevelText for the stored form).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"
#include "game/minigames/host/IMiniGame.h"
#include "game/minigames/host/IMiniGameUI.h"
#include "game/minigames/host/MiniGame.h"
#include "game/minigames/host/MiniGameData.h"
#include "game/minigames/host/MiniGameUI.h"

namespace MiniGames {

struct MiniGamePath {
    std::string GameName;  // sent as "product_name"
    int GameId = 0;        // makes the game's stored-key prefix
    std::string Path;      // the game's template among the built-in resources
};

class MiniGameManager : public engine::Behaviour, public IMiniGame, public IMiniGameUI {
public:
    static constexpr const char* kLevelsKey = "MiniGameAllLevelsByGameID";
    static constexpr int levelStart = 1;
    // A second load this soon after one is refused, in real seconds.
    static constexpr float kLoadGuardSeconds = 2;

    std::vector<MiniGamePath> miniGamePaths;
    engine::Ref<MiniGameUI> miniGameUI;
    engine::Ref<MiniGame> miniGame;
    bool isLoadingMinigame = false;

    void Start() override;

    virtual void Load(MiniGameData data);
    void SetMiniGameUI(MiniGameUI* ui);
    void SetMiniGame(MiniGame* game);

    void IMiniGame_EndGame(bool isComplete) override;
    void IMiniGame_PauseGame() override;
    void IMiniGame_SetActiveLoading(bool isActive) override;
    virtual void FinishLoadGame() {}
    void IMiniGameUI_ResumeGame() override;
    void IMiniGameUI_ReviveGame() override;
    void IMiniGameUI_ExitGame() override;
    void IMiniGameUI_RestartGame() override;

    // The level store. A negative index reads 1 and writes nothing; positions up to the index
    // asked for are filled with 1; a level of 65535 or more is stored as 1.
    static void SetupLevelOfMiniGameIfNeeded(int gameID);
    static int GetLevelOfMiniGame(int gameID);
    static void SetLevelOfMiniGame(int gameID, int level);
    // The cached store as code units (read from the settings when empty).
    static const std::u16string& allLevelOfMiniGame();

private:
    engine::TweenHandle _loadGuard;
};

}  // namespace MiniGames
