#include "game/core/data/BasketStart.h"

#include <climits>

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

namespace {

using engine::PlayerPrefs;

constexpr const char* kStoredStart = "requiredLevelForPalvineBurst";

int Store(int level, const char* why) {
    PlayerPrefs::SetInt(kStoredStart, level);
    engine::Log::Info("RequiredLevelPalvineBurst ", why, ": ", level);
    return level;
}

// The mini boosters' lesson flags, as the level play stores them.
bool Shown(const char* key) { return PlayerPrefs::GetInt(key, 0) == 1; }

}  // namespace

int BasketStart::RequiredLevel() {
    if (!FirebaseRemoteConfigMgr::PalvineBurstEnable) {
        engine::Log::Info("RequiredLevelPalvineBurst false");
        return INT_MAX;
    }
    const int start = FirebaseRemoteConfigMgr::PalvineBurstStartLevel;
    const int level = GameData::GetCurrentLevel();
    // A player still before the introduction levels meets the feature where it is set to start.
    if (level < start - 3) return Store(start - 1, "before start");
    if (Shown("didShowTutpalvineBurst")) return Store(start - 1, "tutorial shown");
    const int stored = PlayerPrefs::GetInt(kStoredStart, 0);
    if (stored > 2) {
        engine::Log::Info("RequiredLevelPalvineBurst stored: ", stored);
        return stored;
    }
    // A player already past the introduction levels gets them now, one level per lesson unseen.
    if (!Shown("didShowTutminiLighting")) return Store(level + 2, "both lessons due");
    if (!Shown("didShowTutminiClock")) return Store(level + 1, "Mini Clock lesson due");
    return Store(level, "lessons seen");
}
