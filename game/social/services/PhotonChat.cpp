#include "game/social/services/PhotonChat.h"

#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"

bool PhotonChat::IsInitialized() {
    Logger::Log(
        "PhotonChat: Enable Photon Chat first! (Tools/Qorvex Services/Social Services/Chat/Photon/"
        "Enable)");
    return false;
}

void PhotonChat::Connect() {
    Logger::Log("PhotonChat: Connect");
    UserManager* users = UserManager::instance();
    if (!LoginManager::CurrentUser() || !users || !users->CurrentUser())
        Logger::LogError("PhotonChat: Please login Firebase first.");
}

void PhotonChat::UpdatePublicMessage(IChatMessage*) {
    Logger::LogError("PhotonChat: update message not supported.");
}
