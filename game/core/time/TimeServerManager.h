#pragma once
// Network time: once per run the service asks public web sites for the current time (the HTTP
// "date" header), then advances it with the engine's real-time clock. One instance serves both
// the game (GameCurrentDateTime, which the switch "DailyReward_KeyUserDataUseTimeServer" = 0
// turns into the device clock) and the live events (the static CurrentDateTime, the
// connectivity listeners).
//
// The source addresses are the setting "TimeServer_Urls" (a JSON array of at least three
// https addresses; the defaults are three public HTTPS sites, used instead of a setting with
// fewer or with an address of another scheme), read when the service starts.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "game/core/time/TimeServer.h"

namespace TimeServer {

using TimeServerCallback = std::function<void()>;

struct TimeServerConnectivityListener {
    engine::Ref<engine::GameObject> Ownner;
    TimeServerCallback Action;
};

class TimeServerManager : public engine::Behaviour {
public:
    TimeServerManager() = default;
    TimeServerManager(const TimeServerManager&) = delete;  // one service; a copied object has none
    static constexpr const char* kUrlsSetting = "TimeServer_Urls";
    static constexpr const char* kUseTimeServerKey = "DailyReward_KeyUserDataUseTimeServer";

    // The instance created last (empty when none lives).
    static TimeServerManager* I();

    // Live-event side; each creates the service on demand.
    static engine::DateTime CurrentDateTime();
    static bool CheckInitialized();
    static void WaitUntilInitialized(std::function<void(bool)> callback, float timeOut);
    static bool CheckInternetConnection();
    static void AddListenerOnConnectivityChanged(engine::GameObject* owner,
                                                 TimeServerCallback action);
    static void RemoveListenerOnConnectivityChanged(engine::GameObject* owner);
    static void CreateOneIfNeeded();

    // Network time (the minimum date-time before the first good answer).
    engine::DateTime ServerDateTime() const;
    bool Initialized() const { return _initialized; }
    // The game's reading: the device's local clock while the switch reads 0, else network time.
    engine::DateTime GameCurrentDateTime() const;
    // The game's flag: synchronised, or the switch read 0 when the service started.
    bool GameInitialized() const { return _initialized || _deviceClockAtStart; }
    void _WaitUntilInitialized(std::function<void(bool)> callback, float timeOut);

    // Event hook called on every connectivity change, after the listeners.
    std::function<void()> _onConnectivityChanged;

    void Awake() override;
    void Update() override;

private:
    engine::Routine RequestLoop();
    engine::Routine WaitRoutine(std::function<void(bool)> callback, float timeOut);
    void CallAllConnectivityChangedListeners();

    std::vector<std::string> _serverUrls;
    std::vector<std::unique_ptr<TimeServer>> _timeServers;
    int _serverIndex = 0;
    engine::DateTime _currentDateTime;
    double _offsetTime = 0;  // engine real time at the good answer
    bool _initialized = false;
    bool _deviceClockAtStart = false;
    std::vector<TimeServerConnectivityListener> _connectivityChangedListeners;
    int _theLastConnectionStatus = -1;
    float currentTime = 0;
};

}  // namespace TimeServer
