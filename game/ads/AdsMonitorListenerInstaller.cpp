#include "game/ads/AdsMonitorListenerInstaller.h"

#include "engine/core/PerEngine.h"
#include "game/ads/AdsManager.h"
#include "game/postbid/core/PostBidListener.h"

namespace {
struct Installed {
    bool done = false;
};
}  // namespace

void AdsMonitorListenerInstaller::Install() {
    auto& installed = engine::PerEngine<Installed>().done;
    if (installed) return;
    installed = true;
    QvxSDK::PostBidSDK::AdsMonitorListener::IsMediationRewardReady().Add(
        [] { return AdsManager::IsMediationRewardReady(); });
}
