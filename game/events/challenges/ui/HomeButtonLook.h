#pragma once
// The one rule both challenges' home buttons follow to choose their look, and their lock text.
#include <string>

namespace QVXGameEvent::Challenge {

enum class HomeButtonLook {
    Hidden,
    Finished,  // the track is complete and nothing is left to claim
    Available,
    Offline,       // the level is open but there is no connection
    LevelLocked,   // the challenge runs, the player's level is below its start
    LockedOffline  // the same, with no connection to say so
};

// trackDone: every checkpoint reached and none left to claim.
HomeButtonLook ChooseHomeButtonLook(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                                    bool isAnimationPending, bool trackDone);

// The lock text with "<br>" as a line break and "{x}" as the start level.
std::string LevelToUnlockText(std::string text, int startLevel);

}  // namespace QVXGameEvent::Challenge
