#pragma once
// The settings popup "Setting": sound, music and vibration switches, the player's support id
// (tap to copy), the help centre, the privacy policy, the community page, rating and the
// save-progress popup.
#include <functional>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/core/state/GameState.h"

class PopUpSaveProgress;
namespace engine::ui {
class Text;
}

class StateSetting : public GameState {
public:
    static constexpr const char* FbGroupLink = "https://www.facebook.com/groups/tessera.players";
    static constexpr const char* PLAYER_ID_TEMPLATE_STRING = "User ID: [APP_INSTANCE_ID]";
    static constexpr const char* PLAYER_ID_TEMPLATE_FULL_STRING =
        "User ID: [APP_INSTANCE_ID], Auth ID: [AUTH_ID]";
    // The only host the privacy link may open on.
    static constexpr const char* kPrivacyHost = "qorvex.games";
    static constexpr const char* kPrivacyDefault = "https://qorvex.games/privacy";

    engine::Ref<engine::ui::Text> _textPlayerID;
    engine::Ref<engine::ui::Text> _textTapToCopy;
    engine::ui::Sprite SoundOn, SoundOff, VibrateOn, VibrateOff, MusicOn, MusicOff;
    engine::Ref<engine::ui::Image> Sound, Vibrate, Music;
    // The save-progress popup, whose sign-in button listens to sign-in results while this popup
    // is active (found in the social popups when not set).
    engine::Ref<PopUpSaveProgress> popUpSaveProgress;

    // The analytics app-instance id once fetched (for the whole process).
    static const std::string& appInstanceID();

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnEnter(bool isAnim) override;
    void OnExit(bool isAnim) override;
    // The back key closes the popup, as its close button does.
    void OnKeyBack() override;

    void OnCloseClicked();
    void OnSoundClicked();
    void OnVibrateClicked();
    void OnMusicClicked();
    void OnMailUsClicked() {}
    void OnHelpShiftClicked();
    void OnSetupProfileClicked();
    void OnRatingClicked();
    void OnLeaderboardClicked();
    void OnSaveProgressBtnClick();
    void OnCopyClicked();
    void OnPrivacyPolicyClicked();
    void OnJoinFacebookBtnClick();

    void WaitingForAppInstanceID(std::function<void()> callback);
    void UpdateFunctionButton();
    void UpdatePlayerIDOnUI();
    void ContinueCopyClipboard();
    static void CopyToClipboard(const std::string& text);
    // The privacy address to open: the remote one when it is https on the allowed host, else
    // the built-in one.
    static std::string SafePrivacyLink(const std::string& remote);

    static StateSetting* Create(engine::Transform* parent = nullptr, int sortingOrder = 0);
};
