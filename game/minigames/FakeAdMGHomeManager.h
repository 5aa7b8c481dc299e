#pragma once
// The campaign mini-game on the home screen: on for a player whose install campaign picked a
// mini-game (remote switch "MiniGameForCampaign"), it adds a mini-game button beside Play that
// opens the mini-game's level list, whose levels unlock as the tile game goes on.
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/Singleton.h"
#include "game/minigames/MiniGameLevelItems.h"
#include "game/minigames/MiniGameType.h"

class FakeAdMGHomeManager : public MonoSingleton<FakeAdMGHomeManager> {
public:
    struct LevelItemGeneratorDetail {
        MiniGameType miniGameType;
        std::shared_ptr<MiniGameLevelItemGenerator> generator;
    };

    // The home screen's Play; the mini-game button goes beside it.
    engine::Ref<engine::GameObject> mainGameButton;
    engine::Ref<engine::GameObject> miniGameButton;
    std::vector<LevelItemGeneratorDetail> levelsGeneratorList;

    std::optional<MiniGameType> currentMiniGame;
    std::shared_ptr<MiniGameLevelItemGenerator> currentLevelItemGenerator;
    LevelUnlockConfig levelUnlockConfig;
    bool NeedToPlayHintOnMainGameButton = false;

    void Awake() override;
    // Once, before the first screen is chosen.
    void Init();
    bool IsEnable() const { return _isEnable; }
    bool CheckTutorialMainGameAtHome() const { return _isEnable && NeedToPlayHintOnMainGameButton; }
    void StartTutorialMainGame();
    void OnMiniGameBtnClick();

private:
    void InitData();
    void EnableMiniGameButtonLayout();
    bool _isEnable = false;
};
