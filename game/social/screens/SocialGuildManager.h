#pragma once
// Whether the guild layer of the social screens shows. The layer's content (the team, its
// members and chat) belongs to the social screens and is not built yet: showing it records it
// and says so in the log.
class SocialGuildManager {
public:
    static void ShowGuild();
    static void HideGuild();
    static bool IsGuildShown();
};
