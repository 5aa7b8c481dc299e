#pragma once
// The web view component, local stand-in: nothing is drawn, but it keeps what a native view
// would show (address, margins, visibility) and answers like one on later frames: a load starts,
// then loads or fails. https pages load unless offline (its own switch or the engine's network
// switch); file:// pages load when the file exists; anything else fails. The bridge call the
// game makes to read the browser's user agent answers through fromJS.
#include <string>

#include "engine/core/Component.h"
#include "sdk/webview/IWebView.h"

namespace sdk {

class WebViewObject : public engine::Behaviour, public IWebView {
public:
    static constexpr const char* kUserAgent = "Mozilla/5.0 (Linux; Android 14) TesseraWebView/1.0";
    // Whether a loaded page shows on the screen: this stand-in keeps the page's state but draws
    // nothing, so a scene leaves an in-app page viewer out.
    static constexpr bool kDrawsPages = false;

    void Init(WebViewCallbacks callbacks, bool transparent, bool zoom,
              const std::string& userAgent) override;
    void SetMargins(int left, int top, int right, int bottom, bool relative) override;
    void SetVisibility(bool visible) override;
    void LoadURL(const std::string& url) override;
    void EvaluateJS(const std::string& script) override;

    // The offline switch of every web view of this process (reset with every engine).
    static void SetOffline(bool offline);

    bool initialized() const { return initialized_; }
    bool transparent() const { return transparent_; }
    bool zoom() const { return zoom_; }
    const std::string& userAgent() const { return userAgent_; }
    bool visible() const { return visible_; }
    int marginLeft() const { return left_; }
    int marginTop() const { return top_; }
    int marginRight() const { return right_; }
    int marginBottom() const { return bottom_; }
    bool marginsRelative() const { return relative_; }
    // The last address asked for, and the one that finished loading (empty before).
    const std::string& requestedUrl() const { return requested_; }
    const std::string& loadedUrl() const { return loaded_; }

private:
    void Answer(std::string url);

    WebViewCallbacks callbacks_;
    bool initialized_ = false, transparent_ = false, zoom_ = false, visible_ = false;
    bool relative_ = false;
    int left_ = 0, top_ = 0, right_ = 0, bottom_ = 0;
    std::string userAgent_, requested_, loaded_;
};

}  // namespace sdk
