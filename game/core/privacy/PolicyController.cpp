#include "game/core/privacy/PolicyController.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/web/WebRequest.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"

namespace {

engine::Ref<PolicyController>& Slot() {
    struct Current {
        engine::Ref<PolicyController> slot;
    };
    return engine::PerEngine<Current>().slot;
}

std::string Replace(std::string text, const std::string& from, const std::string& to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

}  // namespace

PolicyController* PolicyController::Instance() { return Slot().get(); }

std::string PolicyController::Url() { return FirebaseRemoteConfigMgr::privacyLink; }

void PolicyController::Awake() {
    Slot() = this;
    if (canvas) canvas->SetEnabled(false);
    SetCloseBarVisible(false);
    ShowMessage(false);
    if (panelClosePolicy) topMargin = static_cast<int>(panelClosePolicy->rect().height);
}

void PolicyController::OnDestroy() {
    if (Slot().get() == this) Slot().reset();
}

void PolicyController::SetCloseBarVisible(bool visible) {
    if (panelClosePolicy) panelClosePolicy->gameObject().SetActive(visible);
}

void PolicyController::ShowMessage(bool visible) {
    if (!message) return;
    if (visible) message->text = kLoadFailedText;
    message->gameObject().SetActive(visible);
}

void PolicyController::ShowPolicy() {
    if (canvas) canvas->SetEnabled(true);
    ShowMessage(false);
    if (auto* sm = engine::FindObjectOfType<StateManager>()) sm->EnableShield();
    StartRoutine(ShowRoutine(Url()));
}

void PolicyController::HidePolicy() {
    if (canvas) canvas->SetEnabled(false);
    if (auto* sm = engine::FindObjectOfType<StateManager>()) sm->DisableShield();
    SetCloseBarVisible(false);
    ShowMessage(false);
    if (webViewObject) engine::GameObject::Destroy(&webViewObject->gameObject());
    webViewObject.reset();
}

void PolicyController::ShowOrOpenInBrowser() {
    if (PolicyController* viewer = Instance()) {
        viewer->ShowPolicy();
        return;
    }
    const std::string link = Url();
    if (!IsHttpsLink(link)) {
        engine::Log::Warning(
            "PolicyController - refusing to open a privacy link that is not https");
        return;
    }
    engine::Application::OpenURL(link);
}

engine::Routine PolicyController::ShowRoutine(std::string link) {
    SetCloseBarVisible(true);
    if (webViewObject) engine::GameObject::Destroy(&webViewObject->gameObject());
    engine::GameObject* go = engine::GameObject::Create("WebViewObject");
    webViewObject = go->AddComponent<sdk::WebViewObject>();

    engine::Ref<sdk::WebViewObject> view = webViewObject;
    sdk::WebViewCallbacks callbacks;
    callbacks.fromJS = [](const std::string& msg) { engine::Log::Info("CallFromJS[", msg, "]"); };
    engine::Ref<PolicyController> self = this;
    callbacks.onError = [self, view](const std::string& msg) {
        engine::Log::Info("CallOnError[", msg, "]");
        // Only the open view's failure speaks; one closed or replaced since says nothing.
        if (self && view && self->webViewObject.get() == view.get()) self->ShowMessage(true);
    };
    callbacks.onStarted = [](const std::string& msg) {
        engine::Log::Info("CallOnStarted[", msg, "]");
    };
    callbacks.onLoaded = [view](const std::string& msg) {
        engine::Log::Info("CallOnLoaded[", msg, "]");
        if (view) view->EvaluateJS("Unity.call('ua=' + navigator.userAgent)");
    };
    webViewObject->Init(std::move(callbacks), false, true, "");
    webViewObject->SetMargins(0, topMargin, 0, 0, false);
    webViewObject->SetVisibility(true);

    if (StartsWith(link, "http")) {
        if (!IsHttpsLink(link)) {
            engine::Log::Error("PolicyController - refusing a privacy link that is not https");
            ShowMessage(true);
            co_return;
        }
        webViewObject->LoadURL(Replace(link, " ", "%20"));
        co_return;
    }
    co_await CopyLocalPage(link);
    if (webViewObject && webViewObject->requestedUrl().empty()) ShowMessage(true);
}

engine::Routine PolicyController::CopyLocalPage(std::string link) {
    if (!IsShippedPageName(link)) {
        engine::Log::Error("PolicyController - the privacy link names no shipped page");
        co_return;
    }
    const std::string source = StreamingAssetsPath();
    std::filesystem::path destination;
    for (const char* ext : {".jpg", ".js", ".html"}) {
        const std::string name = Replace(link, ".html", ext);
        const std::string src = source + "/" + name;
        destination = engine::Files::InData(name);
        std::optional<std::vector<uint8_t>> bytes;
        if (src.find("://") != std::string::npos) {
            // Pages packed inside the app's archive are fetched; only over https.
            if (!StartsWith(src, "https://")) {
                engine::Log::Error("PolicyController - refusing to fetch a page that is not https");
                co_return;
            }
            auto request = engine::WebRequest::Get(src);
            request->Send();
            co_await request;
            if (request->Result() == engine::WebRequestResult::Success) {
                auto data = request->Data();
                bytes.emplace(data.begin(), data.end());
            }
        } else {
            bytes = engine::Files::ReadBytes(src);
        }
        if (!bytes || !engine::Files::WriteBytesAtomic(destination, *bytes)) {
            engine::Log::Error("PolicyController - could not copy ", name);
            co_return;
        }
    }
    if (webViewObject)
        webViewObject->LoadURL("file://" + Replace(destination.string(), " ", "%20"));
}

bool PolicyController::IsHttpsLink(const std::string& link) {
    return StartsWith(link, "https://") && link.size() > 8 &&
           link.find_first_of("\r\n\t") == std::string::npos;
}

bool PolicyController::IsShippedPageName(const std::string& link) {
    constexpr std::string_view ext = ".html";
    if (link.size() <= ext.size() || link.compare(link.size() - ext.size(), ext.size(), ext) != 0)
        return false;
    if (link.find_first_of("/\\:") != std::string::npos || link.find("..") != std::string::npos ||
        link.front() == '.')
        return false;
    for (unsigned char c : link)
        if (c < 0x20 || c == 0x7f) return false;
    std::error_code ec;
    const std::string src = StreamingAssetsPath();
    if (src.find("://") != std::string::npos) return true;  // packed pages cannot be listed
    return std::filesystem::is_regular_file(std::filesystem::path(src) / link, ec);
}

std::string PolicyController::StreamingAssetsPath() {
    return (engine::Resources::Root() / "StreamingAssets").string();
}

std::string PolicyController::MyEscapeURL(const std::string& url) {
    std::string out;
    char buf[4];
    for (unsigned char c : url) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '*') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return Replace(out, "+", "%20");
}

float PolicyController::ConvertScreenToGameWorld(float value) const {
    float reference = 0;
    if (canvas)
        if (auto* scaler = canvas->GetComponent<engine::ui::CanvasScaler>())
            reference = scaler->referenceResolution.y;
    const int height = engine::Screen::Height();
    return height > 0 ? value * reference / static_cast<float>(height) : 0.0f;
}
