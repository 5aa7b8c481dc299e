#include "game/screens/home/StateGuildAutoShow.h"

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/screens/home/StateHome.h"
#include "game/social/screens/ISocialServicesData.h"
#include "game/social/screens/SSSetting.h"
#include "game/social/screens/SocialAccountData.h"

using engine::Log;

namespace {
struct Shared {
    bool didShow = false;
};

int SocialUserLevel() {
    ISocialServicesConstant* host = ISocialServicesData::Delegate();
    return host ? host->UserLevel() : 0;
}
}  // namespace

bool& StateGuildAutoShow::DidShowInThisSeasion() { return engine::PerEngine<Shared>().didShow; }

bool StateGuildAutoShow::NeedToAutoShow() {
    if (DidShowInThisSeasion()) {
        Log::Info("StateGuildAutoShow false 1");
        return false;
    }
    if (engine::PlayerPrefs::GetInt(kDidJoinKey, 0) == 1) {
        Log::Info("StateGuildAutoShow reset count");
        TimeFromEventHelper::OnEventExecute(AUTO_SHOW_KEY);
        engine::PlayerPrefs::DeleteKey(kDidJoinKey);
    }
    if (!TimeFromEventHelper::MeetConditionToExecuteNextEvent(AUTO_SHOW_KEY, AUTO_SHOW_IN_HOURS)) {
        Log::Info("StateGuildAutoShow false 2");
        return false;
    }
    const SSSetting* setting = SSSetting::I();
    if (!setting || !setting->GuildSetting) {
        Log::Info("StateGuildAutoShow false 3");
        return false;
    }
    if (SocialUserLevel() < setting->GuildSetting->LevelToShowGuild) {
        Log::Info("StateGuildAutoShow false 4");
        return false;
    }
    if (!SocialAccountData::GuildKnown()) {
        // Asked again at the next visit home, once the account's document has come.
        Log::Info("StateGuildAutoShow false: team not known yet");
        return false;
    }
    if (SocialAccountData::HasGuild()) {
        TimeFromEventHelper::OnEventExecute(AUTO_SHOW_KEY);
        Log::Info("StateGuildAutoShow false 5");
        return false;
    }
    return true;
}

void StateGuildAutoShow::OnEnter(bool isAnim) {
    DidShowInThisSeasion() = true;
    TimeFromEventHelper::OnEventExecute(AUTO_SHOW_KEY);
    engine::Tweens::DelayedCall(this, 0.3f, [] {
        AudioSystem::playEffect("Game Bonus_2_Points", 0.8f);
    }).Clock(engine::TweenClock::Real);
    GameState::OnEnter(isAnim);
}

void StateGuildAutoShow::OnJoinClick() {
    if (StateManager* states = StateManager::I()) {
        states->ExitPopUp();
        // The team tab, once the popup has gone.
        engine::Ref<::StateHome> home = states->StateHome;
        engine::Tweens::DelayedCall(0.2f, [home] {
            if (home) home->SwitchToGuildView();
        }).Clock(engine::TweenClock::Real);
    }
}

void StateGuildAutoShow::OnCloseClick() {
    if (StateManager* states = StateManager::I()) states->ExitPopUp();
}

StateGuildAutoShow* StateGuildAutoShow::Create(engine::Transform* parent, int sortingOrder) {
    using L = UiLayout;
    auto* popup = CreateScreen<StateGuildAutoShow>("StateGuildAutoShow", parent, sortingOrder);
    engine::Transform& panel = popup->moveablePanel->transform();
    L::Panel(panel, "Board", {0, 0}, {900, 900}, "Sprites/UI/popup_back");
    popup->titleDetail = L::Title(panel, {0, 430}, "Teams", [popup] { popup->OnCloseClick(); });
    L::Picture(panel, "Icon", "Sprites/UI/tab_guild", {0, 170}, {240, 240});
    L::Label(panel, "Text", "Join a team to chat, share lives and climb the team ranks!", {0, -80},
             {780, 200}, 44);
    L::Button(panel, "ButtonJoin", "Join", {0, -300}, {420, 130},
              [popup] { popup->OnJoinClick(); });
    return popup;
}
