#include "game/ads/AdSDKObject.h"

#include <cstdlib>
#include <cstring>

#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/monitor/AdsMonitor.h"
#include "game/postbid/uid2/UID2TokenFetcher.h"
#include "game/social/services/LoginManager.h"
#include "game/social/services/SocialCommon.h"

using QvxSDK::UID2::UID2TokenFetcher;

void AdSDKObject::Awake() {
    if (!UID2TokenFetcher::Instance()) gameObject().AddComponent<UID2TokenFetcher>();
    SocialListener::OnLoggedIn().AddListener(this, [this](bool success) {
        if (success) OnSignedIn();
    });
}

std::string AdSDKObject::PickEmail() {
    auto* fetcher = UID2TokenFetcher::Instance();
    const auto user = LoginManager::CurrentUser();
    if (!fetcher || !user) return "";
    for (const char* provider : {"facebook.com", "apple.com"})
        for (const auto& p : user->providers)
            if (p.providerId == provider && fetcher->IsValidEmail(p.email)) return p.email;
    return "";
}

void AdSDKObject::OnSignedIn() {
    const std::string email = PickEmail();
    auto* login = LoginManager::I();
    if (email.empty() || !login) return;
    login->GetIdToken([email](std::optional<std::string> token) {
        auto* fetcher = UID2TokenFetcher::Instance();
        if (fetcher && token && !token->empty()) fetcher->GenerateToken(*token, email);
    });
}

void AdSDKObject::StartWaitFirebaseRemoteConfigToInitSdk() {
    if (_waiting || _raised) return;
    _waiting = true;
    StartRoutine(WaitForRemoteConfig());
}

engine::Routine AdSDKObject::WaitForRemoteConfig() {
    auto fetched = [] { return FirebaseRemoteConfigMgr::isFinish; };
    co_await engine::Wait::Until(fetched);
    _waiting = false;
    _raised = true;
    // A developer's switch: the post-bid monitor overlay on screen, made before the settings
    // load so that it shows them.
    if (const char* monitor = std::getenv("TESSERA_POSTBID_MONITOR");
        monitor && std::strcmp(monitor, "1") == 0) {
        QvxSDK::PostBidSDK::AdsMonitor::Init();
        QvxSDK::PostBidSDK::AdsMonitor::Show();
    }
    QvxSDK::PostBidSDK::PostBidListener::RemoteConfig::OnInitialized().Invoke();
    if (auto* fetcher = UID2TokenFetcher::Instance()) {
        fetcher->TryToGetEmail([](const std::string& token) {
            if (token.empty()) return;
            if (auto* manager = QvxSDK::PostBidSDK::PostBidManager::I()) manager->SetUID2(token);
        });
    }
    // The cloud project id reaches the cross-promotion bridge from its own start-up
    // (AFramework::Ads::CrossPromotionAdManager::StartUp), once the cloud app exists.
}
