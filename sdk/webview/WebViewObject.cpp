/*
 * Plays a page load as a chain of deferred steps: LoadURL records the address, a first step
 * reports the start, and a second calls Answer, which decides between onLoaded and onError.
 * requested_ ties the steps to the latest request, while loaded_ changes only on success and gates
 * EvaluateJS.
 */
#include "sdk/webview/WebViewObject.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/web/Network.h"
#include "sdk/cloud/Deferred.h"

namespace sdk {
namespace {

bool& Offline() {
    static bool offline = false;
    // The static initializer runs once, so the reset is registered a single time however often the
    // switch is read.
    static bool registered = [] {
        engine::Engine::RegisterReset([] { Offline() = false; });
        return true;
    }();
    (void)registered;
    return offline;
}

constexpr double kStartDelay = 0.02;
constexpr double kLoadDelay = 0.1;

// Decodes %20 alone and copies other escapes as they are: "a%20b" becomes "a b". The extra 2 plus
// the loop's own step passes the three characters.
std::string Decoded(const std::string& path) {
    std::string out;
    for (size_t i = 0; i < path.size(); ++i) {
        if (path.compare(i, 3, "%20") == 0) {
            out += ' ';
            i += 2;
        } else {
            out += path[i];
        }
    }
    return out;
}

}  // namespace

void WebViewObject::SetOffline(bool offline) { Offline() = offline; }

void WebViewObject::Init(WebViewCallbacks callbacks, bool transparent, bool zoom,
                         const std::string& userAgent) {
    callbacks_ = std::move(callbacks);
    transparent_ = transparent;
    zoom_ = zoom;
    userAgent_ = userAgent.empty() ? kUserAgent : userAgent;
    initialized_ = true;
}

void WebViewObject::SetMargins(int left, int top, int right, int bottom, bool relative) {
    left_ = left;
    top_ = top;
    right_ = right;
    bottom_ = bottom;
    relative_ = relative;
}

void WebViewObject::SetVisibility(bool visible) { visible_ = visible; }

void WebViewObject::LoadURL(const std::string& url) {
    requested_ = url;
    engine::Ref<WebViewObject> self = this;
    Deferred::Post(kStartDelay, [self, url] {
        // A newer address drops the older load: if B is requested before A's first step runs,
        // requested_ is B and A reports nothing. Asking twice for the same address lets both
        // chains through.
        if (!self || self->requested_ != url) return;
        if (self->callbacks_.onStarted) self->callbacks_.onStarted(url);
        Deferred::Post(kLoadDelay, [self, url] {
            // Tested again because onStarted, or other code during the delay, may have requested
            // another page.
            if (self && self->requested_ == url) self->Answer(url);
        });
    });
}

void WebViewObject::Answer(std::string url) {
    bool ok = false;
    // rfind from position 0 can match only at the start, so this is a prefix test.
    if (url.rfind("https://", 0) == 0) {
        ok = !Offline() && !engine::Network::IsOffline();
    } else if (url.rfind("file://", 0) == 0) {
        std::error_code ec;
        ok = std::filesystem::is_regular_file(Decoded(url.substr(7)), ec);
    }
    if (ok) {
        loaded_ = url;
        if (callbacks_.onLoaded) callbacks_.onLoaded(url);
    } else if (callbacks_.onError) {
        // loaded_ keeps the last page that did load, so after a failed load EvaluateJS can still
        // answer.
        callbacks_.onError(url);
    }
}

void WebViewObject::EvaluateJS(const std::string& script) {
    // The only script a page is asked to run here reads the user agent back through the bridge.
    if (script.find("navigator.userAgent") == std::string::npos || loaded_.empty()) return;
    engine::Ref<WebViewObject> self = this;
    // Posted even with no delay, so fromJS is not called from inside EvaluateJS; the user agent is
    // read when the step runs.
    Deferred::Post(0, [self] {
        if (self && self->callbacks_.fromJS) self->callbacks_.fromJS(self->userAgent_);
    });
}

}  // namespace sdk
