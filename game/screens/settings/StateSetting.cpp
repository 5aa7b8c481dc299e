#include "game/screens/settings/StateSetting.h"

#include <cmath>

#include "engine/core/Bound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/analytics/GameEventLog.h"
#include "game/analytics/HelpShiftManager.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/privacy/PolicyController.h"
#include "game/core/state/GameStateTitleDetail.h"
#include "game/core/state/StateManager.h"
#include "game/core/ui/UiLayout.h"
#include "game/core/utils/ExtensionMethods.h"
#include "game/screens/prompts/RatingCotroller.h"
#include "game/screens/settings/PlayerSwitches.h"
#include "game/social/screens/PopUpSaveProgress.h"
#include "game/social/screens/SocialPopUpManager.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/UserManager.h"
#include "sdk/analytics/LocalAppInstanceId.h"

using engine::Log;

namespace {

std::string& InstanceId() { return engine::PerEngine<std::string>(); }

std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const size_t at = text.find(what);
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

const std::string& StateSetting::appInstanceID() { return InstanceId(); }

namespace {
// The save-progress popup of the social popups, when they exist yet.
PopUpSaveProgress* SocialSaveProgress() {
    SocialPopUpManager* popups = SocialPopUpManager::instance();
    return popups ? popups->saveProgress() : nullptr;
}
}  // namespace

void StateSetting::OnEnable() {
    if (!popUpSaveProgress) popUpSaveProgress = SocialSaveProgress();
    if (popUpSaveProgress) popUpSaveProgress->SubscribeLoginButton();
}

// The social popups are built after this one: the first frame finds them.
void StateSetting::Start() { OnEnable(); }

void StateSetting::OnDisable() {
    if (popUpSaveProgress) popUpSaveProgress->UnsubscribeLoginButton();
}

void StateSetting::OnEnter(bool /*isAnim*/) {
    WaitingForAppInstanceID(nullptr);
    UpdateFunctionButton();
    GameState::OnEnter(true);
}

void StateSetting::OnExit(bool /*isAnim*/) { GameState::OnExit(true); }

void StateSetting::UpdateFunctionButton() {
    PlayerSwitches::ShowToggle(Sound.get(), GameData::GetIsSound(), SoundOn, SoundOff);
    PlayerSwitches::ShowToggle(Vibrate.get(), GameData::GetIsVibrate(), VibrateOn, VibrateOff);
    PlayerSwitches::ShowToggle(Music.get(), GameData::GetIsMusic(), MusicOn, MusicOff);
}

void StateSetting::OnSoundClicked() {
    PlayerSwitches::FlipSound();
    UpdateFunctionButton();
}

void StateSetting::OnVibrateClicked() {
    PlayerSwitches::FlipVibrate();
    UpdateFunctionButton();
}

void StateSetting::OnMusicClicked() {
    PlayerSwitches::FlipMusic();
    UpdateFunctionButton();
}

void StateSetting::WaitingForAppInstanceID(std::function<void()> callback) {
    Log::Info("WaitingForAppInstanceID");
    if (!InstanceId().empty()) {
        if (callback) callback();
        return;
    }
    sdk::AppInstanceId::Current().GetAppInstanceId(
        [show = engine::Bound(this, [this] { UpdatePlayerIDOnUI(); }), callback](
            std::string id, bool cancelled, std::string error) {
            if (cancelled) {
                Log::Info("App instance ID fetch was canceled.");
            } else if (!error.empty()) {
                Log::Info(
                    engine::Text::Format("Encounted an error fetching app instance ID {0}", error));
            } else {
                Log::Info(engine::Text::Format("App instance ID: {0}", id));
                InstanceId() = id;
            }
            if (callback) callback();
            show();
        });
}

void StateSetting::UpdatePlayerIDOnUI() {
    const std::string& id = InstanceId();
    if (_textTapToCopy) _textTapToCopy->text = id.empty() ? "Finding..." : "Tap to copy";
    if (_textPlayerID)
        _textPlayerID->text = id.empty()
                                  ? "Connecting..."
                                  : Replace(PLAYER_ID_TEMPLATE_STRING, "[APP_INSTANCE_ID]", id);
}

void StateSetting::OnCopyClicked() {
    Log::Info("OnCopyClicked");
    if (!InstanceId().empty()) {
        ContinueCopyClipboard();
        return;
    }
    Log::Info("OnCopyClicked1");
    WaitingForAppInstanceID(engine::Bound(this, [this] { ContinueCopyClipboard(); }));
}

void StateSetting::ContinueCopyClipboard() {
    Log::Info("ContinueCopyClipboard");
    const std::string auth = LoginManager::CurrentUserId();
    std::string text =
        Replace(PLAYER_ID_TEMPLATE_FULL_STRING, "[AUTH_ID]", auth.empty() ? "not found" : auth);
    text = Replace(text, "[APP_INSTANCE_ID]", InstanceId().empty() ? "not found" : InstanceId());
    CopyToClipboard(text);
    if (_textTapToCopy) _textTapToCopy->text = "COPIED!";
    engine::Ref<engine::ui::Text> hint = _textTapToCopy;
    engine::Tweens::DelayedCall(this, 1.5f, [hint] {
        if (hint) hint->text = "Tap to copy";
    }).Clock(engine::TweenClock::Real);
}

void StateSetting::CopyToClipboard(const std::string& text) {
    ExtensionMethods::CopyToClipboard(text);
}

void StateSetting::OnHelpShiftClicked() {
    const std::string& instance = InstanceId();
    const std::string cloud = LoginManager::CurrentUserId();
    std::string userId = cloud;
    if (!instance.empty()) userId = cloud.empty() ? instance : instance + "|" + cloud;
    std::string userName;
    UserManager* users = FirebaseRemoteConfigMgr::socialServices ? UserManager::I() : nullptr;
    if (users)
        if (const nlohmann::json* user = users->CurrentUser())
            if (auto name = user->find("displayName"); name != user->end() && name->is_string())
                userName = name->get<std::string>();
    HelpShiftManager::ShowFAQs(userId, userName, "");
}

void StateSetting::OnSetupProfileClicked() {
    if (FirebaseRemoteConfigMgr::socialServices) StateManager::I()->ExitPopUp();
}

void StateSetting::OnRatingClicked() { RatingCotroller::Rate(); }

void StateSetting::OnLeaderboardClicked() { GameEventLog::sessionFlag = false; }

void StateSetting::OnSaveProgressBtnClick() {
    SocialPopUpManager* popups = SocialPopUpManager::instance();
    if (popups && popups->saveProgress()) popups->saveProgress()->OnEnter(true);
}

std::string StateSetting::SafePrivacyLink(const std::string& remote) {
    // Only https on the allowed host or one of its subdomains, with no user part and no port.
    const std::string scheme = "https://";
    if (remote.compare(0, scheme.size(), scheme) != 0) return kPrivacyDefault;
    const size_t end = remote.find_first_of("/?#", scheme.size());
    const std::string host = engine::Text::ToLower(remote.substr(
        scheme.size(), end == std::string::npos ? std::string::npos : end - scheme.size()));
    const std::string allowed = kPrivacyHost;
    const bool hostOk = host == allowed || (host.size() > allowed.size() + 1 &&
                                            host.compare(host.size() - allowed.size() - 1,
                                                         std::string::npos, "." + allowed) == 0);
    if (!hostOk || host.find_first_of("@:") != std::string::npos) return kPrivacyDefault;
    for (unsigned char c : remote)
        if (c <= ' ' || c == 0x7f) return kPrivacyDefault;
    return remote;
}

void StateSetting::OnPrivacyPolicyClicked() {
    if (PolicyController* policy = engine::FindObjectOfType<PolicyController>()) {
        policy->ShowPolicy();
        return;
    }
    engine::Application::OpenURL(SafePrivacyLink(FirebaseRemoteConfigMgr::privacyLink));
}

void StateSetting::OnJoinFacebookBtnClick() { engine::Application::OpenURL(FbGroupLink); }

void StateSetting::OnKeyBack() {
    if (StateManager::I()->IsBusy()) return;
    // The save-progress popup opened from here stands over this one: the key closes it first,
    // or it would be left on the home screen with the settings gone from under it.
    SocialPopUpManager* popups = SocialPopUpManager::instance();
    if (PopUpSaveProgress* save = popups ? popups->saveProgress() : nullptr;
        save && save->gameObject().activeInHierarchy()) {
        save->OnExit();
        return;
    }
    OnCloseClicked();
}

void StateSetting::OnCloseClicked() {
    StateManager* sm = StateManager::I();
    bool shown = false;
    for (auto& p : sm->ShowingPopups())
        if (p.get() == this) shown = true;
    if (shown)
        sm->ExitPopUp();
    else
        sm->ForceExitPopup(this);
}

StateSetting* StateSetting::Create(engine::Transform* parent, int sortingOrder) {
    auto* popup = CreateScreen<StateSetting>("Setting", parent, sortingOrder);
    auto& panel = popup->moveablePanel->transform();
    auto bind = [popup](void (StateSetting::*handler)()) {
        return [popup, handler] { (popup->*handler)(); };
    };
    // A large screen (over 6.5 inches, not a long phone) shows the panel a little smaller.
    const float dpi = engine::Screen::Dpi() > 0 ? engine::Screen::Dpi() : 160;
    const float w = static_cast<float>(engine::Screen::Width()) / dpi,
                h = static_cast<float>(engine::Screen::Height()) / dpi;
    const int longSide = std::max(engine::Screen::Width(), engine::Screen::Height());
    const int shortSide = std::max(1, std::min(engine::Screen::Width(), engine::Screen::Height()));
    if (std::sqrt(w * w + h * h) > 6.5f && longSide / shortSide <= 1)
        panel.SetLocalScale({0.95f, 0.95f, 1});

    UiLayout::Panel(panel, "Board", {0, 0}, {880, 1160}, "Sprites/UI/popup_back");
    popup->titleDetail =
        UiLayout::Title(panel, {0, 520}, "Settings", bind(&StateSetting::OnCloseClicked));
    const engine::Vec2 toggleSize{180, 180};
    popup->Sound = UiLayout::Button(panel, "ButtonSound", "", {-250, 300}, toggleSize,
                                    bind(&StateSetting::OnSoundClicked))
                       ->gameObject()
                       .GetComponent<engine::ui::Image>();
    popup->Music = UiLayout::Button(panel, "ButtonMusic", "", {0, 300}, toggleSize,
                                    bind(&StateSetting::OnMusicClicked))
                       ->gameObject()
                       .GetComponent<engine::ui::Image>();
    popup->Vibrate = UiLayout::Button(panel, "ButtonVibrate", "", {250, 300}, toggleSize,
                                      bind(&StateSetting::OnVibrateClicked))
                         ->gameObject()
                         .GetComponent<engine::ui::Image>();
    popup->SoundOn = {"Sprites/UI/sound_on", toggleSize};
    popup->SoundOff = {"Sprites/UI/sound_off", toggleSize};
    popup->MusicOn = {"Sprites/UI/music_on", toggleSize};
    popup->MusicOff = {"Sprites/UI/music_off", toggleSize};
    popup->VibrateOn = {"Sprites/UI/vibrate_on", toggleSize};
    popup->VibrateOff = {"Sprites/UI/vibrate_off", toggleSize};
    const engine::Vec2 wide{600, 100};
    UiLayout::Button(panel, "ButtonSaveProgress", "Save progress", {0, 145}, wide,
                     bind(&StateSetting::OnSaveProgressBtnClick));
    UiLayout::Button(panel, "ButtonHelp", "Help", {0, 30}, wide,
                     bind(&StateSetting::OnHelpShiftClicked));
    UiLayout::Button(panel, "ButtonRate", "Rate us", {0, -85}, wide,
                     bind(&StateSetting::OnRatingClicked));
    UiLayout::Button(panel, "ButtonPrivacy", "Privacy policy", {0, -200}, wide,
                     bind(&StateSetting::OnPrivacyPolicyClicked));
    UiLayout::Button(panel, "ButtonCommunity", "Community", {0, -315}, wide,
                     bind(&StateSetting::OnJoinFacebookBtnClick));
    engine::ui::Button* copy = UiLayout::Button(panel, "ButtonCopy", "", {0, -460}, {760, 150},
                                                bind(&StateSetting::OnCopyClicked));
    popup->_textPlayerID =
        UiLayout::Label(copy->transform(), "TextPlayerID", "Connecting...", {0, 25}, {740, 60}, 34);
    popup->_textTapToCopy =
        UiLayout::Label(copy->transform(), "TextTapToCopy", "Finding...", {0, -35}, {740, 50}, 30);
    return popup;
}
