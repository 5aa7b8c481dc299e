#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/FloatVariable.h"
#include "game/core/so/GameEvent.h"
#include "game/core/so/IntegerListVariable.h"
#include "game/core/so/IntegerVariable.h"
#include "game/core/so/StringVariable.h"
#include "game/merge/core/album/FlowerCollection.h"
#include "game/merge/core/customers/UserCustomerProgress.h"
#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/BoardObjectPresenceList.h"
#include "game/merge/shell/MaterialFlowerContainer.h"
#include "game/merge/shell/MergeGameDataSerializer.h"
#include "game/merge/shell/Startup.h"
#include "game/merge/shell/UserActivityTracker.h"
#include "game/merge/shell/tutorials/TutorialExecutor.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "support/EngineFixture.h"

namespace {

using MergeGame::TutorialExecutor;
using MergeGame::TutorialId;
using MergeGame::TutorialPlacement;

class TutorialExecutorTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        record = std::make_shared<IntegerListVariable>();
        mainStep = std::make_shared<SoSystem::IntegerVariable>();
        subStep = std::make_shared<SoSystem::IntegerVariable>();
        onStart = std::make_shared<SoSystem::GameEvent>();
        onComplete = std::make_shared<SoSystem::GameEvent>();
        auto log = [this](const char* kind) {
            return SoSystem::GameEvent::Action(this, kind, [this, kind](const auto& args) {
                std::string placement = "?";
                if (args && !args->empty()) placement = std::any_cast<std::string>(args->front());
                announced.push_back(std::string(kind) + " " + placement);
            });
        };
        onStart->Subcribe(log("start"));
        onComplete->Subcribe(log("complete"));
    }

    // An executor of `phases` phases whose set-ups and clean-ups log "setup i" / "cleanup i"
    // together with the sub-step seen at that moment.
    TutorialExecutor* Executor(TutorialId id, int phases,
                               TutorialPlacement placement = TutorialPlacement::storage) {
        auto* go = engine::GameObject::Create("Executor" + std::to_string(static_cast<int>(id)));
        auto* e = go->AddComponent<TutorialExecutor>();
        e->_tutorialRecord = record;
        e->_currentMainStep = mainStep;
        e->_currentSubStep = subStep;
        e->_onStartTutorial = onStart;
        e->_onCompleteTutorial = onComplete;
        e->_mainStep = id;
        e->_placement = placement;
        e->_phases.resize(static_cast<size_t>(phases));
        for (int i = 0; i < phases; ++i) {
            auto& phase = e->_phases[static_cast<size_t>(i)];
            phase.CleanUpTime = 0.1f;
            phase.TutorialSetUp.AddListener([this, i] {
                trace.push_back("setup " + std::to_string(i) + " at " +
                                std::to_string(subStep->Value()));
            });
            phase.TutorialCleanUp.AddListener(
                [this, i] { trace.push_back("cleanup " + std::to_string(i)); });
        }
        return e;
    }

    void Progress(int main, int sub) {
        mainStep->SetValue(main);
        subStep->SetValue(sub);
    }

    std::shared_ptr<IntegerListVariable> record;
    std::shared_ptr<SoSystem::IntegerVariable> mainStep;
    std::shared_ptr<SoSystem::IntegerVariable> subStep;
    std::shared_ptr<SoSystem::GameEvent> onStart;
    std::shared_ptr<SoSystem::GameEvent> onComplete;
    std::vector<std::string> trace;
    std::vector<std::string> announced;
};

TEST_F(TutorialExecutorTest, ARunRecordsEachPhaseBeforeItsSetUpAndCompletesIntoTheRecord) {
    TutorialExecutor* e = Executor(TutorialId::FlowerContainer, 3);
    e->_phases[1].RecordThisPhase = false;
    e->StartTutorial();
    EXPECT_EQ(mainStep->Value(), 4);
    EXPECT_TRUE(e->TutorialIsOnProgress());
    EXPECT_EQ(trace, (std::vector<std::string>{"setup 0 at 1", "cleanup 0"}))
        << "a phase with nothing to wait for goes straight to its clean-up";
    StepSeconds(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"setup 0 at 1", "cleanup 0", "setup 1 at 1",
                                               "cleanup 1", "setup 2 at 3", "cleanup 2"}))
        << "an unrecorded phase leaves the sub-step at the phase before it";
    EXPECT_EQ(subStep->Value(), 0);
    EXPECT_EQ(record->Array(), (std::vector<int32_t>{4}));
    EXPECT_EQ(announced, (std::vector<std::string>{"start storage", "complete storage"}));
    EXPECT_FALSE(e->TutorialIsOnProgress());

    e->StartTutorial();
    StepSeconds(0.5);
    EXPECT_EQ(announced.size(), 2u) << "a recorded tutorial never runs again";
}

TEST_F(TutorialExecutorTest, SavedProgressDecidesTheFirstPhaseSetUp) {
    struct Case {
        int savedSub;
        std::string firstSetUp;  // empty: no phase is set up
    };
    for (const Case& c :
         {Case{0, "setup 0 at 1"}, Case{1, "setup 0 at 1"}, Case{3, "setup 2 at 3"}, Case{7, ""}}) {
        trace.clear();
        announced.clear();
        record->Clear();
        Progress(4, c.savedSub);
        TutorialExecutor* e = Executor(TutorialId::FlowerContainer, 3);
        e->StartTutorial();
        StepSeconds(0.5);
        if (c.firstSetUp.empty()) {
            EXPECT_TRUE(trace.empty()) << c.savedSub;
        } else {
            ASSERT_FALSE(trace.empty()) << c.savedSub;
            EXPECT_EQ(trace.front(), c.firstSetUp) << c.savedSub;
        }
        EXPECT_EQ(record->Array(), (std::vector<int32_t>{4})) << c.savedSub;
        EXPECT_EQ(subStep->Value(), 0) << c.savedSub;
        EXPECT_EQ(announced.back(), "complete storage") << c.savedSub;
        engine::GameObject::Destroy(&e->gameObject());
        Step();
    }
}

TEST_F(TutorialExecutorTest, StartingIsRefusedWhileAnotherIsPartWayOrThisOneIsRecorded) {
    TutorialExecutor* four = Executor(TutorialId::FlowerContainer, 2);
    TutorialExecutor* five = Executor(TutorialId::FusionFlower, 2);
    Progress(4, 2);
    five->StartTutorial();
    StepSeconds(0.5);
    EXPECT_TRUE(announced.empty()) << "tutorial 4 is part-way";
    EXPECT_EQ(mainStep->Value(), 4);

    // Four is recorded but its progress says part-way: only the resume runs it.
    record->Add(4);
    four->StartTutorial();
    StepSeconds(0.5);
    EXPECT_TRUE(announced.empty());
    four->ContinueTutorialIfNeeded();
    EXPECT_EQ(trace.front(), "setup 1 at 2");
    StepSeconds(0.5);
    EXPECT_EQ(announced, (std::vector<std::string>{"start storage", "complete storage"}));
    EXPECT_EQ(record->Array(), (std::vector<int32_t>{4, 4}));

    // Nothing part-way now: five may start; it does not resume a tutorial it does not own.
    trace.clear();
    five->ContinueTutorialIfNeeded();
    EXPECT_TRUE(trace.empty());
    five->StartTutorial();
    EXPECT_EQ(trace.front(), "setup 0 at 1");
    EXPECT_EQ(mainStep->Value(), 5);
}

TEST_F(TutorialExecutorTest, APhaseWaitsForItsEventThenItsButtonAndASecondStartIsIgnored) {
    TutorialExecutor* e = Executor(TutorialId::BoostButton, 2, TutorialPlacement::boost);
    auto finish = std::make_shared<SoSystem::GameEvent>();
    auto* buttonObject = engine::GameObject::CreateUI("Ok");
    auto* button = buttonObject->AddComponent<engine::ui::Button>();
    e->_phases[0].UserFinishActionEvent = finish;
    e->_phases[0].WaitTouchFromTutorialUiElement = button;
    e->StartTutorial();
    e->StartTutorial();
    e->ContinueTutorialIfNeeded();
    button->onClick.Invoke();  // before the event: not the click it waits for
    StepSeconds(0.5);
    EXPECT_EQ(trace, (std::vector<std::string>{"setup 0 at 1"}));
    EXPECT_EQ(finish->SubscriberCount(), 1);
    finish->Raise();
    StepSeconds(0.5);
    EXPECT_EQ(trace.size(), 1u) << "now the button";
    EXPECT_EQ(finish->SubscriberCount(), 0);
    button->onClick.Invoke();
    StepSeconds(0.5);
    EXPECT_EQ(trace,
              (std::vector<std::string>{"setup 0 at 1", "cleanup 0", "setup 1 at 2", "cleanup 1"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"start boost", "complete boost"}))
        << "one run only";
    EXPECT_EQ(button->onClick.listenerCount(), 0);
}

TEST_F(TutorialExecutorTest, AnyOtherElementThanAButtonIsNotWaitedFor) {
    TutorialExecutor* e = Executor(TutorialId::GameLoop, 1, TutorialPlacement::ignore);
    auto* toggleObject = engine::GameObject::CreateUI("NotAButton");
    e->_phases[0].WaitTouchFromTutorialUiElement =
        toggleObject->AddComponent<engine::ui::Selectable>();
    e->StartTutorial();
    StepSeconds(0.5);
    EXPECT_EQ(announced, (std::vector<std::string>{"start ignore", "complete ignore"}))
        << "the analytics, not the executor, drop the completion of \"ignore\"";
}

TEST_F(TutorialExecutorTest, TheMergeAnalyticsSendNoCompletionForThePlacementIgnore) {
    engine::GameObject* trackerObject = engine::GameObject::Create("Tracker");
    trackerObject->SetActive(false);  // subscribes once its events are set
    auto* tracker = trackerObject->AddComponent<MergeGame::UserActivityTracker>();
    tracker->_onStartTutorial = onStart;
    tracker->_onCompleteTutorial = onComplete;
    trackerObject->SetActive(true);
    struct Case {
        TutorialPlacement placement;
        TutorialId id;
        std::vector<std::string> sent;
    };
    for (const Case& c :
         {Case{TutorialPlacement::ignore, TutorialId::GameLoop, {"bloom_tutorial_start ignore"}},
          Case{TutorialPlacement::breed,
               TutorialId::FusionFlower,
               {"bloom_tutorial_start breed", "bloom_tutorial_complete breed"}}}) {
        sdk::AnalyticsJournal::Clear();
        Executor(c.id, 1, c.placement)->StartTutorial();
        StepSeconds(0.5);
        std::vector<std::string> sent;
        for (const auto& r : sdk::AnalyticsJournal::RecordsOf("general")) {
            const auto it = r.params.find("placement");
            if (it == r.params.end()) continue;
            sent.push_back(r.name + " " + std::get<std::string>(it->second));
        }
        EXPECT_EQ(sent, c.sent);
    }
}

TEST_F(TutorialExecutorTest, AFailingPhaseEndsTheRunAndKeepsItsProgress) {
    TutorialExecutor* e = Executor(TutorialId::FusionFlower, 3);
    e->_phases[1].TutorialSetUp.AddListener([] { throw std::runtime_error("broken phase"); });
    e->StartTutorial();
    StepSeconds(1);
    EXPECT_EQ(subStep->Value(), 2) << "the next opening resumes at the failed phase";
    EXPECT_TRUE(e->TutorialIsOnProgress()) << "no second run of it in this scene";
    EXPECT_TRUE(record->Array().empty());
    EXPECT_EQ(announced, (std::vector<std::string>{"start storage"}));
    trace.clear();
    e->ContinueTutorialIfNeeded();
    e->StartTutorial();
    EXPECT_TRUE(trace.empty());
}

// The merge save of the running game, over the executors' progress variables.
std::shared_ptr<MergeGame::MergeGameDataSerializer> SaveOver(
    const std::shared_ptr<IntegerListVariable>& record,
    const std::shared_ptr<SoSystem::IntegerVariable>& mainStep,
    const std::shared_ptr<SoSystem::IntegerVariable>& subStep) {
    using namespace MergeGame;
    Startup::Run();
    auto s = SoSystem::AssetLibrary::Create<MergeGameDataSerializer>(
        MergeGameDataSerializer::kAssetName);
    s->_boardObjects = std::make_shared<Board::BoardObjectPresenceList>();
    s->_flowerContainer =
        engine::GameObject::Create("Inventory")->AddComponent<MaterialFlowerContainer>();
    s->_customer = std::make_shared<UserCustomerProgress>();
    s->_customer->_startSessionTime = std::make_shared<SoSystem::StringVariable>();
    s->_flowerCollection = std::make_shared<FlowerCollection>();
    for (auto* v : {&s->_userGem, &s->_userEnergy, &s->_freeEnergyClaimCount, &s->_userGoal,
                    &s->_dailyEnergyGemPurchaseCount})
        *v = std::make_shared<SoSystem::IntegerVariable>();
    s->_remainTimeToNextGreenHeart = std::make_shared<SoSystem::FloatVariable>();
    s->_tutorialMainStep = mainStep;
    s->_tutorialSubStep = subStep;
    s->_tutorialRecord = record;
    s->_startSessionTime = s->_customer->_startSessionTime;
    s->_endSessionTime = std::make_shared<SoSystem::StringVariable>();
    s->SetUserIdSource([] { return std::string("player"); });
    s->SetClockSource([] { return std::string("1/1/2027 9:00:00 AM"); });
    return s;
}

TEST_F(TutorialExecutorTest, ACompletedTutorialRewritesTheLocalMergeSave) {
    auto save = SaveOver(record, mainStep, subStep);
    save->FreshInitData();
    Progress(4, 7);  // beyond its 3 phases: it completes at once
    TutorialExecutor* e = Executor(TutorialId::FlowerContainer, 3);
    ASSERT_FALSE(MergeGame::FileIO::FileExists(MergeGame::MergeGameDataSerializer::kLocalFile));
    e->ContinueTutorialIfNeeded();
    const auto bytes = MergeGame::FileIO::ReadByte(MergeGame::MergeGameDataSerializer::kLocalFile);
    ASSERT_TRUE(bytes.has_value());
    const auto written = MergeGame::MergeGameDataSerializer::Decode(*bytes);
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(written->tutorialMainStep, 4);
    EXPECT_EQ(written->tutorialSubStep, 0);
    EXPECT_EQ(written->tutorialRecord, (std::vector<int32_t>{4}));
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(announced, (std::vector<std::string>{"start storage", "complete storage"}));
}

}  // namespace
