#include "game/social/screens/SocialGuildManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/social/services/FirestoreManager.h"
#include "game/social/services/SocialCommon.h"

namespace {
struct State {
    bool shown = false;
    bool saidNotBuilt = false;
    ListenerRegistration channel;
    engine::ui::UiEvent<int> newMessage;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

void SocialGuildManager::ShowGuild() {
    S().shown = true;
    if (!S().saidNotBuilt) {
        S().saidNotBuilt = true;
        engine::Log::Info(
            "SocialGuildManager - guild layer (and the team level refresh) not built yet");
    }
}

void SocialGuildManager::HideGuild() { S().shown = false; }
bool SocialGuildManager::IsGuildShown() { return S().shown; }

engine::ui::UiEvent<int>& SocialGuildManager::OnGetNewMessage() { return S().newMessage; }

void SocialGuildManager::StartChat(const std::string& teamId) {
    StopChat();
    FirestoreManager* firestore = FirestoreManager::instance();
    if (teamId.empty() || !firestore) return;
    S().channel = firestore->ListenData(
        Collection::USER_CHAT,
        {{FirestoreQueryMethod::EQUAL, {"channel", teamId}, {}},
         {FirestoreQueryMethod::ORDER_DESCENDING, "updatedAt", {}},
         {FirestoreQueryMethod::LIMIT, kChatLimit, {}}},
        [](std::vector<sdk::DocumentSnapshot> messages) { OnChannelDelivered(false, messages); });
}

void SocialGuildManager::StopChat() { S().channel.Stop(); }
bool SocialGuildManager::IsChatListening() { return S().channel.active(); }

int64_t SocialGuildManager::ChatSeenAt() {
    // A value that does not read as a number counts as never seen.
    const std::string text = engine::PlayerPrefs::GetString(kChatSeenKey, "0");
    int64_t seen = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seen);
    return ec == std::errc() && end == text.data() + text.size() ? seen : 0;
}

void SocialGuildManager::MarkChatSeen() {
    engine::PlayerPrefs::SetString(kChatSeenKey, std::to_string(Utils::CurrentTime()));
}

void SocialGuildManager::OnChannelDelivered(bool isFaulted,
                                            const std::vector<sdk::DocumentSnapshot>& messages) {
    if (isFaulted) return;
    const int64_t seen = ChatSeenAt();
    int fresh = 0;
    for (const auto& m : messages) {
        const auto it = m.data.find("createdAt");
        if (it == m.data.end()) continue;
        auto at = Utils::FromDocumentValue(*it);
        if (at && Utils::ConvertFirestoreTimestampTo(*at) > seen) ++fresh;
    }
    if (fresh > 0) S().newMessage.Invoke(fresh);
}
