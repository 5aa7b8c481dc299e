#pragma once
// Who is signed in to the cloud backend: its authentication service's current user. The
// provider sign-in flows are not built yet.
#include <string>

class LoginManager {
public:
    // A signed-in user exists.
    static bool IsLoggedIn();
    // The signed-in user's id, empty when nobody is signed in.
    static std::string CurrentUserId();
    static void SignOut();
};
