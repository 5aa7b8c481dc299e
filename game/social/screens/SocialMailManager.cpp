#include "game/social/screens/SocialMailManager.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/analytics/TrackingManager.h"
#include "game/social/screens/SocialAccountData.h"
#include "game/social/screens/SocialGuildManager.h"
#include "game/social/services/MailManager.h"

namespace {
struct State {
    bool shown = false;
    int count = 0;
    bool subscribed = false;
    engine::ui::UiEvent<int> mailChange;
    engine::ui::UiEvent<const std::string&, int> receiveDonate;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

void SocialMailManager::ShowMail() {
    S().shown = true;
    TrackingManager::TrackEvent("teamchat_guild_bank_open");
}

void SocialMailManager::HideMail() { S().shown = false; }
bool SocialMailManager::IsMailShown() { return S().shown; }

engine::ui::UiEvent<int>& SocialMailManager::OnMailChange() { return S().mailChange; }
engine::ui::UiEvent<const std::string&, int>& SocialMailManager::OnReceiveDonate() {
    return S().receiveDonate;
}

void SocialMailManager::StartListening() {
    MailManager* mail = MailManager::instance();
    if (!mail) return;
    if (!S().subscribed) {
        S().subscribed = true;
        MailListener::OnReloaded().AddListener([](bool isFaulted,
                                                  const std::optional<std::string>& error,
                                                  const std::vector<sdk::DocumentSnapshot>* mails) {
            OnReloaded(isFaulted, error.value_or(""),
                       mails ? *mails : std::vector<sdk::DocumentSnapshot>{});
        });
    }
    // The inbox is the signed-in player's own: the query names the uid the session proves.
    mail->Listen(kInboxLimit);
}

void SocialMailManager::StopListening() {
    if (MailManager* mail = MailManager::instance()) mail->StopListening();
}

bool SocialMailManager::IsListening() {
    MailManager* mail = MailManager::instance();
    return mail && mail->IsListening();
}

void SocialMailManager::OnReloaded(bool isFaulted, const std::string& error,
                                   const std::vector<sdk::DocumentSnapshot>& mails) {
    if (isFaulted) {
        engine::Log::Warning("SocialMailManager - inbox reload failed: ", error);
        return;
    }
    S().count = static_cast<int>(mails.size());
    S().mailChange.Invoke(S().count);
}

int SocialMailManager::MailCount() { return S().count; }

void SocialMailLayer::Hide() { SocialMailManager::HideMail(); }

void SocialMailLayer::OnClickRequest() {
    // Gifts come from the team: without one, the team layer shows instead, to join one.
    if (!SocialAccountData::HasGuild()) return OnClickJoin();
    SocialMailManager::HideMail();
    SocialGuildManager::SendGiftRequest();
    SocialGuildManager::ShowGuild();
}

void SocialMailLayer::OnClickJoin() {
    SocialMailManager::HideMail();
    SocialGuildManager::ShowGuild();
}
