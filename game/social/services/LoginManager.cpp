#include "game/social/services/LoginManager.h"

#include "engine/core/Engine.h"

namespace {
std::string& UserId() {
    static std::string id;
    static bool registered = [] {
        engine::Engine::RegisterReset([] { UserId().clear(); });
        return true;
    }();
    (void)registered;
    return id;
}
}  // namespace

bool LoginManager::IsLoggedIn() { return !UserId().empty(); }
const std::string& LoginManager::CurrentUserId() { return UserId(); }
void LoginManager::SetSignedInUser(const std::string& userId) { UserId() = userId; }
void LoginManager::SignOut() { UserId().clear(); }
