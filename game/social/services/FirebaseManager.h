#pragma once
// The scene object the social services start from: it brings up the cloud backend app,
// retrying until the backend's dependencies resolve, and announces readiness once
// (SocialListener::OnFirebaseInitialized). Every backend operation of the services waits for
// IsInitialized.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "game/core/base/Singleton.h"
#include "sdk/cloud/ICloudAuth.h"

class FirebaseManager : public MonoSingleton<FirebaseManager> {
public:
    // When set, the start-up begins on the component's first frame.
    bool autoInit = true;
    // Seconds of game time between attempts.
    float RetryInitDelayTime = 60;

    static bool IsInitialized();
    static bool IsLoggedIn();
    static std::optional<sdk::CloudUser> CurrentUser();

    void Awake() override;
    void Start() override;

    void OnFirebaseInitialized(bool success);
    // Sets the signed-in user's display name; without a signed-in user logs and never calls
    // back.
    void ChangeDisplayName(const std::string& newName, std::function<void(bool)> callback);

    engine::Routine InitFirebaseApp();

    // The manager registry: adds the optional manager to this object, once.
    void OnAddShareManager();
    void OnAddLeaderboardManager();
    void OnAddFriendManager();
    void OnAddGuildManager();
    void OnAddMailManager();

private:
    engine::Routine OnChangeDisplayName(std::string newName, std::function<void(bool)> callback);
};
