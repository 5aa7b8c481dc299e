#include "game/social/screens/SocialGuildManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace {
struct State {
    bool shown = false;
    bool saidNotBuilt = false;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

void SocialGuildManager::ShowGuild() {
    S().shown = true;
    if (!S().saidNotBuilt) {
        S().saidNotBuilt = true;
        engine::Log::Info(
            "SocialGuildManager - guild layer (and the team level refresh) not built yet");
    }
}

void SocialGuildManager::HideGuild() { S().shown = false; }

bool SocialGuildManager::IsGuildShown() { return S().shown; }
