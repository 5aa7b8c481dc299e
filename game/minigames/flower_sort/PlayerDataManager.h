#pragma once
// The flower-sort level's state: its record, whether it is won and whether it is paused. Pausing
// pauses the tweens of the boot's pause list; unpausing plays them again, except while the
// first-play tutorial runs (its tweens wait for its end). The tutorial's finished flag is kept
// in the settings store under the game's key prefix and "_isDoneTutorialBefore".
#include <memory>
#include <string>

#include "game/minigames/flower_sort/PlayerDataDto.h"
#include "game/minigames/flower_sort/Singleton.h"

namespace MiniGames::M02FS {

class PlayerDataManager : public Singleton<PlayerDataManager> {
public:
    static constexpr const char* kTutorialKeySuffix = "_isDoneTutorialBefore";
    // The game's prefix (set by the host after the game's Load) and the suffix.
    static std::string TutorialKey();

    // A fresh record: no basket, the level's countdown, the stored tutorial flag.
    void Init();
    void LoadPlayerTutorialData();
    void SavePlayerTutorialData();
    void SetPauseGame(bool isPause);
    // One more full basket; reaching the level's goal wins.
    void IncreaseBasketCollected();
    void ResetAll();

    // Null before the first Init.
    const std::shared_ptr<PlayerDataDto>& PlayerLocalData() const { return _playerLocalData; }
    bool IsWin() const { return _isWin; }
    void SetIsWin(bool isWin) { _isWin = isWin; }
    bool IsPause() const { return _isPause; }

private:
    std::shared_ptr<PlayerDataDto> _playerLocalData;
    bool _isWin = false;
    bool _isPause = false;
};

}  // namespace MiniGames::M02FS
