#pragma once
// The ad formats of the ads layer, and the map of named conditions every ad decision builds:
// the same map decides and is reported to analytics.
#include <map>
#include <string>

enum class AdsType { Banner = 0, Interstitial = 1, RewardedVideo = 2, NUM = 3 };

using AdCheckMap = std::map<std::string, bool>;
