#pragma once
// A native web view laid over the screen: the operations the game uses of it.
#include <functional>
#include <string>

namespace sdk {

struct WebViewCallbacks {
    std::function<void(const std::string&)> fromJS;     // a message the page's script sent
    std::function<void(const std::string&)> onError;    // a page that failed to load
    std::function<void(const std::string&)> onStarted;  // a page that began loading
    std::function<void(const std::string&)> onLoaded;   // a page that finished loading
};

class IWebView {
public:
    virtual ~IWebView() = default;
    // An empty user agent keeps the platform's default.
    virtual void Init(WebViewCallbacks callbacks, bool transparent, bool zoom,
                      const std::string& userAgent) = 0;
    // Insets from the screen's edges; relative: fractions of the screen instead of pixels.
    virtual void SetMargins(int left, int top, int right, int bottom, bool relative) = 0;
    virtual void SetVisibility(bool visible) = 0;
    virtual void LoadURL(const std::string& url) = 0;
    virtual void EvaluateJS(const std::string& script) = 0;
};

}  // namespace sdk
