#include "game/core/loader/SceneLoader.h"

#include <cstdint>
#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "game/ads/UmpManager.h"
#include "game/core/data/GameData.h"
#include "game/core/firebase/FirebaseMessaging.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/privacy/PolicyController.h"
#include "game/core/state/GameStateBackgroundDetailPreload.h"
#include "game/core/time/TimeServerManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/postbid/crosspromo/InternetAvailability.h"
#include "sdk/ios/IosSystemInfo.h"

namespace {
struct AgreeTerm {
    bool show = true;
};
}  // namespace

bool& SceneLoader::IsShowAgreeTerm = engine::PerEngine<AgreeTerm>().show;

void SceneLoader::Awake() {
    engine::Log::SetEnabled(false);
    CrossPromotion::InternetAvailability::Initialize();

    auto& scenes = engine::Engine::Current().scenes();
    if (auto ad = scenes.LoadSceneAsync(kAdSceneName, engine::LoadSceneMode::Additive))
        ad->completed = [] { engine::Log::Info("AdSDKScene loaded"); };
    // The engine has a single background loader and no priorities to raise.

    if (quoteText && quoteData) quoteText->text = quoteData->GetQuote();

    try {
        GameScenes::ReadBuiltInTables();
    } catch (const std::exception& e) {
        engine::Log::Error("SceneLoader - reading the built-in tables failed: ", e.what());
    }
}

void SceneLoader::Start() {
    _timeFromStartUp = static_cast<float>(engine::Time::realtimeSinceStartup());
    if (loadingBar) loadingBar->SetProgressPercent(0.75f, 3.5f);
    if (AgreeTermPanel) AgreeTermPanel->SetActive(false);
    GameData::InstallDate();
    MetaLayer::DailyReward::TimeFromEventHelper::GetCurrentDateTime = [] {
        return TimeServer::TimeServerManager::CurrentDateTime();
    };
    if (IsShowAgreeTerm && GameData::IsFirstSession() && AgreeTermPanel)
        StartRoutine(ShowAgreeTerm());
    else
        StartRoutine(LoadNextScene());
}

engine::Routine SceneLoader::ShowAgreeTerm() {
    co_await engine::Wait::Seconds(1.0);
    if (AgreeTermPanel) AgreeTermPanel->SetActive(true);
}

void SceneLoader::AcceptClicked() {
    if (AgreeTermPanel) AgreeTermPanel->SetActive(false);
    StartRoutine(LoadNextScene());
}

void SceneLoader::OnPrivacyPolicyButtonClicked() { PolicyController::ShowOrOpenInBrowser(); }

engine::Routine SceneLoader::LoadNextScene() {
    // Accept may come more than once; the game scene loads once.
    if (_nextSceneStarted) co_return;
    _nextSceneStarted = true;
    co_await engine::Wait::Seconds(0.1);
    if (!GameData::IsFirstSession())
        AFramework::FirebaseService::FirebaseMessaging::AllowToAskNotification();
    asyncLoad = engine::Engine::Current().scenes().LoadSceneAsync(kGameSceneIndex,
                                                                  engine::LoadSceneMode::Single);
    if (!asyncLoad) {
        engine::Log::Error("SceneLoader - no game scene at build index ", kGameSceneIndex);
        co_return;
    }
    asyncLoad->allowSceneActivation = false;
    StartRoutine(LoadAsync());
    GameData::UpdateSession();
}

engine::Routine SceneLoader::LoadAsync() {
    // Every pass below counts the frame that has just ended; the first wait ends the frame in
    // which loading began, which is not counted.
    co_await engine::Wait::EndOfFrame();

    // Phase 1: at least 1 s, and until the scene is 90 % loaded.
    float timer = 1.0f;
    while (true) {
        co_await engine::Wait::EndOfFrame();
        const float dt = engine::Time::smoothDeltaTime();
        timer -= dt;
        if (timer <= 0) {
            // A held load reports 0.9 computed in floats, which may land a hair below it.
            if (asyncLoad->Progress() >= 0.9f - 1e-4f) break;
            timer += dt;
        }
    }
    engine::Log::Info("SceneLoader - scene loaded to ", asyncLoad->Progress());

    // Phase 2: consent, then remote configuration or 4 s (the consent wait counts).
    timer = 0;
    bool consentStepShown = false;
    while (UmpManager::WaitForConsentIfNeeded()) {
        if (!consentStepShown) {
            consentStepShown = true;
            if (loadingBar) loadingBar->SetProgressPercent(0.15f, 0.5f);
        }
        co_await engine::Wait::EndOfFrame();
        timer += engine::Time::smoothDeltaTime();
    }
    while (!FirebaseRemoteConfigMgr::isFinish && timer <= 4.0f) {
        co_await engine::Wait::EndOfFrame();
        timer += engine::Time::smoothDeltaTime();
    }
    engine::Log::Info("SceneLoader - remote configuration ",
                      FirebaseRemoteConfigMgr::isFinish ? "read" : "not read, going on");

    // Phase 3: the launch floor, a top-up when the bar is short, then activation.
    GameStateBackgroundDetailPreload::HideInstance();
    const float remaining =
        3.5f - static_cast<float>(engine::Time::realtimeSinceStartup() - _timeFromStartUp);
    if (remaining > 0) {
        if (loadingBar) loadingBar->SetIncrementProgressPercent(1.0f, remaining);
        co_await engine::Wait::RealSeconds(remaining);
    }
    if (loadingBar && 1.0f - loadingBar->FillAmount() > 0.01f) {
        loadingBar->SetIncrementProgressPercent(1.0f, 0.25f);
        co_await engine::Wait::RealSeconds(0.25);
    }
    engine::Log::Info("Active scene");
    asyncLoad->allowSceneActivation = true;
    co_await engine::Wait::NextFrame();
}

bool SceneLoader::ConditionToShowAskingATT() {
    const auto version = sdk::IosSystemInfo::SystemVersion();
    if (!version) return false;
    std::string text = *version;
    if (const size_t blank = text.find(' '); blank != std::string::npos) text.resize(blank);
    int64_t sum = 0;
    int index = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string part =
            text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        int value = 0;
        if (!engine::Text::ParseInt(part, value)) return false;
        const int weight = index == 0 ? 1000 : index == 1 ? 100 : 10;
        sum += static_cast<int64_t>(value) * weight;
        ++index;
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    return sum > 14499;
}
