#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>
#include <vector>

#include "engine/automation/Session.h"
#include "engine/automation/SessionOptions.h"
#include "engine/core/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/web/Network.h"

using namespace engine;
using namespace engine::automation;

namespace {

bool ParseArgs(std::vector<const char*> args, SessionOptions& out, std::string& error) {
    args.insert(args.begin(), "tessera");
    return SessionOptions::Parse(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(SessionOptionsTest, ReadsEveryOptionAndTheOldNames) {
    SessionOptions o;
    std::string error;
    ASSERT_TRUE(ParseArgs(
        {"--headless", "--seed",       "42",    "--clock",    "fixed",  "--script",
         "s.txt",      "--frames",     "90",    "--data-dir", "d",      "--remote-config=r.json",
         "--dump",     "out.json",     "--log", "l.txt",      "--step", "0.02",
         "--unknown",  "--screenshot", "p.png"},
        o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_TRUE(o.fixedClock);
    EXPECT_TRUE(o.clockFile.empty());
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.frames, 90);
    EXPECT_EQ(o.dataDir, "d");
    EXPECT_EQ(o.remoteFile, "r.json");
    EXPECT_EQ(o.dump, "out.json");
    EXPECT_EQ(o.log, "l.txt");
    EXPECT_FLOAT_EQ(o.step, 0.02f);
    EXPECT_EQ(o.screenshot, "p.png");
    EXPECT_TRUE(o.automated());

    ASSERT_TRUE(
        ParseArgs({"--data", "x", "--remote", "y", "--now", "2027-03-04T05:06:07Z"}, o, error));
    EXPECT_EQ(o.dataDir, "x");
    EXPECT_EQ(o.remoteFile, "y");
    ASSERT_TRUE(o.now);
    EXPECT_EQ(*o.now, DateTime(2027, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    EXPECT_TRUE(o.fixedClock);

    ASSERT_TRUE(ParseArgs({"--headless", "--frames", "400", "--clock"}, o, error) == false);
    ASSERT_TRUE(ParseArgs({"--headless", "--frames", "400"}, o, error));
    EXPECT_FALSE(o.automated());  // the plain headless run keeps its old behaviour
    EXPECT_FLOAT_EQ(o.step, 1.0f / 60);
}

TEST(SessionOptionsTest, RejectsMalformedValues) {
    const std::vector<std::vector<const char*>> cases = {
        {"--seed", "-1"},    {"--seed", "x"},        {"--frames", "-5"},
        {"--frames", "ten"}, {"--now", "yesterday"}, {"--step", "0"},
        {"--step", "2"},     {"--script"},           {"--dump="},
    };
    for (const auto& args : cases) {
        SessionOptions o;
        std::string error;
        EXPECT_FALSE(ParseArgs(args, o, error)) << args[0];
        const std::string option = std::string(args[0]).substr(0, std::string(args[0]).find('='));
        EXPECT_NE(error.find(option), std::string::npos) << error;
    }
}

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        scratch =
            std::filesystem::temp_directory_path() / ("tessera-session-" + std::to_string(rd()));
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        Files::Reset();
        DeviceClock::Reset();
        std::filesystem::remove_all(scratch);
    }
    std::filesystem::path scratch;
};

TEST_F(SessionTest, AFixedClockStartsAtNowAndAdvancesWithTheFrames) {
    SessionOptions o;
    o.fixedClock = true;
    o.now = DateTime(2027, 5, 1, 12, 0, 0, DateTimeKind::Utc);
    o.dataDir = scratch.string();
    Session session;
    std::string error;
    ASSERT_TRUE(session.Begin(o, error)) << error;
    {
        Engine engine;
        EXPECT_EQ(DateTime::UtcNow(), *o.now);
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
        const TimeSpan passed = DateTime::UtcNow() - *o.now;
        EXPECT_NEAR(passed.TotalSeconds(), 2.0, 1e-3);
        EXPECT_EQ(DeviceClock::LocalOffsetMinutes(), 0);
    }
    session.End();
    EXPECT_EQ(DeviceClock::LocalOffsetMinutes(), DeviceClock::SystemLocalOffsetMinutes());
    EXPECT_TRUE(std::filesystem::exists(scratch));  // a named folder stays
}

TEST_F(SessionTest, AClockFileIsWrittenOnceAndReplayed) {
    const auto file = scratch / "run.clock";
    SessionOptions o;
    o.fixedClock = true;
    o.clockFile = file.string();
    o.dataDir = scratch.string();
    int64_t first = 0;
    {
        Session session;
        std::string error;
        ASSERT_TRUE(session.Begin(o, error)) << error;
        first = session.startTicks();
        // Without --now the first run starts at the system's time.
        const int64_t system = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
        EXPECT_NEAR(static_cast<double>(DateTime(first, DateTimeKind::Utc).ToUnixSeconds()),
                    static_cast<double>(system), 5);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    {
        Session session;
        std::string error;
        ASSERT_TRUE(session.Begin(o, error)) << error;
        EXPECT_EQ(session.startTicks(), first);
    }
    std::ofstream(file) << "not a time\n";
    Session session;
    std::string error;
    EXPECT_FALSE(session.Begin(o, error));
    EXPECT_NE(error.find("holds no UTC time"), std::string::npos);
}

TEST_F(SessionTest, AnAutomatedRunGetsAFreshFolderAndNoNetworkUntilTheEnd) {
    SessionOptions o;
    o.seed = 7;
    Session session;
    std::string error;
    ASSERT_TRUE(session.Begin(o, error)) << error;
    const auto folder = session.dataFolder();
    EXPECT_TRUE(session.freshFolder());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(Files::DataFolder(), folder);
    EXPECT_TRUE(Network::IsOffline());
    // The seed restarts the shared sequence.
    const uint64_t a = Random::Shared().NextU64();
    Random::Shared().Seed(7);
    EXPECT_EQ(Random::Shared().NextU64(), a);
    session.End();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(Network::IsOffline());
}

TEST_F(SessionTest, TheLogFileKeepsLinesAfterTheGameSwitchesLoggingOff) {
    SessionOptions o;
    o.dataDir = scratch.string();
    o.log = (scratch / "run.log").string();
    {
        Session session;
        std::string error;
        ASSERT_TRUE(session.Begin(o, error)) << error;
        Engine engine;
        Log::Info("Test - before");
        Log::SetEnabled(false);  // as the loader does at start
        engine.Step(1.0f / 60);
        Log::Info("Test - after");
        session.End();
        Log::Info("Test - closed");
    }
    std::ifstream in(scratch / "run.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "I Test - before\nI Test - after\n");
}

}  // namespace
