#pragma once
// The connectivity gate of the game scene: while remote configuration demands a connection, 5 s
// offline (counted only while the force-internet popup is not shown) open the popup
// "StateForceInternet", which blocks play until the connection is back. The count is not reset
// when the connection returns.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "game/core/firebase/FirebaseRemoteConfigMgr.h"

class ForceInternetChecker : public engine::Behaviour {
public:
    static constexpr float interval = 5.0f;
    // The gate is active; set by the remote configuration manager. Reset with every engine.
    static inline const bool& ForceInternetToPlay = FirebaseRemoteConfigMgr::ConnectivityGateSwitch;
    // Set by the popup while it is shown; the level runner refuses tile taps meanwhile.
    static bool& IsShowingPopup;  // per engine

    // The force-internet popup's canvas.
    engine::Ref<engine::ui::Canvas> forceInternetCanvas;
    // Seconds counted without a connection.
    float timer = 0;

    // Any internet reachability (mobile data or local network).
    static bool HasInternetConnection();

    void Update() override;
};
