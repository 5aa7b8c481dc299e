#pragma once
// The privacy-policy viewer: a canvas with a close bar at the top and a web view below it. The
// policy's address is the remote value PrivacyLink; it must be an https address, or the bare
// file name of a page shipped in the packaged-assets folder ("StreamingAssets" under the asset
// root), which is copied with its picture (.jpg) and script (.js) to the data folder and shown
// from there. Any other address is refused and logged.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "sdk/webview/WebViewObject.h"

class PolicyController : public engine::Behaviour {
public:
    // The viewer, set when its object is created; empty once its scene is gone.
    static PolicyController* Instance();

    engine::Ref<sdk::WebViewObject> webViewObject;
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::RectTransform> panelClosePolicy;
    // Shown on the page's place when the page cannot be shown (offline, a refused link, a
    // shipped page that cannot be read), so the player is not left before an empty page.
    engine::Ref<engine::ui::Text> message;
    static constexpr const char* kLoadFailedText =
        "The privacy policy could not be loaded. Please check your connection and try again.";
    // Top inset of the web view; the close bar's height once the viewer exists.
    int topMargin = 120;

    // The remote value PrivacyLink.
    static std::string Url();

    void ShowPolicy();
    void HidePolicy();
    // Opens the viewer when there is one, else the link in the system's browser (https only).
    static void ShowOrOpenInBrowser();

    // URL-escaped text with blanks as "%20".
    static std::string MyEscapeURL(const std::string& url);
    // value x the canvas scaler's reference height / the screen height in pixels.
    float ConvertScreenToGameWorld(float value) const;

    // Whether the link may be shown: an https address, or the bare name of a shipped ".html" page.
    static bool IsHttpsLink(const std::string& link);
    static bool IsShippedPageName(const std::string& link);
    // The packaged-assets folder the local pages come from.
    static std::string StreamingAssetsPath();

    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine(std::string link);
    engine::Routine CopyLocalPage(std::string link);
    void SetCloseBarVisible(bool visible);
    void ShowMessage(bool visible);
};
