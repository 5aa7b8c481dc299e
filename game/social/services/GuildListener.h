#pragma once
// The team events: every outcome of a team operation as (isFaulted, failure, result), one set
// per engine that outlives screens; whoever subscribes empties them (RemoveAllListeners).
#include <optional>
#include <string>

#include "engine/ui/UiEvent.h"
#include "game/social/services/CloudFunctionManager.h"

// (isFaulted, failure, result)
using GuildEvent = engine::ui::UiEvent<bool, std::optional<std::string>, CloudValue>;

struct GuildListener {
    static GuildEvent& OnSearch();
    static GuildEvent& OnCreate();
    static GuildEvent& OnGetInfo();
    static GuildEvent& OnLoadInfo();
    static GuildEvent& OnLoadList();
    static GuildEvent& OnLoadMembers();
    static GuildEvent& OnLoadApplications();
    static GuildEvent& OnSendApplication();
    static GuildEvent& OnAcceptApplication();
    static GuildEvent& OnDenyApplication();
    static GuildEvent& OnLoadInvitations();
    static GuildEvent& OnSendInvitation();
    static GuildEvent& OnAcceptInvitation();
    static GuildEvent& OnDenyInvitation();
    static GuildEvent& OnUpdateMemberRole();
    static GuildEvent& OnUpdateMemberInfo();
    static GuildEvent& OnUpdateInfo();
    static GuildEvent& OnUpdateSharedData();
    static GuildEvent& OnKickMember();
    static GuildEvent& OnLeave();
    static void RemoveAllListeners();
};
