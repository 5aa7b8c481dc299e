#pragma once
// Who is signed in to the cloud backend. The provider sign-in flows are not built yet; until
// they are, a sign-in is recorded here by SetSignedInUser.
#include <string>

class LoginManager {
public:
    // A signed-in user exists.
    static bool IsLoggedIn();
    static const std::string& CurrentUserId();
    static void SetSignedInUser(const std::string& userId);
    static void SignOut();
};
