#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "support/EngineFixture.h"

namespace engine {
namespace {

class ApplicationTest : public testing_support::EngineFixture {};

// The pace a game asks for holds until it asks again or the app starts anew; a negative
// request is no pace, like none at all.
TEST_F(ApplicationTest, TheTargetFrameRateHoldsUntilTheNextEngine) {
    EXPECT_EQ(Application::TargetFrameRate(), 0);
    Application::SetTargetFrameRate(60);
    EXPECT_EQ(Application::TargetFrameRate(), 60);
    Application::SetTargetFrameRate(-1);
    EXPECT_EQ(Application::TargetFrameRate(), 0);
    Application::SetTargetFrameRate(30);
    Restart();
    EXPECT_EQ(Application::TargetFrameRate(), 0);
}

}  // namespace
}  // namespace engine
