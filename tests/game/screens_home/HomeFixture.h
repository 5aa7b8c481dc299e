#pragma once
// The home screen in a game scene of its own: the level rig with its runner, the screen state
// machine with "Home" and "Game", the home transition, the placeholder popups the home screen
// opens, and a bare "StateBoosterSelect" that only records being opened.
#include <string>
#include <vector>

#include "engine/audio/AudioRecorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/audio/AudioSystem.h"
#include "game/core/data/GameData.h"
#include "game/core/state/StateHomeTransition.h"
#include "game/core/state/StateManager.h"
#include "game/core/utils/TimeFromEventHelper.h"
#include "game/minigames/host/StateSelectFakeAdMGLevel.h"
#include "game/screens/components/PlaceholderPopup.h"
#include "game/screens/home/StateHome.h"
#include "game/screens/home/StateHomeAnimation.h"
#include "game/screens/level/StateGame.h"
#include "game/shop/StateLevelChest.h"
#include "game/shop/StateOpenChest.h"
#include "game/shop/StateStarChest.h"
#include "support/level/GameSceneFixture.h"

namespace home_test {

// Stays open until closed, and counts its openings.
class StayingPopup : public GameState {
public:
    int enters = 0;
    void OnEnter(bool isAnim) override {
        ++enters;
        GameState::OnEnter(isAnim);
    }
};

class HomeFixture : public testing_support::GameSceneFixture {
protected:
    void SetUp() override {
        GameSceneFixture::SetUp();
        AudioSystem::Init();
    }

    // Builds the machine and its screens, then runs its first frame (which enters home when a
    // level has been won).
    void BuildHome(int finishedLevels) {
        GameData::ForceUpdateLevel(finishedLevels);
        // The day's special offer was shown already.
        TimeFromEventHelper::OnEventExecute("AutoShowSpecialOffer");
        auto* shieldObject = engine::GameObject::CreateUI("Shield");
        shieldObject->AddComponent<engine::ui::Canvas>()->sortingOrder = 500;
        shieldObject->AddComponent<engine::ui::GraphicRaycaster>();
        auto* shield = shieldObject->AddComponent<engine::ui::Image>();
        shield->color = engine::Color::Clear();
        shield->raycastTarget = false;

        sm = engine::GameObject::Create("StateManager")->AddComponent<StateManager>();
        home = StateHome::Create(nullptr, 0);
        game = StateGame::Create(nullptr, 0);
        transition = StateHomeTransition::Create(nullptr, 900);
        sm->states = {home, game};
        sm->popups.emplace_back(StateOpenChest::Create(nullptr, 30));
        sm->popups.emplace_back(StateLevelChest::Create(nullptr, 30));
        sm->popups.emplace_back(StateStarChest::Create(nullptr, 30));
        sm->popups.emplace_back(StateSelectFakeAdMGLevel::Create(nullptr, 30));
        boosterSelect = GameState::CreateScreen<StayingPopup>("StateBoosterSelect", nullptr, 30);
        sm->popups.emplace_back(boosterSelect);
        sm->Shield = shield;
        sm->StateHome = home;
        sm->StateGame = game;
        Step();
    }

    // Steps one frame at a time until pred holds; the real time it took, or -1. Like a player,
    // it claims a chest the home sequence opened as soon as the chest popup is fully open
    // (unless claimChests is off).
    double SecondsUntil(const std::function<bool()>& pred, double limit = 5) {
        const double start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < limit) {
            if (pred()) return engine::Time::realtimeSinceStartup() - start;
            if (claimChests) ClaimShownChest();
            Step();
        }
        return pred() ? engine::Time::realtimeSinceStartup() - start : -1;
    }

    // Claims the contents of the chest popup when it is open and settled; whether it did.
    bool ClaimShownChest() {
        StateManager* states = StateManager::I();
        if (!states || states->IsBusy()) return false;
        auto* chest = dynamic_cast<StateOpenChest*>(states->FindPopupByName("OpenChest"));
        if (!chest || !chest->CanvasEnabled() || !chest->rewardsAreAvailable) return false;
        chest->OnClaimClick();
        ++chestsClaimed;
        return true;
    }
    bool claimChests = true;
    int chestsClaimed = 0;
    // Steps that long, claiming chests as above.
    void RunSeconds(double seconds) {
        SecondsUntil([] { return false; }, seconds);
    }
    static bool ChestShowing() {
        StateManager* states = StateManager::I();
        GameState* chest = states ? states->FindPopupByName("OpenChest") : nullptr;
        return chest && chest->CanvasEnabled();
    }

    // Real time of the first play of the clip since `after`, or -1.
    static double SoundAt(const std::string& clip, double after = 0) {
        for (const auto& e : engine::AudioRecorder::Events())
            if (e.clip == clip && e.time >= after && e.kind == engine::AudioEventKind::Play)
                return e.time;
        return -1;
    }
    static int SoundCount(const std::string& clip) {
        int n = 0;
        for (const auto& e : engine::AudioRecorder::Events())
            if (e.clip == clip && e.kind == engine::AudioEventKind::Play) ++n;
        return n;
    }

    std::vector<std::string> StackNames() const {
        std::vector<std::string> out;
        for (auto& p : sm->ShowingPopups()) out.push_back(p->gameObject().name());
        return out;
    }
    // A popup of the given class registered with the machine after it was built.
    template <class Popup>
    Popup* Add() {
        Popup* p = Popup::Create(nullptr, 30);
        sm->popups.emplace_back(p);
        return p;
    }
    bool OnTop(const char* name) const {
        const auto names = StackNames();
        return !names.empty() && names.back() == name;
    }

    StateManager* sm = nullptr;
    StateHome* home = nullptr;
    StateGame* game = nullptr;
    StateHomeTransition* transition = nullptr;
    StayingPopup* boosterSelect = nullptr;
};

}  // namespace home_test
