#include "game/social/services/GuildListener.h"

#include "engine/core/PerEngine.h"

namespace {
struct Events {
    GuildEvent search, create, getInfo, loadInfo, loadList, loadMembers, loadApplications,
        sendApplication, acceptApplication, denyApplication, loadInvitations, sendInvitation,
        acceptInvitation, denyInvitation, updateMemberRole, updateMemberInfo, updateInfo,
        updateSharedData, kickMember, leave;
};
Events& E() { return engine::PerEngine<Events>(); }
}  // namespace

GuildEvent& GuildListener::OnSearch() { return E().search; }
GuildEvent& GuildListener::OnCreate() { return E().create; }
GuildEvent& GuildListener::OnGetInfo() { return E().getInfo; }
GuildEvent& GuildListener::OnLoadInfo() { return E().loadInfo; }
GuildEvent& GuildListener::OnLoadList() { return E().loadList; }
GuildEvent& GuildListener::OnLoadMembers() { return E().loadMembers; }
GuildEvent& GuildListener::OnLoadApplications() { return E().loadApplications; }
GuildEvent& GuildListener::OnSendApplication() { return E().sendApplication; }
GuildEvent& GuildListener::OnAcceptApplication() { return E().acceptApplication; }
GuildEvent& GuildListener::OnDenyApplication() { return E().denyApplication; }
GuildEvent& GuildListener::OnLoadInvitations() { return E().loadInvitations; }
GuildEvent& GuildListener::OnSendInvitation() { return E().sendInvitation; }
GuildEvent& GuildListener::OnAcceptInvitation() { return E().acceptInvitation; }
GuildEvent& GuildListener::OnDenyInvitation() { return E().denyInvitation; }
GuildEvent& GuildListener::OnUpdateMemberRole() { return E().updateMemberRole; }
GuildEvent& GuildListener::OnUpdateMemberInfo() { return E().updateMemberInfo; }
GuildEvent& GuildListener::OnUpdateInfo() { return E().updateInfo; }
GuildEvent& GuildListener::OnUpdateSharedData() { return E().updateSharedData; }
GuildEvent& GuildListener::OnKickMember() { return E().kickMember; }
GuildEvent& GuildListener::OnLeave() { return E().leave; }
void GuildListener::RemoveAllListeners() { E() = Events{}; }
