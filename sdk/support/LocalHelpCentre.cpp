/*
 * Keeps the sign-in, the availability switch and the count of opened pages in one State per
 * engine, which the static methods all reach through S().
 */
#include "sdk/support/LocalHelpCentre.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Application.h"
#include "sdk/analytics/NextFrame.h"

namespace sdk {
namespace {

struct State {
    std::map<std::string, std::string> user;
    bool loggedIn = false;
    bool available = true;
    int opened = 0;
};

State& S() { return engine::PerEngine<State>(); }

}  // namespace

void LocalHelpCentre::Login(const std::map<std::string, std::string>& fields) {
    // Cleared first, so a field given at an earlier login but empty or absent now does not linger.
    S().user.clear();
    for (const auto& [key, value] : fields)
        if (!value.empty()) S().user[key] = value;
    S().loggedIn = true;
}

bool LocalHelpCentre::LoggedIn() { return S().loggedIn; }

const std::map<std::string, std::string>& LocalHelpCentre::User() { return S().user; }

void LocalHelpCentre::ShowFAQs() {
    NextFrame::Post([] {
        // Tested when the posted call runs, so SetAvailable still takes effect after ShowFAQs was
        // called.
        if (!S().available) {
            engine::Log::Warning("HelpCentre - the support service is unavailable; no help page");
            return;
        }
        // Only a page that OpenURL reports as opened is counted.
        if (engine::Application::OpenURL(kHelpPageUrl)) ++S().opened;
    });
}

int LocalHelpCentre::OpenedCount() { return S().opened; }

void LocalHelpCentre::SetAvailable(bool available) { S().available = available; }

}  // namespace sdk
