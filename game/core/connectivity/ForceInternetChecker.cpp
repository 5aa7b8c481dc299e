#include "game/core/connectivity/ForceInternetChecker.h"

#include "engine/core/PerEngine.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/web/Network.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"

namespace {
struct Showing {
    bool popup = false;
};
}  // namespace

bool& ForceInternetChecker::IsShowingPopup = engine::PerEngine<Showing>().popup;

bool ForceInternetChecker::HasInternetConnection() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void ForceInternetChecker::Update() {
    if (!ForceInternetToPlay || HasInternetConnection()) return;
    if (forceInternetCanvas && forceInternetCanvas->enabled()) return;
    timer += engine::Time::deltaTime();
    if (timer >= interval) {
        timer = 0;
        StateManager::instance()->LoadPopup("StateForceInternet");
    }
}
