#include "game/analytics/HelpShiftManager.h"

#include "engine/core/Log.h"
#include "sdk/support/LocalHelpCentre.h"

void HelpShiftManager::ShowFAQs(const std::string& userId, const std::string& userName,
                                const std::string& email) {
    if (!sdk::LocalHelpCentre::LoggedIn())
        sdk::LocalHelpCentre::Login(
            {{"userId", userId}, {"userName", userName}, {"userEmail", email}});
    engine::Log::Info("HelpShiftManager::ShowFAQs");
    sdk::LocalHelpCentre::ShowFAQs();
}
