#pragma once
// The game scene as the app builds it, with the level-end popups registered into it, driven by
// popup name and by clicks on their authored objects.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/TrackingManager.h"
#include "game/core/data/SaveGameManager.h"
#include "game/core/loader/GameScenes.h"
#include "game/core/state/GameState.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/screens/home/StateGuildAutoShow.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"

namespace screens_end_test {

class EndScreensFixture : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // A returning player: the machine opens home, not the first level.
        engine::PlayerPrefs::SetInt("level", 5);
        // No chest due, so the home popup sequence opens nothing over these popups.
        engine::PlayerPrefs::SetInt("LevelChestReward", 100);
        // The special offer was shown today already, and so was the team invitation.
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        TimeFromEventHelper::OnEventExecute("AutoShowPiggyBank");
        StateGuildAutoShow::DidShowInThisSeasion() = true;
        TrackingManager::instance();
        GameScenes::Register();
        engine().scenes().LoadScene(GameScenes::kGameScene);
        Step(3);
        states = StateManager::I();
        ASSERT_NE(states, nullptr);
    }

    GameState* Popup(const std::string& name) const { return states->FindPopupByName(name); }
    template <class T>
    T* PopupAs(const std::string& name) const {
        return dynamic_cast<T*>(Popup(name));
    }
    // Opens the popup and waits out its fade-in (the input shield is up until then).
    void Open(const std::string& name) {
        states->LoadPopup(name);
        StepSeconds(0.4);
    }
    bool Showing(const std::string& name) const {
        for (auto& p : states->ShowingPopups())
            if (p && p->gameObject().name() == name && p->CanvasEnabled()) return true;
        return false;
    }
    std::string TopPopup() const {
        auto& showing = states->ShowingPopups();
        return showing.empty() || !showing.back() ? "" : showing.back()->gameObject().name();
    }
    // Whether the object at that path is active in the hierarchy.
    static bool Active(const std::string& path) {
        return engine::GameObject::Find(path) != nullptr;
    }

    // The events of that name the general analytics back end received.
    std::vector<sdk::AnalyticsRecord> Events(const std::string& name) {
        Step(2);
        std::vector<sdk::AnalyticsRecord> out;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general"))
            if (r.name == name) out.push_back(r);
        return out;
    }
    static bool BoolParam(const sdk::AnalyticsRecord& r, const std::string& key) {
        auto it = r.params.find(key);
        return it != r.params.end() && std::holds_alternative<bool>(it->second) &&
               std::get<bool>(it->second);
    }
    static bool HasParam(const sdk::AnalyticsRecord& r, const std::string& key) {
        return r.params.find(key) != r.params.end();
    }
    static std::string TextParam(const sdk::AnalyticsRecord& r, const std::string& key) {
        auto it = r.params.find(key);
        if (it == r.params.end()) return "";
        if (auto* s = std::get_if<std::string>(&it->second)) return *s;
        if (auto* i = std::get_if<int64_t>(&it->second)) return std::to_string(*i);
        return "";
    }

    // The ad stack over the local mediation, with a rewarded video loaded.
    bool RewardedReady() {
        if (!AdsManager::HasAdapter()) {
            AdsManager::instance()->RegisterSaveData();
            Step();
            AFramework::SaveGameManager::instance().Load(true, true);
        }
        for (int i = 0; i < 600 && !AdsManager::IsRewardAvailable(); ++i) Step();
        return AdsManager::IsRewardAvailable();
    }

    StateManager* states = nullptr;
};

}  // namespace screens_end_test
