#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "game/merge/shell/MergeGameLogger.h"
#include "game/merge/shell/cloud/FirebaseAuthWrapper.h"
#include "game/merge/shell/cloud/FirebaseInitializer.h"
#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/LocalCloudApp.h"
#include "sdk/cloud/LocalCloudAuth.h"
#include "support/EngineFixture.h"

using MergeGame::Cloud::FirebaseAuthWrapper;
using MergeGame::Cloud::FirebaseInitializer;
using sdk::DependencyStatus;

namespace {

class StartUpTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ListenToTheLogger();
        finished->Subcribe(SoSystem::GameEvent::Action(
            this, "finished", [this](const std::optional<SoSystem::EventArgs>&) { ++finishes; }));
        initialised->Subcribe(SoSystem::GameEvent::Action(
            this, "initialised", [this](const std::optional<SoSystem::EventArgs>&) { ++inits; }));
    }
    // Every new engine disconnects the logger's listener.
    void ListenToTheLogger() {
        MergeGame::MergeGameLogger::OnError().Connect(
            [this](const std::string& line, const void*) { errors.push_back(line); });
    }
    FirebaseAuthWrapper& Auth(bool dependent) {
        auto& auth = *FirebaseAuthWrapper::instance();
        auth.dependentMode = std::make_shared<SoSystem::BoolVariable>();
        auth.dependentMode->SetValue(dependent);
        auth.userId = userId;
        auth.finishAuthen = finished;
        return auth;
    }
    FirebaseInitializer* Initializer(bool dependent) {
        auto* go = engine::GameObject::Create("Cloud");
        auto* init = go->AddComponent<FirebaseInitializer>();
        init->dependentMode = std::make_shared<SoSystem::BoolVariable>();
        init->dependentMode->SetValue(dependent);
        init->onFirebaseInitialized = initialised;
        return init;
    }
    std::shared_ptr<SoSystem::StringVariable> userId = std::make_shared<SoSystem::StringVariable>();
    std::shared_ptr<SoSystem::GameEvent> finished = std::make_shared<SoSystem::GameEvent>();
    std::shared_ptr<SoSystem::GameEvent> initialised = std::make_shared<SoSystem::GameEvent>();
    std::vector<std::string> errors;
    int finishes = 0;
    int inits = 0;
};

TEST_F(StartUpTest, DependentSignInFinishesInsideTheCallBeforeTheBackendStarts) {
    userId->SetValue("host-account");
    Auth(true).SignInAsAnonymous();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(sdk::LocalCloudApp::Shared().HasDefaultApp());
    Step(3);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::SignIn), 0);
    EXPECT_EQ(userId->Value(), "host-account");
}

TEST_F(StartUpTest, StandaloneSignInWaitsForActiveThenNamesThePlayerByTheAccount) {
    userId->SetValue("device-id");
    auto& auth = Auth(false);
    auth.SignInAsAnonymous();
    Step(10);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::SignIn), 0);
    auth.Active();
    Step(4);
    EXPECT_EQ(sdk::CloudControl::Shared().Count(sdk::CloudCall::SignIn), 1);
    EXPECT_EQ(finishes, 1);
    const auto account = sdk::LocalCloudAuth::Shared().CurrentUser();
    ASSERT_TRUE(account.has_value());
    EXPECT_TRUE(account->anonymous);
    EXPECT_EQ(userId->Value(), account->uid);
}

TEST_F(StartUpTest, ARefusedOrLateSignInRaisesNothingUntilItLands) {
    userId->SetValue("before");
    auto& auth = Auth(false);
    auth.Active();
    sdk::CloudControl::Shared().FaultNext(sdk::CloudCall::SignIn, 1);
    auth.SignInAsAnonymous();
    Step(4);
    EXPECT_EQ(finishes, 0);
    EXPECT_EQ(userId->Value(), "before");
    EXPECT_TRUE(Logged("the anonymous sign-in failed"));

    sdk::CloudControl::Shared().SetDelay(sdk::CloudCall::SignIn, 1.0);
    auth.SignInAsAnonymous();
    StepSeconds(0.5);
    EXPECT_EQ(finishes, 0);
    StepSeconds(1.0);
    EXPECT_EQ(finishes, 1);
    EXPECT_NE(userId->Value(), "before");
}

TEST_F(StartUpTest, StandaloneInitialisationChecksThenFixesOnce) {
    struct Case {
        std::deque<DependencyStatus> answers;
        int raised;
        int checks;
        std::string error;
    };
    const Case cases[] = {
        {{DependencyStatus::Available}, 1, 1, ""},
        {{DependencyStatus::UnavailableMissing, DependencyStatus::Available}, 1, 2, ""},
        {{DependencyStatus::UnavailableMissing, DependencyStatus::UnavailableOther,
          DependencyStatus::Available},
         0,
         2,
         "Firebase initialization failed with status UnavailableOther"},
    };
    for (const Case& c : cases) {
        Restart();
        ListenToTheLogger();
        sdk::LocalCloudApp::Shared().Script(c.answers);
        Initializer(false);
        EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), 0);  // not before its first frame
        Step(6);
        EXPECT_EQ(inits, c.raised) << c.checks;
        EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), c.checks);
        if (c.error.empty())
            EXPECT_TRUE(errors.empty());
        else
            EXPECT_EQ(errors, std::vector<std::string>{c.error});
        Step(30);  // nothing is retried
        EXPECT_EQ(sdk::LocalCloudApp::Shared().checkCount(), c.checks);
        errors.clear();
        inits = 0;
    }
}

TEST_F(StartUpTest, DependentInitialisationWaitsForTheHostsBackend) {
    sdk::LocalCloudApp::Shared().SetOutcome(DependencyStatus::Available, 0.5);
    Initializer(true);
    Step(3);
    EXPECT_EQ(inits, 0);
    StepSeconds(1.0);
    EXPECT_EQ(inits, 1);
    EXPECT_TRUE(errors.empty());
}

TEST_F(StartUpTest, ASecondInitialisationRaisesASecondTime) {
    auto* init = Initializer(false);
    init->InitFirebaseApp();
    Step(6);
    EXPECT_EQ(inits, 2);
}

}  // namespace
