#include "game/postbid/core/BannerConfig.h"

#include "engine/core/PerEngine.h"

namespace QvxSDK::PostBidSDK {

namespace {
struct BannerState {
    int rate = BannerConfig::DefaultBannerManualRefreshRate;
    bool enable = BannerConfig::DefaultBannerManualEnable;
};
}  // namespace

int& BannerConfig::BannerManualRefreshRate = engine::PerEngine<BannerState>().rate;
bool& BannerConfig::BannerManualEnable = engine::PerEngine<BannerState>().enable;

}  // namespace QvxSDK::PostBidSDK
