#include "game/screens/prompts/RatingCotroller.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "game/analytics/GameEventLog.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/StateManager.h"
#include "game/level/play/boosters/BoosterTypeExtensions.h"
#include "game/level/play/runner/GameManager.h"
#include "game/screens/boosters/StateBoosterSelection.h"

namespace {

constexpr const char* kPackage = "com.qorvex.tessera";

struct Thresholds {
    std::string parsedFrom;  // the remote configuration's text last taken
    int first = 10;
    int loop = 10;
};
Thresholds& S() { return engine::PerEngine<Thresholds>(); }

std::optional<std::pair<int, int>> Parse(const std::string& text) {
    const auto parts = engine::Text::Split(text, '|');
    if (parts.size() < 2) return std::nullopt;
    int a = 0, b = 0;
    if (!engine::Text::ParseInt(parts[0], a) || !engine::Text::ParseInt(parts[1], b))
        return std::nullopt;
    return std::make_pair(a, b);
}

// The remote text is read again whenever it changed since the last read.
const Thresholds& Current() {
    Thresholds& t = S();
    if (t.parsedFrom != FirebaseRemoteConfigMgr::LevelShowRating)
        RatingCotroller::SetValue(RatingCotroller::kDefault,
                                  FirebaseRemoteConfigMgr::LevelShowRating);
    return t;
}

}  // namespace

void RatingCotroller::SetValue(const std::string& defaultValue, const std::string& remoteValue) {
    // What is set here stands until the remote configuration's text changes.
    S().parsedFrom = FirebaseRemoteConfigMgr::LevelShowRating;
    auto values = Parse(remoteValue);
    if (!values) values = Parse(defaultValue);
    if (!values) return;
    S().first = values->first;
    S().loop = values->second;
}

int RatingCotroller::FirstShowLevel() { return Current().first; }
int RatingCotroller::LoopShowLevel() { return Current().loop; }

bool RatingCotroller::isRated() { return engine::PlayerPrefs::GetInt(kRatedKey, 0) == 1; }
void RatingCotroller::SetRated() { engine::PlayerPrefs::SetInt(kRatedKey, 1); }

std::string RatingCotroller::StorePage() {
    return std::string("https://play.google.com/store/apps/details?id=") + kPackage;
}

void RatingCotroller::RedirectRate() {
    // Coming back from the store must not bring the splash interstitial.
    GameEventLog::sessionFlag = false;
    engine::Application::OpenURL(StorePage());
}

void RatingCotroller::Rate() {
    const bool was = isRated();
    RedirectRate();
    if (!was) SetRated();
}

void RatingCotroller::GoToNextLevel() {
    StateManager::I()->ExitPopUp();
    StateBoosterSelection::Play_Placement = "play_next";
    if (GameData::GetCurrentLevel() + 1 <
        BoosterTypeExtensions::RequiredLevel(BoosterType::Thunder)) {
        if (GameManager* runner = GameManager::Existing())
            runner->StartNewGameWithoutPreBoosterPopup();
        else
            engine::Log::Error(
                "RatingCotroller - no level runner in the scene: the next level cannot start");
    } else {
        StateManager::I()->LoadPopup("StateBoosterSelect");
    }
}
