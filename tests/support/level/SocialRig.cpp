#include "support/level/SocialRig.h"

#include "game/social/services/CloudFunctionManager.h"
#include "game/social/services/FirebaseManager.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/ProviderLogins.h"
#include "game/social/services/UserManager.h"

namespace testing_support {

engine::GameObject* CreateSocialServices(bool autoInit) {
    auto* go = engine::GameObject::Create("SocialServices");
    auto* firebase = go->AddComponent<FirebaseManager>();
    firebase->autoInit = autoInit;
    go->AddComponent<FirestoreManager>();
    go->AddComponent<CloudFunctionManager>();
    go->AddComponent<UserManager>();
    go->AddComponent<LoginManager>();
    go->AddComponent<FacebookManager>();
    go->AddComponent<AppleManager>();
    go->AddComponent<GameCenterManager>();
    firebase->OnAddLeaderboardManager();
    firebase->OnAddFriendManager();
    firebase->OnAddGuildManager();
    firebase->OnAddMailManager();
    return go;
}

}  // namespace testing_support
