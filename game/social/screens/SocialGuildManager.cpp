/*
 * Shows and hides the team layers together and runs the team chat behind them. The per-engine
 * State holds the shown flag, the layers and the one chat channel, whose name is empty while no
 * chat is followed. A layer that has loaded a team calls FollowTeam, which starts the chat if
 * needed; TeamChatListener then compares each delivery with the stored time of the last look and
 * reports newer messages through the event.
 */
#include "game/social/screens/SocialGuildManager.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SocialGuildLayer.h"
#include "game/social/services/ChatManager.h"
#include "game/social/services/GuildManager.h"
#include "game/social/services/SocialCommon.h"

namespace {
// The team chat's listener: counts each delivery's messages newer than the last look.
struct TeamChatListener : IChatListener {
    void OnGetPublicMessages(const std::string&,
                             const std::vector<std::shared_ptr<IChatMessage>>& messages) override {
        // Read again at each delivery, so a MarkChatSeen in between takes effect at once.
        const int64_t seen = SocialGuildManager::ChatSeenAt();
        int fresh = 0;
        for (const auto& m : messages) {
            auto at = Utils::FromDocumentValue(m->createdAt());
            // A message without a readable time is not counted, nor is one from exactly the last
            // look.
            if (at && Utils::ConvertFirestoreTimestampTo(*at) > seen) ++fresh;
        }
        SocialGuildManager::CountNewMessages(fresh);
    }
};

struct State {
    bool shown = false;
    engine::Ref<ChatManager> chat;
    std::string channel;
    engine::ui::UiEvent<int> newMessage;
    std::vector<engine::Ref<SocialGuildLayer>> layers;
};
State& S() { return engine::PerEngine<State>(); }

IChat* Chat() {
    // Made on first use, and made again if the chat object has been destroyed since, because the
    // Ref is then empty.
    if (!S().chat) {
        S().chat = engine::GameObject::Create("TeamChat")->AddComponent<ChatManager>();
        S().chat->Initialize<ChatMessage>();
        // Stateless, so it may outlive any engine the chat object belongs to.
        static TeamChatListener listener;
        S().chat->AddListener(&listener);
    }
    return S().chat->Client();
}
}  // namespace

void SocialGuildManager::ShowGuild() {
    S().shown = true;
    // The team sees the level the player has reached by now.
    if (GuildManager* teams = GuildManager::instance())
        teams->HasGuild([](bool has) {
            const ISocialServicesConstant* host = ISocialServicesData::Delegate();
            if (has && host && GuildManager::instance())
                GuildManager::instance()->UpdateMemberInfo({{"level", host->UserLevel()}});
        });
    for (SocialGuildLayer* layer : Layers()) {
        if (layer->InView())
            layer->Show();
        else
            layer->Hide();
    }
}

void SocialGuildManager::HideGuild() {
    // The chat is not stopped here, so new messages are still counted while the layers are hidden.
    S().shown = false;
    for (SocialGuildLayer* layer : Layers()) layer->Hide();
}

bool SocialGuildManager::IsGuildShown() { return S().shown; }

void SocialGuildManager::AddLayer(SocialGuildLayer* layer) {
    if (layer) S().layers.emplace_back(layer);
}

std::vector<SocialGuildLayer*> SocialGuildManager::Layers() { return LiveLayers(S().layers); }

engine::ui::UiEvent<int>& SocialGuildManager::OnGetNewMessage() { return S().newMessage; }

void SocialGuildManager::StartChat(const std::string& teamId) {
    // Only one channel is followed at a time, so the old one is released first; an empty id
    // therefore just stops the chat.
    StopChat();
    if (teamId.empty()) return;
    IChat* chat = Chat();
    if (!chat) return;
    S().channel = teamId;
    chat->Listen({teamId}, kChatLimit);
}

void SocialGuildManager::StopChat() {
    if (S().channel.empty() || !S().chat) return;
    // The name is cleared only afterwards, as it tells the client which channel to leave.
    if (IChat* chat = S().chat->Client()) chat->StopListening(std::vector{S().channel});
    S().channel.clear();
}

void SocialGuildManager::FollowTeam(const std::string& teamId) {
    // Showing the same team again must not restart a working chat. Unlike in StartChat, an empty
    // id leaves the current one running.
    if (teamId.empty() || (S().channel == teamId && IsChatListening())) return;
    StartChat(teamId);
}

void SocialGuildManager::SendGiftRequest() {
    // This also proves that the chat and its client exist, so both are used below without a test.
    if (!IsChatListening()) return;
    ChatMessage request;
    request.Channel = S().channel;
    request.Message = kGiftRequestText;
    S().chat->Client()->SendPublicMessage(request, kGiftRequestExpiry);
}

bool SocialGuildManager::IsChatListening() {
    return !S().channel.empty() && S().chat && S().chat->Client() &&
           S().chat->Client()->IsListening(S().channel);
}

int64_t SocialGuildManager::ChatSeenAt() {
    // A value that does not read as a number counts as never seen.
    const std::string text = engine::PlayerPrefs::GetString(kChatSeenKey, "0");
    int64_t seen = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seen);
    // The whole text must be a number: "12x" gives 0, not 12, and so does an empty text.
    return ec == std::errc() && end == text.data() + text.size() ? seen : 0;
}

void SocialGuildManager::MarkChatSeen() {
    engine::PlayerPrefs::SetString(kChatSeenKey, std::to_string(Utils::CurrentTime()));
}

void SocialGuildManager::CountNewMessages(int fresh) {
    // A delivery with nothing new raises no event.
    if (fresh > 0) S().newMessage.Invoke(fresh);
}
