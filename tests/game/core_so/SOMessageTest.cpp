#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "game/core/so/AssetLibrary.h"
#include "game/core/so/MultipleSOMessagesListener.h"
#include "game/core/so/ResponseDataConverter.h"
#include "game/core/so/SOMessage.h"
#include "game/core/so/SOMessageBroadcaster.h"
#include "game/core/so/SOMessageListener.h"
#include "support/EngineFixture.h"

namespace {

class SOMessageTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        close = SoSystem::AssetLibrary::Create<SOMessage>("ClosePanel");
        open = SoSystem::AssetLibrary::Create<SOMessage>("OpenPanel");
    }
    // A panel: a broadcaster at its root and a listener on a child.
    SOMessageBroadcaster* Panel(const std::string& name, int* heard) {
        auto* root = engine::GameObject::Create(name);
        auto* b = root->AddComponent<SOMessageBroadcaster>();
        auto* child = engine::GameObject::Create("Button", &root->transform());
        auto* l = child->AddComponent<SOMessageListener>();
        l->_listenedMessages = {close};
        l->_onReceivedMessage.AddListener([heard] { ++*heard; });
        return b;
    }
    std::shared_ptr<SOMessage> close, open;
};

TEST_F(SOMessageTest, AMessageReachesOnlyTheListenersOfItsBroadcaster) {
    int left = 0, right = 0;
    auto* leftPanel = Panel("LeftPanel", &left);
    auto* rightPanel = Panel("RightPanel", &right);
    Step();  // listeners register before their first frame

    leftPanel->BroadcastSOMessage(close);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 0);
    rightPanel->BroadcastSOMessage(close);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(right, 1);

    leftPanel->BroadcastSOMessage(open);
    EXPECT_TRUE(Logged("message OpenPanel does not register any action on this broadcaster"));
    leftPanel->BroadcastSOMessage(nullptr);  // nothing at all
    EXPECT_EQ(left, 1);
    ASSERT_EQ(leftPanel->listeners().size(), 1u);
    EXPECT_EQ(leftPanel->listeners()[0].responseAction, "MessageHandler");
    EXPECT_EQ(leftPanel->listeners()[0].interestMessage, close);
}

TEST_F(SOMessageTest, AListenerWithoutBroadcasterWarnsOncePerMessageAndNeverResponds) {
    auto* go = engine::GameObject::Create("Orphan");
    auto* l = go->AddComponent<SOMessageListener>();
    l->_listenedMessages = {close, open};
    l->_onReceivedMessage.AddListener([] { ADD_FAILURE() << "an orphan listener responded"; });
    Step();
    int warnings = 0;
    for (const auto& line : LogLines())
        if (line.find("You are listening a message that will never be sent from any broadcaster") !=
            std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 2);

    // An explicit target broadcaster elsewhere in the scene is used instead of the search.
    auto* far = engine::GameObject::Create("Far")->AddComponent<SOMessageBroadcaster>();
    auto* targeted = engine::GameObject::Create("Targeted")->AddComponent<SOMessageListener>();
    int heard = 0;
    targeted->_targetBroadcaster = far;
    targeted->_listenedMessages = {close};
    targeted->_onReceivedMessage.AddListener([&] { ++heard; });
    Step();
    far->BroadcastSOMessage(close);
    EXPECT_EQ(heard, 1);
}

TEST_F(SOMessageTest, ActionsAlwaysGetAnArray) {
    auto* go = engine::GameObject::Create("Root");
    auto* b = go->AddComponent<SOMessageBroadcaster>();
    std::vector<SoSystem::EventArgs> got;
    close->Listen(SOMessage::SOMessageAction(
                      this, "args", [&](const SoSystem::EventArgs& a) { got.push_back(a); }),
                  b, nullptr);

    b->BroadcastSOMessage(close);
    b->BroadcastSOMessage(close, SoSystem::EventArgs{});
    b->BroadcastSOMessage(close, SoSystem::EventArgs{std::any(std::string("x")), std::any(2)});
    b->BroadcastAndIncludeMessage(close);

    ASSERT_EQ(got.size(), 4u);
    EXPECT_TRUE(got[0].empty());
    EXPECT_TRUE(got[1].empty());
    EXPECT_EQ(got[2].size(), 2u);
    ASSERT_EQ(got[3].size(), 1u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<SOMessage>>(got[3][0]), close);
}

TEST_F(SOMessageTest, DisabledListenersAreSkippedSilentlyAndHearAgainWhenEnabled) {
    auto* root = engine::GameObject::Create("Root");
    auto* b = root->AddComponent<SOMessageBroadcaster>();
    b->_logWhenBroadcastMessage = true;
    int a = 0, c = 0;
    auto* la =
        engine::GameObject::Create("A", &root->transform())->AddComponent<SOMessageListener>();
    la->_listenedMessages = {close};
    la->_onReceivedMessage.AddListener([&] { ++a; });
    auto* lc =
        engine::GameObject::Create("C", &root->transform())->AddComponent<SOMessageListener>();
    lc->_listenedMessages = {close};
    lc->_onReceivedMessage.AddListener([&] { ++c; });
    Step();

    la->SetEnabled(false);
    ClearLog();
    b->BroadcastSOMessage(close);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"Message [ClosePanel] has been sent to [C]"}));

    la->SetEnabled(true);
    b->BroadcastSOMessage(close);
    EXPECT_EQ(a, 1);

    // An inactive object with an enabled listener still hears: only the component's flag counts.
    la->gameObject().SetActive(false);
    b->BroadcastSOMessage(close);
    EXPECT_EQ(a, 2);

    EXPECT_EQ(c, 3);
    engine::GameObject::Destroy(&lc->gameObject());
    Step();
    b->BroadcastSOMessage(close);
    EXPECT_EQ(c, 3) << "a destroyed listener is skipped";
}

TEST_F(SOMessageTest, RegistrationsAreUniquePerOperationAndMadeDuringASendAreReached) {
    auto* root = engine::GameObject::Create("Root");
    auto* b = root->AddComponent<SOMessageBroadcaster>();
    auto* l =
        engine::GameObject::Create("L", &root->transform())->AddComponent<SOMessageListener>();
    l->_listenedMessages = {close, close};  // twice: registered once
    int heard = 0;
    l->_onReceivedMessage.AddListener([&] { ++heard; });
    Step();
    b->BroadcastSOMessage(close);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(b->listeners().size(), 1u);

    int late = 0;
    SOMessage::SOMessageAction lateAction(this, "late",
                                          [&](const SoSystem::EventArgs&) { ++late; });
    SOMessage::SOMessageAction adder(
        this, "adder", [&](const SoSystem::EventArgs&) { close->Listen(lateAction, l, b); });
    close->Listen(adder, l, b);
    b->BroadcastSOMessage(close);
    EXPECT_EQ(late, 1) << "added during the walk, reached in the same walk";
}

TEST_F(SOMessageTest, EachPairOfAMultipleListenerResponds) {
    auto* root = engine::GameObject::Create("Root");
    auto* b = root->AddComponent<SOMessageBroadcaster>();
    auto* m = engine::GameObject::Create("M", &root->transform())
                  ->AddComponent<MultipleSOMessagesListener>();
    std::vector<std::string> calls;
    m->_messageAndActionPairs.resize(2);
    m->_messageAndActionPairs[0].messages = {close, open};
    m->_messageAndActionPairs[0].action.AddListener([&] { calls.push_back("first"); });
    m->_messageAndActionPairs[1].messages = {close};
    m->_messageAndActionPairs[1].action.AddListener([&] { calls.push_back("second"); });
    Step();

    b->BroadcastSOMessage(close);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    calls.clear();
    b->BroadcastSOMessage(open);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    m->SetEnabled(false);
    calls.clear();
    b->BroadcastSOMessage(close);
    EXPECT_TRUE(calls.empty());
}

struct Reply {
    std::string status;
    int count = -1;
    double score = 0;
    std::vector<std::string> tags;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Reply, status, count, score, tags)

std::vector<uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(SOMessageTest, ConvertJsonFillsFieldsByName) {
    auto r = ResponseDataConverter::ConvertJson<Reply>(
        Bytes(R"({"status":"ok","score":2.5,"tags":["a","é"],"extra":1})"));
    EXPECT_EQ(r.status, "ok");
    EXPECT_EQ(r.count, -1) << "absent field keeps its default";
    EXPECT_DOUBLE_EQ(r.score, 2.5);
    EXPECT_EQ(r.tags, (std::vector<std::string>{"a", "é"}));

    struct Bad {
        std::string text;
        std::string log;
    };
    for (const auto& bad : {Bad{"<html>", "response is not JSON"},
                            Bad{R"({"count":"many"})", "response does not fit"}}) {
        auto d = ResponseDataConverter::ConvertJson<Reply>(Bytes(bad.text));
        EXPECT_EQ(d.count, -1) << bad.text;
        EXPECT_TRUE(Logged(bad.log)) << bad.text;
    }
}

}  // namespace
