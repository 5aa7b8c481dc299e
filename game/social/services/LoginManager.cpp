#include "game/social/services/LoginManager.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"

namespace {
struct SignedIn {
    std::string userId;
};
std::string& UserId() { return engine::PerEngine<SignedIn>().userId; }
}  // namespace

bool LoginManager::IsLoggedIn() { return !UserId().empty(); }
const std::string& LoginManager::CurrentUserId() { return UserId(); }
void LoginManager::SetSignedInUser(const std::string& userId) { UserId() = userId; }
void LoginManager::SignOut() { UserId().clear(); }
