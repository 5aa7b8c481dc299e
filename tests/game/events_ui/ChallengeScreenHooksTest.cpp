// The game's hooks on the challenges' screens: the live-event screen's dim stepping aside for the
// butterfly claim-all panel, and the weekly challenge's cheat buttons kept hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Find.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/UiDriver.h"
#include "game/core/state/GameStateBackground.h"
#include "game/events/challenges/ui/ButterflyHomeButton.h"
#include "game/events/challenges/ui/ButterflyMainPopup.h"
#include "game/events/challenges/ui/Yorp_BF_FinishAnimHelper.h"
#include "game/events/challenges/ui/Yorp_WC_CheatPanel.h"
#include "game/screens/level/StateGameEventSystem.h"
#include "tests/game/events_ui/ButterflyFixture.h"
#include "tests/support/EngineFixture.h"

namespace {

bool DimShown(const StateGameEventSystem& screen) {
    const GameStateBackground* background = screen.BackGround();
    return background && background->blackImage &&
           background->blackImage->gameObject().activeSelf();
}

// As the state machine leaves every registered popup: initialised, not on screen.
StateGameEventSystem* RegisteredScreen() {
    auto* screen = StateGameEventSystem::Create();
    screen->Init();
    screen->SetCanvasEnabled(false);
    return screen;
}

class EventScreenDim : public testing_support::EngineFixture {};

TEST_F(EventScreenDim, TheLatestInitialisedScreenIsPublishedUntilItGoes) {
    EXPECT_FALSE(StateGameEventSystem::Instance);
    auto* first = RegisteredScreen();
    EXPECT_EQ(StateGameEventSystem::Instance.get(), first);
    ASSERT_NE(first->BackGround(), nullptr);
    EXPECT_TRUE(DimShown(*first));
    auto* second = RegisteredScreen();
    EXPECT_EQ(StateGameEventSystem::Instance.get(), second);
    engine::GameObject::Destroy(&second->gameObject());
    Step();
    EXPECT_FALSE(StateGameEventSystem::Instance);
    // Without a screen the claim-all hooks have nothing to switch.
    auto* helper = engine::GameObject::Create("Finish")->AddComponent<Yorp_BF_FinishAnimHelper>();
    helper->OnShowClaimAll();
    helper->OnHideClaimAll();
    StepSeconds(0.3);
    EXPECT_TRUE(DimShown(*first));
}

// The game is paused (time scale 0): the restore runs on real time all the same.
TEST_F(EventScreenDim, TheDimIsOffWhileTheClaimAllShowsAndBackShortlyAfterItHides) {
    struct Op {
        char what;  // 'S' show, 'H' hide, 'W' wait `seconds` then expect `dim`
        double seconds;
        bool dim;
    };
    struct Case {
        const char* name;
        std::vector<Op> ops;
    };
    const Case cases[] = {
        {"shown", {{'S', 0, false}, {'W', 1.0, false}}},
        {"hidden", {{'S', 0, false}, {'H', 0, false}, {'W', 0.1, false}, {'W', 0.15, true}}},
        // The pending restore is not called off by a show that comes before it fires.
        {"hidden and shown again within the delay",
         {{'S', 0, false}, {'H', 0, false}, {'W', 0.1, false}, {'S', 0, false}, {'W', 0.15, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        engine::Time::SetTimeScale(0);
        auto* screen = RegisteredScreen();
        auto* helper =
            engine::GameObject::Create("Finish")->AddComponent<Yorp_BF_FinishAnimHelper>();
        for (const Op& op : c.ops) {
            if (op.what == 'S') helper->OnShowClaimAll();
            if (op.what == 'H') helper->OnHideClaimAll();
            if (op.what == 'W') StepSeconds(op.seconds);
            EXPECT_EQ(DimShown(*screen), op.dim) << op.what << " " << op.seconds;
        }
    }
}

TEST_F(EventScreenDim, TheCheatPanelHidesItsListedObjectsWhenCreated) {
    engine::Prefab prefab("Screen", [](engine::GameObject& root) {
        auto* panel = root.AddComponent<Yorp_WC_CheatPanel>();
        for (const char* name : {"CheatAddObjects", "CheatEndSeason"})
            panel->cheatObjects.emplace_back(engine::GameObject::CreateUI(name, &root.transform()));
        engine::GameObject::CreateUI("ButtonClose", &root.transform());
    });
    engine::GameObject* screen = engine::GameObject::Instantiate(prefab);
    ASSERT_NE(screen, nullptr);
    for (const auto& [name, shown] : std::vector<std::pair<std::string, bool>>{
             {"CheatAddObjects", false}, {"CheatEndSeason", false}, {"ButtonClose", true}}) {
        SCOPED_TRACE(name);
        engine::Transform* child = screen->transform().Find(name);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->gameObject().activeSelf(), shown);
    }
}

}  // namespace

namespace {

using namespace butterfly_test;
namespace BC = QVXGameEvent::ButterflyChallenge;

// The butterfly main popup as the challenge's templates build it, claiming a full track.
class ButterflyFinish : public ButterflyChallengeFixture {};

TEST_F(ButterflyFinish, ClaimingAFullTrackTakesTheEventScreensDimAwayUntilAfterThePanel) {
    Build(1, {1, 1});
    GameEventManager::I()->OnPlayGame();
    Collect();
    Collect();
    GameEventManager::I()->OnCompleteLevel();
    StateGameEventSystem* screen = RegisteredScreen();
    GameEventManager::I()->OnEnterHome(1);
    ASSERT_TRUE(engine::ui::ClickObject(event->GetHomeButton()->gameObject()));
    Step(2);
    BC::MainPopup* popup = nullptr;
    for (auto* p : engine::FindObjectsOfType<BC::MainPopup>())
        if (p->gameObject().activeInHierarchy()) popup = p;
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(engine::ui::ClickObject(popup->mainBtnUpdater->gameObject()));
    Step(2);
    StepSeconds(0.3);
    EXPECT_FALSE(DimShown(*screen)) << "the panel's own dim shows";
    ASSERT_TRUE(Click("GameEventClaimAllReward/ButtonClaim"));
    StepSeconds(1.5);
    ASSERT_EQ(host->granted.size(), 1u) << "the panel closed and granted";
    EXPECT_TRUE(DimShown(*screen));
}

}  // namespace
