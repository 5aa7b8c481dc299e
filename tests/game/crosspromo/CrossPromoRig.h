#pragma once
// A fresh engine with the local native player, records built from small parts, and every event
// the host's subscribers receive.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/resources/TextAsset.h"
#include "game/postbid/crosspromo/CrossPromotionAdManager.h"
#include "game/postbid/crosspromo/NativeRewardedVideo.h"
#include "game/postbid/crosspromo/RemoteConfig.h"
#include "sdk/nativevideo/LocalNativeVideoPlayer.h"
#include "support/EngineFixture.h"

namespace crosspromo_test {

using namespace CrossPromotion;
using Json = nlohmann::json;

inline Json Creative(const std::string& id) {
    return {{"creativeId", id},
            {"creativeName", "Creative " + id},
            {"videoUrl", "https://cdn.example.com/" + id + ".mp4"},
            {"endCardUrl", "https://cdn.example.com/" + id + "_end.png"},
            {"gameName", "Garden Match"},
            {"iconUrl", "https://cdn.example.com/icon.png"},
            {"showRate", 1}};
}

inline Json Game(const std::string& package, double showRate, std::vector<Json> creatives) {
    return {{"packageName", package}, {"showRate", showRate}, {"creatives", creatives}};
}

inline std::string Record(std::vector<Json> games) { return Json{{"games", games}}.dump(); }

// A game of the given creative ids.
inline Json GameOf(const std::string& package, double showRate,
                   const std::vector<std::string>& ids) {
    std::vector<Json> creatives;
    for (const auto& id : ids) creatives.push_back(Creative(id));
    return Game(package, showRate, creatives);
}

struct Seen {
    AdFormat format;
    std::string type, message, creativeId;
};

class CrossPromoRig : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Subscribe();
    }
    void Subscribe() {
        for (EventList* list :
             {&CrossPromotionAdEvents::ShowSucceeded(), &CrossPromotionAdEvents::ShowFailed(),
              &CrossPromotionAdEvents::Completed(), &CrossPromotionAdEvents::Closed(),
              &CrossPromotionAdEvents::Error(), &CrossPromotionAdEvents::Loaded(),
              &CrossPromotionAdEvents::LoadFailed()})
            list->Subscribe([this](NativeRewardedVideoEventInfo i) {
                seen.push_back({i.adFormat(), i.Type(), i.Message(), i.CreativeId()});
            });
    }
    sdk::LocalNativeVideoPlayer& player() { return sdk::NativeVideoPlayer::Shared(); }
    void Provide(AdFormat format, const std::string& json) {
        const engine::TextAsset asset("record", json);
        if (format == AdFormat::Rewarded)
            CrossPromotionAdManager::ApplyRewardedConfig(&asset);
        else
            CrossPromotionAdManager::ApplyInterstitialConfig(&asset);
    }
    // The creative ids of the player's "load" calls, in order.
    std::vector<std::string> LoadedIdsRequested() {
        std::vector<std::string> ids;
        for (const auto& c : player().CallsOf("load")) ids.push_back(Text(c, 2));
        return ids;
    }
    // Argument n (from 1) of a call as text; "<null>" for null, "<other>" for other kinds.
    static std::string Text(const sdk::LocalNativeVideoPlayer::Call& c, size_t n) {
        const auto& a = c.args.at(n - 1);
        if (const auto* s = std::get_if<std::string>(&a)) return *s;
        if (std::holds_alternative<std::nullptr_t>(a)) return "<null>";
        return "<other>";
    }

    std::vector<Seen> seen;
};

}  // namespace crosspromo_test
