#include "game/social/services/LoginManager.h"

#include "sdk/cloud/ICloudAuth.h"

bool LoginManager::IsLoggedIn() { return sdk::ICloudAuth::Current().CurrentUser().has_value(); }

std::string LoginManager::CurrentUserId() {
    auto user = sdk::ICloudAuth::Current().CurrentUser();
    return user ? user->uid : std::string();
}

void LoginManager::SignOut() { sdk::ICloudAuth::Current().SignOut(); }
