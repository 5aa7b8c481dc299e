#pragma once
// A fresh engine with the post-bid SDK's host slots filled by test fakes: a remote-config map
// with a fetched flag, a recorder per analytics slot (name and typed values in order), and
// partners whose answers the test sets.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/postbid/core/EventLogger.h"
#include "game/postbid/core/PostBidListener.h"
#include "game/postbid/core/PostBidManager.h"
#include "game/postbid/core/PostBidPartner.h"
#include "support/EngineFixture.h"

namespace postbid_test {

namespace PB = QvxSDK::PostBidSDK;
using PB::AdType;

// A partner whose answers the test sets. With an answer set it answers each request at once;
// without one the request stays pending (price 0) until Answer. Acting as the AdMob dynamic
// floor it answers banners through the callback it was given.
class TestPartner : public PB::PostBidPartner {
public:
    struct Request {
        AdType type;
        double bid;
        bool modify;
        std::string from;
    };

    std::string trackingName = "pb_test";
    std::optional<float> answer[3];  // per AdType
    bool actsAsAdmob = false;
    std::vector<Request> requests;
    std::vector<int64_t> initFrames;
    std::vector<std::string> uids;
    int interShows = 0, rvShows = 0, bannerShows = 0, bannerHides = 0;
    BannerCallback bannerCallback;
    ShowCallback lastShowCallback;
    bool ready[3] = {false, false, false};
    bool showAnswers = true;  // a show calls its callback at once with true

    void Init() override { initFrames.push_back(engine::Time::frameCount()); }
    std::string GetTrackingName() const override { return trackingName; }
    void ClearRequestRewardedAds() override { SetCurrentPrice(AdType::Rewarded, 0); }
    void ClearRequestInterstitialAds() override { SetCurrentPrice(AdType::Interstitial, 0); }
    void RequestRewardedAds(double bid, bool modify, const std::string& from) override {
        Take(AdType::Rewarded, bid, modify, from);
    }
    void RequestInterstitialAds(double bid, bool modify, const std::string& from) override {
        Take(AdType::Interstitial, bid, modify, from);
    }
    void RequestBannerAds(BannerCallback callback, double bid, bool modify,
                          const std::string& from) override {
        bannerCallback = std::move(callback);
        Take(AdType::Banner, bid, modify, from);
    }
    bool IsRewardedAdsAvailable() const override { return ready[0]; }
    bool IsInterstitialAvailable() const override { return ready[1]; }
    bool ShowRewardedAds(ShowCallback cb, const std::string&) override {
        ++rvShows;
        return Shown(std::move(cb));
    }
    bool ShowInterstitialAds(ShowCallback cb, const std::string&) override {
        ++interShows;
        return Shown(std::move(cb));
    }
    bool ShowBannerAds() override { return ++bannerShows, true; }
    bool HideBannerAds() override { return ++bannerHides, true; }
    void SetUID2(const std::string& uid) override { uids.push_back(uid); }

    // Answers the pending request of the format with a price (-1 for none).
    void Answer(AdType type, float price) {
        SetCurrentPrice(type, price);
        ready[static_cast<int>(type)] = price > 0;
        if (type == AdType::Banner && actsAsAdmob) {
            if (bannerCallback) bannerCallback(price > 0 ? this : nullptr);
            return;
        }
        ReturnBid(type);
    }
    void SetReady(AdType type, bool r) { ready[static_cast<int>(type)] = r; }

private:
    void Take(AdType type, double bid, bool modify, const std::string& from) {
        requests.push_back({type, bid, modify, from});
        SetCurrentPrice(type, 0);
        ready[static_cast<int>(type)] = false;
        if (answer[static_cast<int>(type)]) Answer(type, *answer[static_cast<int>(type)]);
    }
    bool Shown(ShowCallback cb) {
        lastShowCallback = cb;
        if (showAnswers && cb) cb(true);
        return true;
    }
};

struct RecordedEvent {
    std::string name;
    PB::Parameters params;
};

class PostBidFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        PB::PostBidListener::RemoteConfig::GetStringValue().Add(
            [this](const std::string& key, const std::string& def) {
                auto it = remote.find(key);
                return fetched && it != remote.end() ? it->second : def;
            });
        PB::PostBidListener::Analytics::Firebase::OnTriggerEvent().Add(
            [this](const std::string& name, const PB::Parameters& p) {
                firebase.push_back({name, p});
            });
    }

    // The remote "Postbid" text, fetched.
    void SetPostbid(const std::string& text) {
        remote["Postbid"] = text;
        fetched = true;
    }

    // A manager on its own object with the given AdMob floor and partners, settings loaded from
    // the "Postbid" text.
    PB::PostBidManager* MakeManager(TestPartner* admob, std::vector<PB::PostBidPartner*> list) {
        auto* m = engine::GameObject::Create("PostBidManager")->AddComponent<PB::PostBidManager>();
        m->SetAdmobDynamicFloor(admob);
        m->SetPartners(list);
        return m;
    }
    static TestPartner* MakePartner(const std::string& name, bool admob = false) {
        auto* p = engine::GameObject::Create(name)->AddComponent<TestPartner>();
        p->trackingName = name;
        p->actsAsAdmob = admob;
        return p;
    }
    static void RaiseRemoteConfigReady() {
        PB::PostBidListener::RemoteConfig::OnInitialized().Invoke();
    }

    std::vector<RecordedEvent> EventsNamed(const std::string& name) const {
        std::vector<RecordedEvent> out;
        for (const auto& e : firebase)
            if (e.name == name) out.push_back(e);
        return out;
    }
    static std::vector<std::string> Keys(const PB::Parameters& p) {
        std::vector<std::string> keys;
        for (const auto& [k, v] : p) keys.push_back(k);
        return keys;
    }

    std::map<std::string, std::string> remote;
    bool fetched = false;
    std::vector<RecordedEvent> firebase;
};

// A float32 price as the partners store it.
inline double F32(double v) { return static_cast<double>(static_cast<float>(v)); }

}  // namespace postbid_test
