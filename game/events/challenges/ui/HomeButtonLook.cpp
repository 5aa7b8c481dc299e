/*
 * Picks the home button's look from the challenge's state and fills in its lock text, keeping no
 * state.
 */
#include "game/events/challenges/ui/HomeButtonLook.h"

namespace QVXGameEvent::Challenge {
namespace {

void ReplaceAll(std::string& s, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement is never scanned again; `from`
    // must not be empty.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
}

}  // namespace

HomeButtonLook ChooseHomeButtonLook(bool isConnected, bool isLevelAvailable, bool isDuringChallenge,
                                    bool isAnimationPending, bool trackDone) {
    if (isLevelAvailable) {
        // A pending animation keeps the button up after the challenge ends, but only at an open
        // level.
        if (!isDuringChallenge && !isAnimationPending) return HomeButtonLook::Hidden;
        // A finished track wins over a missing connection.
        if (trackDone) return HomeButtonLook::Finished;
        return isConnected ? HomeButtonLook::Available : HomeButtonLook::Offline;
    }
    if (!isDuringChallenge) return HomeButtonLook::Hidden;
    return isConnected ? HomeButtonLook::LevelLocked : HomeButtonLook::LockedOffline;
}

std::string LevelToUnlockText(std::string text, int startLevel) {
    ReplaceAll(text, "<br>", "\n");
    ReplaceAll(text, "{x}", std::to_string(startLevel));
    return text;
}

}  // namespace QVXGameEvent::Challenge
