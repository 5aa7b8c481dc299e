/*
 * Checks coroutine-style routines run by the engine's frame loop. Host offers small routines that
 * append to a log before and after each wait, so the order and timing of resumption can be read
 * from that log. A test starts a routine on the host, moves frames or seconds forward with the
 * fixture, and compares the log. Where a routine should be gone, the engine's count of live
 * routines is checked too.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class Host : public Behaviour {
public:
    std::vector<std::string> log;

    // The tag is taken by value so that the coroutine keeps its own copy. A reference to the
    // caller's temporary would dangle once the routine resumed in a later frame.
    Routine Steps(std::string tag) {
        log.push_back(tag + ":0");
        co_await Wait::NextFrame();
        log.push_back(tag + ":1");
        co_await Wait::NextFrame();
        log.push_back(tag + ":2");
    }
    Routine WaitGame(double s) {
        co_await Wait::Seconds(s);
        log.push_back("game");
    }
    Routine WaitReal(double s) {
        co_await Wait::RealSeconds(s);
        log.push_back("real");
    }
    Routine Child() {
        log.push_back("child:start");
        co_await Wait::NextFrame();
        log.push_back("child:end");
    }
    // Waiting on another routine starts it at once and suspends this one until it has ended.
    Routine Parent() {
        log.push_back("parent:start");
        co_await Child();
        log.push_back("parent:after");
    }
    // Waits a frame first so that the exception comes out of the frame loop and not out of the
    // StartRoutine call.
    Routine Throws() {
        co_await Wait::NextFrame();
        throw std::runtime_error("bad routine");
    }
    // Holds a bare pointer, so the caller's flag must outlive the wait.
    Routine UntilFlag(bool* flag) {
        const auto raised = [flag] { return *flag; };
        co_await Wait::Until(raised);
        log.push_back("until");
    }
    // Holds `shared` in its predicate's capture for the length of the wait.
    Routine UntilShared(std::shared_ptr<bool> shared) {
        const auto raised = [shared] { return *shared; };
        co_await Wait::Until(raised);
        // Read after the whole co_await expression has ended, so copies of the predicate made for
        // the wait must already be destroyed by now.
        log.push_back("shared:" + std::to_string(shared.use_count()));
    }
    Routine EndOfFrameThenNext() {
        co_await Wait::EndOfFrame();
        log.push_back("eof:" + std::to_string(Time::frameCount()));
        co_await Wait::EndOfFrame();
        log.push_back("eof:" + std::to_string(Time::frameCount()));
    }
    // Taking the pointer by value keeps the operation alive for as long as the routine waits on
    // it.
    Routine Await(AsyncOperationPtr op) {
        co_await op;
        log.push_back("op done");
    }
    // Has no end of its own, so if it disappears from the engine's count, something stopped it.
    Routine Forever() {
        for (;;) {
            co_await Wait::NextFrame();
            log.push_back("tick");
        }
    }
};

// An operation that finishes when the test says so. The flag is merely read, with no notification,
// so a waiting routine has to ask IsDone() again.
class ManualOp : public AsyncOperation {
public:
    bool done = false;
    bool IsDone() const override { return done; }
};

class RoutineTest : public testing_support::EngineFixture {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineFixture::SetUp();
        host = GameObject::Create("host")->AddComponent<Host>();
    }
};

TEST_F(RoutineTest, FirstStepRunsInsideStartThenOneStepPerFrame) {
    host->StartRoutine(host->Steps("a"));
    EXPECT_EQ(host->log, (std::vector<std::string>{"a:0"}));
    Step();
    EXPECT_EQ(host->log.back(), "a:1");
    Step();
    EXPECT_EQ(host->log.back(), "a:2");
    EXPECT_EQ(engine().routines().Count(), 0u);
}

// One second at time scale 0 covers the real wait of 0.5 and adds nothing to the game wait. After
// the scale returns to 1, 0.6 seconds are enough to finish that one.
TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroRealTimeGoesOn) {
    Time::SetTimeScale(0);
    host->StartRoutine(host->WaitGame(0.5));
    host->StartRoutine(host->WaitReal(0.5));
    StepSeconds(1.0);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    StepSeconds(0.6);
    EXPECT_EQ(host->log, (std::vector<std::string>{"real", "game"}));
}

// Frames of 0.1 put game time at 0.1, 0.2 and 0.3 after the start. The wait of 0.25 is therefore
// still open after two frames and ends on the third.
TEST_F(RoutineTest, GameWaitEndsOnTheFirstFrameAtOrPastItsTime) {
    frameTime = 0.1f;
    host->StartRoutine(host->WaitGame(0.25));
    Step(2);
    EXPECT_TRUE(host->log.empty());
    Step();
    EXPECT_EQ(host->log.size(), 1u);
}

TEST_F(RoutineTest, NestedRoutineRunsAtOnceAndParentContinuesWhenItEnds) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent:start", "child:start"}));
    // One frame covers both the child's end and the parent's next line; the parent does not lose a
    // frame when the child returns.
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent:start", "child:start", "child:end",
                                                   "parent:after"}));
}

TEST_F(RoutineTest, RoutinesStopWithDisableDestroyAndStopCalls) {
    struct Case {
        const char* name;
        std::function<void(Host*, RoutineHandle)> stop;
    };
    const std::vector<Case> cases = {
        {"disable", [](Host* h, RoutineHandle) { h->SetEnabled(false); }},
        {"deactivate", [](Host* h, RoutineHandle) { h->gameObject().SetActive(false); }},
        {"destroy", [](Host* h, RoutineHandle) { GameObject::Destroy(&h->gameObject()); }},
        {"stop one", [](Host* h, RoutineHandle r) { h->StopRoutine(r); }},
        {"stop all", [](Host* h, RoutineHandle) { h->StopAllRoutines(); }},
    };
    // Each case gets its own object, because some of them leave it disabled or destroyed. The
    // routine is first seen running, so that a later count of zero means it was stopped and not
    // that it failed to start.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Host* h = GameObject::Create(c.name)->AddComponent<Host>();
        RoutineHandle r = h->StartRoutine(h->Forever());
        Step();
        ASSERT_TRUE(h->IsRoutineRunning(r));
        c.stop(h, r);
        Step(3);
        // Asks the engine and not h, which may no longer point to a live object after the destroy
        // case.
        EXPECT_EQ(engine().routines().Count(), 0u);
    }
    // A stale handle is harmless.
    host->StopRoutine(RoutineHandle{12345});
}

// A refused start returns a handle that tests false and logs the object's name.
TEST_F(RoutineTest, CannotStartOnInactiveObject) {
    host->gameObject().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Forever()));
    EXPECT_TRUE(Logged("cannot start on host"));
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutine) {
    host->StartRoutine(host->Throws());
    host->StartRoutine(host->Forever());
    // The first frame ends the throwing routine. The other ticks in both frames, which gives two
    // log entries and one routine left.
    Step(2);
    EXPECT_TRUE(Logged("on host ended by an exception: bad routine"));
    EXPECT_EQ(engine().routines().Count(), 1u);
    EXPECT_EQ(host->log.size(), 2u);
}

TEST_F(RoutineTest, UntilWhileAndAsyncOperations) {
    bool flag = false;
    auto op = std::make_shared<ManualOp>();
    host->StartRoutine(host->UntilFlag(&flag));
    host->StartRoutine(host->Await(op));
    // Several frames pass with both conditions unmet, so neither wait may end merely because a
    // frame went by.
    Step(3);
    EXPECT_TRUE(host->log.empty());
    flag = true;
    op->done = true;
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"until", "op done"}));
}

// A predicate that owns what it reads keeps it alive while it waits and lets go of it exactly
// once afterwards (a lambda temporary in the co_await would drop it twice).
TEST_F(RoutineTest, PredicateCapturesAreReleasedExactlyOnce) {
    auto flag = std::make_shared<bool>(false);
    host->StartRoutine(host->UntilShared(flag));
    Step(2);
    EXPECT_GT(flag.use_count(), 1);
    *flag = true;
    Step();
    // Ours, the routine's parameter, the predicate's capture.
    EXPECT_EQ(host->log, (std::vector<std::string>{"shared:3"}));
    // By now the routine has run to its end and its frame must be freed, which drops the parameter
    // and the capture and leaves the test's own reference.
    Step();
    EXPECT_EQ(flag.use_count(), 1);
}

TEST_F(RoutineTest, EndOfFrameResumesSameFrameThenNextFrames) {
    // Moves the frame counter to 1 before the start, so the first end of frame the routine meets
    // is that of frame 2. Its second wait begins at that same point and must hold until the end of
    // frame 3 instead of finishing at once.
    Step();
    host->StartRoutine(host->EndOfFrameThenNext());
    Step();
    Step();
    EXPECT_EQ(host->log, (std::vector<std::string>{"eof:2", "eof:3"}));
}

// The waits start 0.1 seconds apart on one object of 0.2 seconds, so they are due at about 0.2 and
// 0.3. At 0.25 one is done and at 0.35 both are. The due time must therefore be kept per routine:
// stored in the shared object, the second start would overwrite the first.
TEST_F(RoutineTest, SharedWaitObjectServesManyRoutines) {
    struct Waiter : Behaviour {
        int done = 0;
        // Takes a pointer, so the wait object has to outlive each routine that uses it; here it is
        // a local of the test.
        Routine Use(const WaitForSeconds* w) {
            co_await *w;
            ++done;
        }
    };
    auto* w = GameObject::Create("w")->AddComponent<Waiter>();
    WaitForSeconds shared(0.2);
    w->StartRoutine(w->Use(&shared));
    StepSeconds(0.1);
    w->StartRoutine(w->Use(&shared));
    StepSeconds(0.15);
    EXPECT_EQ(w->done, 1);
    StepSeconds(0.1);
    EXPECT_EQ(w->done, 2);
}

}  // namespace
