#pragma once
// Answers the SDK's debug question whether the mediation has a rewarded ad ready.
class AdsMonitorListenerInstaller {
public:
    static void Install();
};
