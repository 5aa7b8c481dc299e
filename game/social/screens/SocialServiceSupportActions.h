#pragma once
// Actions the social screens bind to their buttons and events: open the team or the home tab
// (after a delay that runs on real time, so a paused game still switches), banner on or off,
// refresh the coin counters, the decline sound. The bound show and hide actions do not run
// while the application tears its scenes down.
#include "engine/core/Component.h"
#include "engine/ui/UiEvent.h"

class SocialServiceSupportActions : public engine::Behaviour {
public:
    engine::ui::UiEvent<> OnEnableAction;
    engine::ui::UiEvent<> OnDisableAction;

    // Set once the application has begun to quit.
    static bool ApplicationQuit();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationQuit() override;

    void SetBannerStatic(bool active);
    void OnRequestOpenGuildAtHome(float delayTime) { OpenGuildAtHome(delayTime); }
    void OnRequestOpenHomeAtHome(float delayTime) { OpenHomeAtHome(delayTime); }
    static void OpenGuildAtHome(float delayTime);
    static void OpenHomeAtHome(float delayTime);
    static void UpdateCoint(float delayTime);
    void PlayDeclineSound();
};
