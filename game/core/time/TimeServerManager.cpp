#include "game/core/time/TimeServerManager.h"

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/web/Network.h"
#include "engine/web/WebRequest.h"
#include "game/core/time/AmazonServer.h"
#include "game/core/time/GoogleServer.h"
#include "game/core/time/MicrosoftServer.h"
#include "game/core/utils/Yielders.h"

namespace TimeServer {
namespace {

engine::Ref<TimeServerManager>& Slot() {
    struct Current {
        engine::Ref<TimeServerManager> slot;
    };
    return engine::PerEngine<Current>().slot;
}

const std::vector<std::string> kDefaultUrls = {
    "https://www.google.com/",
    "https://www.microsoft.com/en-us/",
    "https://www.amazon.com/",
};

// The time is trusted for rewards: it comes over TLS only, from an address with a host.
bool IsHttpsAddress(const std::string& url) {
    constexpr std::string_view scheme = "https://";
    if (url.size() <= scheme.size() || url.compare(0, scheme.size(), scheme) != 0) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return url[scheme.size()] != '/';
}

std::vector<std::string> ReadUrls() {
    const std::string text = engine::PlayerPrefs::GetString(TimeServerManager::kUrlsSetting, "");
    if (text.empty()) return kDefaultUrls;
    auto doc = engine::ParseUntrusted(text);
    std::vector<std::string> urls;
    bool allHttps = true;
    if (!doc.is_discarded() && doc.is_array())
        for (const auto& u : doc)
            if (u.is_string()) {
                urls.push_back(u.get<std::string>());
                allHttps = allHttps && IsHttpsAddress(urls.back());
            }
    if (urls.size() < 3 || !allHttps) {
        engine::Log::Error("TimeServer - setting ", TimeServerManager::kUrlsSetting,
                           " needs three https addresses; using the defaults");
        return kDefaultUrls;
    }
    return urls;
}

}  // namespace

TimeServerManager* TimeServerManager::I() { return Slot().get(); }

void TimeServerManager::Awake() {
    Slot() = this;
    _currentDateTime = engine::DateTime::MinValue();
    _offsetTime = 0;
    _serverIndex = 0;
    _deviceClockAtStart = engine::PlayerPrefs::GetInt(kUseTimeServerKey, 1) == 0;
    _serverUrls = ReadUrls();
    _timeServers.clear();
    _timeServers.push_back(std::make_unique<GoogleServer>(_serverUrls[0]));
    _timeServers.push_back(std::make_unique<MicrosoftServer>(_serverUrls[1]));
    _timeServers.push_back(std::make_unique<AmazonServer>(_serverUrls[2]));
    // The loop runs even when the game reads the device clock: live events still need network
    // time.
    StartRoutine(RequestLoop());
}

engine::Routine TimeServerManager::RequestLoop() {
    for (;;) {
        if (!CheckInternetConnection()) {
            engine::Log::Warning("TimeServer - No internet. Try again after 30s");
            co_await Yielders::WaitForSeconds(30.0f);
            continue;
        }
        engine::Log::Warning("TimeServer - Send Request");
        TimeServer& source = *_timeServers[static_cast<size_t>(_serverIndex)];
        auto request = engine::WebRequest::Get(source.Url);
        request->Send();
        while (!request->IsDone()) co_await engine::Wait::NextFrame();
        if (request->Result() == engine::WebRequestResult::ConnectionError) {
            engine::Log::Warning("TimeServer - load failed - connection error");
        } else {
            const engine::DateTime t = source.GetTime(*request);
            if (t != engine::DateTime::MinValue()) {
                _currentDateTime = t;
                // The answer moment and every later reading come from the same clock.
                _offsetTime = engine::Time::realtimeSinceStartup();
                _initialized = true;
                // The address is a setting, never a credential.
                engine::Log::Info("TimeServer - time from <color=cyan>", source.Url, "</color> is ",
                                  t.ToString({}, engine::DateCulture::Invariant));
                co_return;
            }
            engine::Log::Warning("TimeServer - load failed - get time fail");
        }
        const int next = _serverIndex + 1;
        _serverIndex = next % static_cast<int>(_timeServers.size());
        if (next == static_cast<int>(_timeServers.size())) {
            engine::Log::Info("Wait for next time request server");
            co_await Yielders::WaitForSeconds(30.0f);
        } else {
            co_await engine::Wait::NextFrame();
        }
    }
}

engine::DateTime TimeServerManager::ServerDateTime() const {
    if (!_initialized) return engine::DateTime::MinValue();
    const double elapsed = engine::Time::realtimeSinceStartup() - _offsetTime;
    return _currentDateTime.AddTicks(
        static_cast<int64_t>(elapsed * static_cast<double>(engine::TimeSpan::TicksPerSecond)));
}

engine::DateTime TimeServerManager::GameCurrentDateTime() const {
    if (engine::PlayerPrefs::GetInt(kUseTimeServerKey, 1) == 0) return engine::DateTime::Now();
    return ServerDateTime();
}

void TimeServerManager::CreateOneIfNeeded() {
    if (Slot()) return;
    engine::Log::Error(
        "TimeServerManager is not found in the hierarchy. We will create a new one, but this may "
        "cause some errors. You need to add TimeServerManager to the splashScene to make sure "
        "everything is ok when starting");
    auto* go = engine::GameObject::Create("TimeServerManager");
    Slot() = go->AddComponent<TimeServerManager>();
}

engine::DateTime TimeServerManager::CurrentDateTime() {
    if (auto* i = I()) return i->ServerDateTime();
    CreateOneIfNeeded();
    return engine::DateTime::MinValue();
}

bool TimeServerManager::CheckInitialized() {
    if (auto* i = I()) return i->_initialized;
    CreateOneIfNeeded();
    return false;
}

void TimeServerManager::WaitUntilInitialized(std::function<void(bool)> callback, float timeOut) {
    CreateOneIfNeeded();
    if (auto* i = I()) i->_WaitUntilInitialized(std::move(callback), timeOut);
}

void TimeServerManager::_WaitUntilInitialized(std::function<void(bool)> callback, float timeOut) {
    StartRoutine(WaitRoutine(std::move(callback), timeOut));
}

engine::Routine TimeServerManager::WaitRoutine(std::function<void(bool)> callback, float timeOut) {
    const engine::DateTime end = engine::DateTime::Now().AddSeconds(timeOut);
    while (!_initialized && engine::DateTime::Now() < end) co_await engine::Wait::NextFrame();
    if (callback) callback(_initialized);
}

bool TimeServerManager::CheckInternetConnection() {
    return engine::Network::Reachability() != engine::NetworkReachability::NotReachable;
}

void TimeServerManager::AddListenerOnConnectivityChanged(engine::GameObject* owner,
                                                         TimeServerCallback action) {
    CreateOneIfNeeded();
    if (auto* i = I()) i->_connectivityChangedListeners.push_back({owner, std::move(action)});
}

void TimeServerManager::RemoveListenerOnConnectivityChanged(engine::GameObject* owner) {
    CreateOneIfNeeded();
    auto* i = I();
    if (!i) return;
    auto& list = i->_connectivityChangedListeners;
    for (size_t k = list.size(); k-- > 0;)
        if (list[k].Ownner.get() == owner)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
}

void TimeServerManager::Update() {
    if (_theLastConnectionStatus == -1) {
        _theLastConnectionStatus = CheckInternetConnection() ? 1 : 0;
        currentTime = 0;
        return;
    }
    currentTime += engine::Time::deltaTime();
    if (currentTime < 1.0f) return;
    const int status = CheckInternetConnection() ? 1 : 0;
    currentTime = 0;
    if (status != _theLastConnectionStatus) {
        _theLastConnectionStatus = status;
        CallAllConnectivityChangedListeners();
    }
}

void TimeServerManager::CallAllConnectivityChangedListeners() {
    auto& list = _connectivityChangedListeners;
    for (size_t k = list.size(); k-- > 0;)
        if (!list[k].Ownner || list[k].Ownner->IsDestroyRequested())
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(k));
    const auto snapshot = list;
    for (const auto& l : snapshot)
        if (l.Action) l.Action();
    if (_onConnectivityChanged) _onConnectivityChanged();
}

}  // namespace TimeServer
