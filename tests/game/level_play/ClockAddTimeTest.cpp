#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/level/play/tiles/ClockController.h"
#include "support/EngineFixture.h"

namespace {

class ClockAddTimeTest : public testing_support::EngineFixture {
protected:
    ClockController* clock = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        clock = engine::GameObject::Create("Clock")->AddComponent<ClockController>();
        clock->Init(100, 420);
        Step();
    }
};

// Each Mini Clock taken adds its full 30 s, however soon after the last one it comes; the rise
// shows on the way.
TEST_F(ClockAddTimeTest, TimeAddedDuringARiseGoesOnTopOfIt) {
    struct Case {
        const char* what;
        std::vector<double> gaps;  // seconds before each further 30 s
        float expected;
    };
    const std::vector<Case> cases{
        {"one clock", {}, 130},
        {"a second one 0.4 s into the first one's rise", {0.4}, 160},
        {"three in quick succession", {0.1, 0.1}, 190},
        {"a second one after the first rise ended", {1.5}, 160},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clock->Init(100, 420);
        clock->AddTime(30);
        for (double gap : c.gaps) {
            StepSeconds(gap);
            EXPECT_GT(clock->RemainTime(), 100) << "the first rise is under way";
            clock->AddTime(30);
        }
        StepSeconds(1.5);
        EXPECT_FLOAT_EQ(clock->RemainTime(), c.expected);
    }
}

}  // namespace
