#include "game/postbid/uid2/UID2TokenFetcher.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Find.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/web/WebRequest.h"

namespace QvxSDK::UID2 {

namespace {
struct Cache {
    engine::Ref<UID2TokenFetcher> instance;
};

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
}  // namespace

std::string RequestBody::ToJson() const { return nlohmann::json{{"email", email}}.dump(); }

std::optional<RootObject> RootObject::FromJson(const std::string& text) {
    const auto j = engine::ParseUntrusted(text);
    if (!j.is_object()) return std::nullopt;
    RootObject root;
    if (auto it = j.find("success"); it != j.end() && it->is_boolean()) root.success = *it;
    if (auto it = j.find("message"); it != j.end() && it->is_string()) root.message = *it;
    if (auto it = j.find("data"); it != j.end() && it->is_object()) {
        Body body;
        if (auto t = it->find("advertising_token"); t != it->end() && t->is_string())
            body.advertising_token = *t;
        root.data = body;
    }
    return root;
}

UID2TokenFetcher* UID2TokenFetcher::Instance() {
    auto& cached = engine::PerEngine<Cache>().instance;
    if (!cached) cached = engine::FindObjectOfType<UID2TokenFetcher>();
    return cached.get();
}

bool UID2TokenFetcher::IsBlacklisted(const std::string& email) const {
    const std::string lower = Lower(email);
    return std::any_of(settings.BlacklistedEmailDomains.begin(),
                       settings.BlacklistedEmailDomains.end(), [&](const std::string& domain) {
                           return !domain.empty() && lower.find(Lower(domain)) != std::string::npos;
                       });
}

bool UID2TokenFetcher::IsValidEmail(const std::string& email) const {
    return !email.empty() && !IsBlacklisted(email);
}

void UID2TokenFetcher::GenerateToken(const std::string& authToken, const std::string& email) {
    if (authToken.empty() || !IsValidEmail(email)) return;
    if (Lower(settings.UID2Endpoint).rfind("https://", 0) != 0) {
        // The sign-in token and the e-mail are not sent in the clear.
        engine::Log::Warning("UID2TokenFetcher - the token endpoint is not https; nothing sent");
        return;
    }
    StartRoutine(RequestRoutine(authToken, email));
}

void UID2TokenFetcher::TryToGetEmail(Callback callback) {
    if (!callback) return;
    if (_finishGenerate) {
        callback(_advertisingIdToken.value_or(""));
        return;
    }
    _onTokenGenerated.push_back(std::move(callback));
}

engine::Routine UID2TokenFetcher::RequestRoutine(std::string authToken, std::string email) {
    auto request = engine::WebRequest::Post(settings.UID2Endpoint, RequestBody{email}.ToJson(), "");
    request->SetRequestHeader("Authorization", "Bearer " + authToken);
    request->SetRequestHeader("Content-Type", "application/json");
    request->Send();
    co_await request;
    std::optional<std::string> result;
    if (request->Result() == engine::WebRequestResult::Success && !request->Text().empty()) {
        if (auto root = RootObject::FromJson(request->Text()); root && root->success && root->data)
            result = root->data->advertising_token;
    } else {
        engine::Log::Warning("UID2TokenFetcher - token request failed, HTTP ",
                             request->ResponseCode());
    }
    Complete(result);
}

void UID2TokenFetcher::Complete(const std::optional<std::string>& result) {
    const auto callers = _onTokenGenerated;  // a caller may queue another
    if (!result || result->empty()) {
        _advertisingIdToken = std::string();
        _finishGenerate = true;
        for (const auto& cb : callers) cb("");
        return;
    }
    _advertisingIdToken = *result;
    for (const auto& cb : callers) cb(*result);
    _finishGenerate = true;
}

}  // namespace QvxSDK::UID2
