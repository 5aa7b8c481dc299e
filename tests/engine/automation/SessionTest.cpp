/*
 * Checks the command line options of an automated run and the Session that puts them into effect.
 * SessionOptions::Parse fills a plain options object, while the Session tests fill one by hand and
 * pass it to Begin. Begin sets up state shared by the whole process, such as the clock, data
 * folder, random seed, canned web answers and log file, and End takes it back. Where a test needs
 * an Engine, it is made after Begin, so that it starts under the session's settings.
 */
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
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"

using namespace engine;
using namespace engine::automation;

namespace {

// The list is taken by value because the program's name is put in front of it, as argv[0] would
// be. Unlike a real argv it has no null pointer after the last entry, so Parse must go by the
// count. The message receives the help text as well as errors.
SessionOptions::Parsed ParseArgs(std::vector<const char*> args, SessionOptions& out,
                                 std::string& message) {
    args.insert(args.begin(), "tessera");
    return SessionOptions::Parse(static_cast<int>(args.size()), args.data(), out, message);
}

TEST(SessionOptionsTest, ReadsEveryOptionAndTheOldNames) {
    SessionOptions o;
    std::string error;
    // Mixes both ways to write a value: as the next argument and, for --remote-config, after an
    // equals sign.
    ASSERT_EQ(ParseArgs({"--headless",   "--seed",   "42",
                         "--clock",      "fixed",    "--script",
                         "s.txt",        "--frames", "90",
                         "--data-dir",   "d",        "--remote-config=r.json",
                         "--dump",       "out.json", "--log",
                         "l.txt",        "--step",   "0.02",
                         "--screenshot", "p.png",    "--record",
                         "rec.txt"},
                        o, error),
              SessionOptions::Parsed::Run)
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
    EXPECT_EQ(o.record, "rec.txt");
    EXPECT_TRUE(o.automated());

    // Uses the other names for the data folder and the remote file, which fill the same fields as
    // --data-dir and --remote-config. A --clock value other than "fixed" is taken as a file name,
    // and the clock is still fixed.
    ASSERT_EQ(ParseArgs({"--data", "x", "--remote", "y", "--now", "2027-03-04T05:06:07Z", "--clock",
                         "run.clock"},
                        o, error),
              SessionOptions::Parsed::Run);
    EXPECT_EQ(o.dataDir, "x");
    EXPECT_EQ(o.remoteFile, "y");
    ASSERT_TRUE(o.now);
    EXPECT_EQ(*o.now, DateTime(2027, 3, 4, 5, 6, 7, DateTimeKind::Utc));
    EXPECT_TRUE(o.fixedClock);
    EXPECT_EQ(o.clockFile, "run.clock");

    // Parses into the same object again. The earlier parses left a fixed clock and gave a step of
    // 0.02, so the defaults found below show that Parse does not keep old values.
    ASSERT_EQ(ParseArgs({"--headless", "--frames", "400"}, o, error), SessionOptions::Parsed::Run);
    EXPECT_FALSE(o.automated());  // the plain headless run keeps its old behaviour
    EXPECT_FALSE(o.fixedClock);
    EXPECT_FLOAT_EQ(o.step, 1.0f / 60);
}

TEST(SessionOptionsTest, EveryAutomatedOptionFixesTheClock) {
    // One option at a time, so that a case cannot pass because of another option. Just one of them
    // names the clock; for the rest the fixed clock has to follow from the option itself.
    const std::vector<std::vector<const char*>> cases = {{"--seed", "1"},
                                                         {"--script", "s.txt"},
                                                         {"--dump", "d.json"},
                                                         {"--record", "r.txt"},
                                                         {"--now", "2027-01-01T00:00:00Z"},
                                                         {"--clock", "fixed"},
                                                         {"--web", "answers.json"}};
    for (const auto& args : cases) {
        SCOPED_TRACE(args[0]);
        SessionOptions o;
        std::string error;
        ASSERT_EQ(ParseArgs(args, o, error), SessionOptions::Parsed::Run) << error;
        EXPECT_TRUE(o.automated());
        EXPECT_TRUE(o.fixedClock);
    }
}

TEST(SessionOptionsTest, SeedsCoverTheWholeUnsigned64BitRange) {
    const struct {
        const char* text;
        uint64_t seed;
    } cases[] = {{"0", 0},
                 {"9223372036854775807", 9223372036854775807ull},
                 {"9223372036854775808", 9223372036854775808ull},
                 {"18446744073709551615", 18446744073709551615ull}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        SessionOptions o;
        std::string error;
        ASSERT_EQ(ParseArgs({"--seed", c.text}, o, error), SessionOptions::Parsed::Run) << error;
        EXPECT_EQ(o.seed, c.seed);
    }
}

TEST(SessionOptionsTest, RefusesMalformedValuesNamingTheOption) {
    const struct {
        // Cases that end in an option's name check a missing value; "--dump=" and an empty
        // "--data" check that an empty value counts as missing too. "--frame" shows that a
        // shortened name is not matched to --frames, and the repeated --seed that a second value
        // is refused, not taken over the first.
        std::vector<const char*> args;
        const char* named;  // in the message
    } cases[] = {
        {{"--seed", "-1"}, "--seed"},
        {{"--seed", "18446744073709551616"}, "--seed"},  // one past the largest
        {{"--seed", "0x10"}, "--seed"},
        {{"--seed", "x"}, "--seed"},
        {{"--frames", "-5"}, "--frames"},
        {{"--frames", "ten"}, "--frames"},
        {{"--now", "yesterday"}, "--now"},
        {{"--step", "0"}, "--step"},
        {{"--step", "1e-300"}, "--step"},  // would be a zero frame time
        {{"--step", "0.00009"}, "--step"},
        {{"--step", "2"}, "--step"},
        {{"--step", "nan"}, "--step"},
        {{"--script"}, "--script"},
        {{"--dump="}, "--dump"},
        {{"--data", ""}, "--data"},
        // A valued option never takes the next option as its value.
        {{"--clock", "--data-dir", "d"}, "--clock needs a value"},
        {{"--headless", "--seed", "--frames", "3"}, "--seed needs a value"},
        {{"--frame", "10"}, "unknown option \"--frame\""},
        {{"--headless", "stray"}, "unexpected argument \"stray\""},
        {{"--seed", "1", "--seed", "2"}, "--seed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args[0]);
        SessionOptions o;
        std::string error;
        EXPECT_EQ(ParseArgs(c.args, o, error), SessionOptions::Parsed::Refused);
        EXPECT_NE(error.find(c.named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
    }
}

TEST(SessionOptionsTest, HelpListsEveryOption) {
    SessionOptions o;
    std::string text;
    // Help wins even after a valid option, and the result is neither Run nor Refused, so a caller
    // must handle it separately.
    ASSERT_EQ(ParseArgs({"--frames", "3", "--help"}, o, text), SessionOptions::Parsed::Help);
    for (const char* option :
         {"--headless", "--frames", "--screenshot", "--data", "--data-dir", "--remote",
          "--remote-config", "--seed", "--clock", "--now", "--step", "--script", "--dump", "--log",
          "--record", "--web", "--help"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
}

// Does not use the engine fixture, because Session::Begin has to come before the Engine is made.
// It gives the tests a folder of their own for files and data.
class SessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        scratch =
            std::filesystem::temp_directory_path() / ("tessera-session-" + std::to_string(rd()));
        std::filesystem::create_directories(scratch);
    }
    void TearDown() override {
        // Begin changes the data folder and the device clock for the whole process. TearDown runs
        // even when an ASSERT has left the test before End, so the next test starts from the
        // normal state.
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
        // 120 steps of 1/60 s make 2 s of game time, however long the loop really takes. The step
        // is a float, so the sum is compared with a tolerance of a millisecond.
        for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);
        const TimeSpan passed = DateTime::UtcNow() - *o.now;
        EXPECT_NEAR(passed.TotalSeconds(), 2.0, 1e-3);
        // Local time equals UTC while the clock is fixed, so results do not depend on the
        // machine's time zone. End brings the system's offset back.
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
    // Kept outside the blocks so that the second session can be compared with the first after that
    // one is gone.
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
        // Five seconds of room, as the system clock is read again after Begin and both sides are
        // cut to whole seconds.
        EXPECT_NEAR(static_cast<double>(DateTime(first, DateTimeKind::Utc).ToUnixSeconds()),
                    static_cast<double>(system), 5);
    }
    ASSERT_TRUE(std::filesystem::exists(file));
    {
        Session session;
        std::string error;
        ASSERT_TRUE(session.Begin(o, error)) << error;
        // Compared in ticks and not in seconds, so the file has to give back the start exactly.
        EXPECT_EQ(session.startTicks(), first);
    }
    // Opening the stream empties the file, so the good time is gone. Begin then has to refuse the
    // text; it may not fall back on the system's time or write a new one.
    std::ofstream(file) << "not a time\n";
    Session session;
    std::string error;
    EXPECT_FALSE(session.Begin(o, error));
    EXPECT_NE(error.find("holds no UTC time"), std::string::npos);
}

TEST_F(SessionTest, AnAutomatedRunGetsAFreshFolderAndNoNetworkUntilTheEnd) {
    SessionOptions o;
    // A seed alone, with no data folder named, is enough to get the fresh folder and the cut
    // network checked below.
    o.seed = 7;
    Session session;
    std::string error;
    ASSERT_TRUE(session.Begin(o, error)) << error;
    // A copy, because the path is needed after End to see that the folder has been removed.
    const auto folder = session.dataFolder();
    EXPECT_TRUE(session.freshFolder());
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(Files::DataFolder(), folder);
    EXPECT_TRUE(Network::IsOffline());
    // The seed restarts the shared sequence.
    const uint64_t a = Random::Shared().NextU64();
    // Seeding by hand with the same 7 and drawing once must repeat the number drawn after Begin.
    // That holds if Begin used the seed and nothing drew from the shared sequence before the test
    // did.
    Random::Shared().Seed(7);
    EXPECT_EQ(Random::Shared().NextU64(), a);
    session.End();
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_FALSE(Network::IsOffline());
}

// A run against a file of answers: listed addresses answer as written, in the next poll; any
// other fails as offline would, and no request leaves the machine (an unlisted local port that
// would answer is never asked).
TEST_F(SessionTest, AWebAnswersFileStandsForTheOutsideWorld) {
    const auto file = scratch / "web.json";
    // Adjacent string literals are joined, so the date is one unbroken text in the file. The first
    // answer leaves out the status and is expected to give 200; the second gives a status alone.
    std::ofstream(file) << R"({"https://time.example/": {"headers": {"date": "Tue, 05 Jan 2027 )"
                           R"(09:00:00 GMT"}, "body": "ok"},
                           "https://gone.example/": {"status": 404}})";
    SessionOptions o;
    o.dataDir = scratch.string();
    o.webFile = file.string();
    Session session;
    std::string error;
    ASSERT_TRUE(session.Begin(o, error)) << error;
    // The game must believe it is online, or it might not send the requests that the file is there
    // to answer.
    EXPECT_FALSE(Network::IsOffline());
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    struct Case {
        const char* url;
        WebRequestResult result;
        long status;
        const char* body;
    };
    // The third address begins like a listed one but fails, so the whole address must match. A
    // failed connection has the code 0, while the 404 is an answer that arrived and counts as a
    // protocol error.
    for (const Case& c :
         {Case{"https://time.example/", WebRequestResult::Success, 200, "ok"},
          Case{"https://gone.example/", WebRequestResult::ProtocolError, 404, ""},
          Case{"https://time.example/other", WebRequestResult::ConnectionError, 0, ""},
          Case{"http://127.0.0.1:1/", WebRequestResult::ConnectionError, 0, ""}}) {
        SCOPED_TRACE(c.url);
        bool called = false;
        auto request = WebRequest::Get(c.url);
        // Set before Send, so the callback is in place whenever the answer comes. It holds a local
        // by reference, which is fine because the poll below completes the request within the same
        // pass.
        request->OnComplete([&](WebRequest&) { called = true; });
        request->Send();
        EXPECT_FALSE(called);  // answers come on a later poll, as a real server's would
        WebClient::Shared().Poll();
        EXPECT_TRUE(called);
        EXPECT_EQ(request->Result(), c.result);
        EXPECT_EQ(request->ResponseCode(), c.status);
        EXPECT_EQ(request->Text(), c.body);
    }
    // Asks for the same address a second time: an answer is not used up by being given. The file
    // spells the header "date" and the lookup "Date", so case must not matter.
    auto dated = WebRequest::Get("https://time.example/");
    dated->Send();
    WebClient::Shared().Poll();
    EXPECT_EQ(dated->GetResponseHeader("Date").value_or(""), "Tue, 05 Jan 2027 09:00:00 GMT");
    session.End();
    EXPECT_FALSE(Network::HasCannedAnswers());
}

TEST_F(SessionTest, AMalformedWebAnswersFileIsRefusedAsBadInput) {
    const struct {
        const char* text;
        const char* why;
    } cases[] = {
        {"[1]", "is not a JSON object"},
        {R"({"https://a/": 5})", "not an object"},
        {R"({"https://a/": {"status": 99}})", "100 to 599"},
        {R"({"https://a/": {"headers": {"date": 1}}})", "not text"},
        {R"({"https://a/": {"body": {}}})", "not text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto file = scratch / "web.json";
        // The same file is written again for the next case, and trunc removes the previous text so
        // that a shorter one leaves no rest behind.
        std::ofstream(file, std::ios::trunc) << c.text;
        SessionOptions o;
        o.dataDir = scratch.string();
        o.webFile = file.string();
        Session session;
        std::string error;
        EXPECT_FALSE(session.Begin(o, error));
        // Tells the caller that the input is at fault and not the machine. No answers may stay
        // installed after a refusal, since these sessions do not go on to End.
        EXPECT_TRUE(session.badInput());
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_FALSE(Network::HasCannedAnswers());
    }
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
        // A frame runs between the two log lines, so the file has to go on taking lines across a
        // Step as well.
        engine.Step(1.0f / 60);
        Log::Info("Test - after");
        session.End();
        // Comes after End, so it must not reach the file.
        Log::Info("Test - closed");
    }
    std::ifstream in(scratch / "run.log");
    std::stringstream text;
    text << in.rdbuf();
    // The whole text is compared, so another line from the session or the engine would fail the
    // test. The "I " in front marks lines written with Log::Info.
    EXPECT_EQ(text.str(), "I Test - before\nI Test - after\n");
}

}  // namespace
