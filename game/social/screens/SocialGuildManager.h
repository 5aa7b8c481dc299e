#pragma once
// The team layer of the social screens: whether it shows, and the team chat controller's
// count of new messages. Every screen that shows the team (the home page, the team popup) builds
// its layer with SocialGuildLayer::Build; showing refreshes the player's level in the team and
// reloads each layer.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/UiEvent.h"

class SocialGuildLayer;

class SocialGuildManager {
public:
    // How many of the newest team messages the channel query asks for.
    static constexpr int kChatLimit = 50;
    // The settings-store key of when the player last saw the team chat (Unix seconds).
    static constexpr const char* kChatSeenKey = "SocialServices_TeamChatSeenAt";

    static void ShowGuild();
    static void HideGuild();
    static bool IsGuildShown();
    static void AddLayer(SocialGuildLayer* layer);
    // The live layers, in the order they were built.
    static std::vector<SocialGuildLayer*> Layers();

    // After each fault-free delivery of the team channel holding messages newer than the
    // player last saw, with their number.
    static engine::ui::UiEvent<int>& OnGetNewMessage();

    // Listens to the team channel of teamId through the team chat's backend.
    static void StartChat(const std::string& teamId);
    static void StopChat();
    // The team chat follows the player's team: started on teamId unless it listens there already
    // (a team created or joined after the sign-in has no channel listened to yet).
    static void FollowTeam(const std::string& teamId);
    // Posts a request for gifts on the team channel listened to; nothing without one.
    static void SendGiftRequest();
    static constexpr const char* kGiftRequestText = "Gift request";
    // A request stays in the channel for a day.
    static constexpr double kGiftRequestExpiry = 86400;
    static bool IsChatListening();
    // A delivery of the team channel held fresh messages newer than the last look.
    static void CountNewMessages(int fresh);
    // The player saw the chat now: older messages no longer count as new.
    static void MarkChatSeen();
    static int64_t ChatSeenAt();
};
