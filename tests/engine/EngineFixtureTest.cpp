#include <gtest/gtest.h>

#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/EngineFixture.h"

namespace {

using EngineFixtureTest = testing_support::EngineFixture;

// A test that reached a real server would wait on the network (a name lookup can take seconds
// where there is none) and pass or fail by what the server says.
TEST_F(EngineFixtureTest, ARequestToAnOutsideServerFailsAtOnceWithoutLeavingTheMachine) {
    auto request = engine::WebRequest::Get("https://www.amazon.com/")->Send();
    engine::WebClient::Shared().Poll();
    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), engine::WebRequestResult::ConnectionError);
    EXPECT_EQ(engine::WebClient::Shared().Pending(), 0u);
}

}  // namespace
