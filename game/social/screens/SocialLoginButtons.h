#pragma once
// The sign-in buttons' rules: which providers the player signed out of (kept in the settings
// store) and what follows a sign-in or a link: a sync of the cloud save, or, when the sign-in
// switched to another account, the device's progress forgotten and the account's pulled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/social/services/SocialCommon.h"

class SocialBasicLoginButton {
public:
    // The settings-store integer "SocialDidLogout" + the type's name is not 0.
    static bool GetDidLogoutProvider(SignInType type);
    static void SetDidLogoutProvider(SignInType type, bool didLogout);
};

class SocialLoginButtonManager : public engine::Behaviour {
public:
    // Told on the game's notice overlay when the guest account saved on this device cannot
    // be used.
    static constexpr const char* kGuestAccountUnreadableText =
        "Your saved guest account could\nnot be read on this device";

    // The settings-store key of the last account whose progress this device synced.
    static std::string LastUserKey();

    void Awake() override;
    // Once the backend is up, the sign-in of the last start is made again (a guest one when
    // there is none).
    void Start() override;
    static void AutoSignIn();
    // A provider button: the provider's own step, then a link to the signed-in account, or,
    // when that provider account already belongs to another account, a switch to it.
    static void SignInWithProvider(SignInType type);
    // After a sign-in attempt ended / a further provider was linked.
    static void OnLoggedIn(bool success);
    static void OnLinked(bool success);

private:
    // What the player is told of a failed sign-in, once the overlay is free.
    void TellFailure();
    engine::Routine ShowNotice(std::string text);
    bool noticePending_ = false;
};
