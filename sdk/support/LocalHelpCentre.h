#pragma once
// Local stand-in for the customer-support service. It keeps who signed in to it (only the fields
// that were given) and opens its help centre on a later frame, as the native one would, as the
// help page in the system browser (engine::Application::OpenURL; headless runs only record the
// link). Unavailable on demand: the help centre then opens nothing and one line says why.
#include <map>
#include <string>

namespace sdk {

class LocalHelpCentre {
public:
    static constexpr const char* kHelpPageUrl = "https://qorvex.games/tessera/help";

    // Replaces the signed-in user's fields ("userId", "userName", "userEmail"); empty values
    // are left out.
    static void Login(const std::map<std::string, std::string>& fields);
    static bool LoggedIn();
    static const std::map<std::string, std::string>& User();
    // Opens the help page on the next frame stepped.
    static void ShowFAQs();
    // Help pages opened so far (a new engine starts at 0).
    static int OpenedCount();
    static void SetAvailable(bool available);
};

}  // namespace sdk
