// The local analytics stand-ins: asynchronous start, held events, failure and offline modes,
// the journal file, and the attribution service's id and conversion data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "engine/core/Files.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/platform/Device.h"
#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/analytics/LocalAnalyticsBackend.h"
#include "sdk/analytics/LocalAppInstanceId.h"
#include "sdk/analytics/LocalAttribution.h"
#include "sdk/analytics/LocalSocialAnalytics.h"
#include "support/EngineFixture.h"

namespace {

using sdk::AnalyticsJournal;

// Keeps the order of the records, so comparing the names also checks the order of delivery.
std::vector<std::string> Names(const std::vector<sdk::AnalyticsRecord>& records) {
    std::vector<std::string> out;
    for (const auto& r : records) out.push_back(r.name);
    return out;
}

// Parsing runs without exceptions: a line that is not JSON becomes a discarded value and keeps its
// place, so an index here is the line's index in the file. A missing file gives an empty list.
std::vector<nlohmann::json> FileLines() {
    std::vector<nlohmann::json> out;
    std::ifstream in(AnalyticsJournal::FilePath());
    std::string line;
    while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line, nullptr, false));
    return out;
}

class LocalAnalyticsTest : public testing_support::EngineFixture {};

TEST_F(LocalAnalyticsTest, StartAnswersOnALaterFrameAndDeliversHeldEventsInOrder) {
    auto backend = std::make_shared<sdk::LocalAnalyticsBackend>();
    std::vector<bool> answers;
    backend->Initialize([&](bool ok) { answers.push_back(ok); });
    backend->LogEvent("first", {{"n", int64_t{1}}});
    backend->LogEvent("second", {});
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(AnalyticsJournal::Records().empty());
    // Both events are held in the backend and not yet in the journal; sequence numbers are given
    // on delivery, so they become 1 and 2 and "third" gets 3.
    EXPECT_EQ(backend->PendingCount(), 2u);

    Step();
    ASSERT_EQ(answers, std::vector<bool>{true});
    backend->LogEvent("third", {});
    EXPECT_EQ(Names(AnalyticsJournal::Records()),
              (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(AnalyticsJournal::Records()[0].sequence, 1);
    EXPECT_EQ(AnalyticsJournal::Records()[2].sequence, 3);
}

TEST_F(LocalAnalyticsTest, FailedStartReportsFalseAndDropsEvents) {
    auto backend = std::make_shared<sdk::LocalAnalyticsBackend>();
    // Set before Initialize, so that the coming start is the one that fails.
    backend->SetFailStart(true);
    std::vector<bool> answers;
    backend->Initialize([&](bool ok) { answers.push_back(ok); });
    backend->LogEvent("held", {});
    Step();
    ASSERT_EQ(answers, std::vector<bool>{false});
    backend->LogEvent("after", {});
    EXPECT_TRUE(AnalyticsJournal::Records().empty());
    // Neither the event held before the failure nor the one logged after it stays queued, so
    // nothing piles up for a start that will not come.
    EXPECT_EQ(backend->PendingCount(), 0u);
    EXPECT_TRUE(Logged("failed to start"));
}

TEST_F(LocalAnalyticsTest, OfflineHoldsEventsUntilOnlineAgainKeepingOrder) {
    auto backend = std::make_shared<sdk::LocalAnalyticsBackend>();
    // The answer callback is optional; this test waits for the start with Step instead.
    backend->Initialize(nullptr);
    Step();
    backend->LogEvent("a", {});
    backend->SetOffline(true);
    backend->LogEvent("b", {});
    backend->LogEvent("c", {});
    EXPECT_EQ(Names(AnalyticsJournal::Records()), std::vector<std::string>{"a"});
    backend->SetOffline(false);
    // Logged straight after going online, with no frame between. The held "b" and "c" must still
    // be written first, or "d" would overtake them.
    backend->LogEvent("d", {});
    EXPECT_EQ(Names(AnalyticsJournal::Records()), (std::vector<std::string>{"a", "b", "c", "d"}));
}

// Two different backends write to the same file, one before and one after the relaunch, and the
// second must append to it and not replace it.
TEST_F(LocalAnalyticsTest, JournalFileHoldsOneJsonObjectPerEventAcrossARelaunch) {
    auto backend = std::make_shared<sdk::LocalAnalyticsBackend>();
    backend->Initialize(nullptr);
    Step();
    // The explicit int64_t and std::string fix each parameter's stored type without relying on a
    // conversion, so the file must show a number, a text, a bool and a fraction.
    backend->LogEvent(
        "level_start",
        {{"level", int64_t{3}}, {"mode", std::string("main")}, {"ok", true}, {"time", 1.5}});
    Restart();
    auto again = std::make_shared<sdk::LocalAttribution>();
    again->Initialize(nullptr);
    Step();
    again->LogEvent("CompleteLevel_5", {});

    auto lines = FileLines();
    ASSERT_EQ(lines.size(), 2u);
    // Checked first because indexing a discarded value by key would throw.
    ASSERT_FALSE(lines[0].is_discarded());
    EXPECT_EQ(lines[0]["backend"], "general");
    EXPECT_EQ(lines[0]["name"], "level_start");
    EXPECT_EQ(lines[0]["params"],
              nlohmann::json({{"level", 3}, {"mode", "main"}, {"ok", true}, {"time", 1.5}}));
    // The first 20 characters run up to the point after the seconds; the fraction is left out
    // because it depends on how far the stepped frames moved the clock.
    EXPECT_EQ(lines[0]["time"].get<std::string>().substr(0, 20), "2027-01-01T09:00:00.");
    EXPECT_EQ(lines[1]["backend"], "limited");
    EXPECT_EQ(lines[1]["name"], "CompleteLevel_5");
    // The memory copy starts again with the new engine.
    EXPECT_EQ(AnalyticsJournal::Records().size(), 1u);
}

// What the journal held before a launch (a kill may tear its last line), and the sequence the
// launch's first record gets. Before, a record was glued onto a torn line (both lost to a
// reader) and every launch counted from 1 again.
TEST_F(LocalAnalyticsTest, AnAppendEndsATornLineAndCarriesTheSequenceOn) {
    std::string many;  // more than one block of the journal read backwards
    // Each line takes 49 to 52 bytes, so 3000 of them make about 155 KB.
    for (int i = 1; i <= 3000; ++i)
        many +=
            R"({"seq":)" + std::to_string(i) + R"(,"name":"filler_event_with_a_long_name"})" + "\n";
    // The next sequence comes from the last line holding a usable one. In the torn case, 5 is
    // usable and the cut-off 6 is not, so the new record gets 6 and two lines parse. Among the
    // lines that are not records, a text, a negative, a fraction and an array are passed over back
    // to 4, giving 5, yet all five are valid JSON and count towards the six good lines. A stored
    // 9223372036854775806 still gives kMaxSequence; one higher is ignored and the count starts at
    // 1.
    const struct {
        const char* name;
        std::string before;
        int64_t first;     // the new record's sequence
        size_t goodLines;  // lines that parse afterwards, the new one included
    } cases[] = {
        {"no file", "", 1, 1},
        {"whole lines", "{\"seq\":4}\n{\"seq\":5}\n", 6, 3},
        {"a torn last line", "{\"seq\":5}\n{\"seq\":6,\"na", 6, 2},
        {"a whole last line without its break", "{\"seq\":7}", 8, 2},
        {"lines that are not records",
         "{\"seq\":4}\n{\"seq\":\"9\"}\n{\"seq\":-2}\n{\"seq\":1.5}\n[]\n", 5, 6},
        {"a sequence at the end of the range", "{\"seq\":9223372036854775806}\n",
         AnalyticsJournal::kMaxSequence, 2},
        {"a sequence past the range", "{\"seq\":9223372036854775807}\n", 1, 2},
        {"nothing readable", "garbage", 1, 1},
        {"a long journal", many, 3001, 3001},
        {"a long journal ending in a long torn line",
         many + "{\"seq\":3001,\"name\":\"" + std::string(200'000, 'x'), 3001, 3001},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Within a launch the journal goes on from its own count, so each case needs a new launch,
        // with the file put in place before the first Append.
        Restart();
        std::filesystem::remove(AnalyticsJournal::FilePath());
        if (!c.before.empty()) {
            engine::Files::CreateDirectories(AnalyticsJournal::FilePath().parent_path());
            // Binary mode keeps the line breaks as written, and the temporary stream closes at the
            // end of this statement, before Append reads the file.
            std::ofstream(AnalyticsJournal::FilePath(), std::ios::binary) << c.before;
        }
        EXPECT_EQ(AnalyticsJournal::Append("general", "fresh", {}).sequence, c.first);
        const auto lines = FileLines();
        size_t good = 0;
        // Adds 1 for a line that parsed and 0 for one that did not.
        for (const auto& line : lines) good += !line.is_discarded();
        EXPECT_EQ(good, c.goodLines);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back()["name"], "fresh");
        EXPECT_EQ(lines.back()["seq"], c.first);
    }
    // Within a launch and across one the count goes on.
    AnalyticsJournal::Append("general", "second", {});
    Restart();
    EXPECT_EQ(AnalyticsJournal::Append("general", "third", {}).sequence, 3003);
}

TEST_F(LocalAnalyticsTest, AttributionIdIsEmptyBeforeStartThenStableAcrossRelaunch) {
    auto attribution = std::make_shared<sdk::LocalAttribution>();
    // A starting value other than empty tells an answer with an empty id from no answer at all.
    std::string before = "unset";
    attribution->GetAttributionId([&](std::string id) { before = id; });
    Step();
    EXPECT_EQ(before, "");

    attribution->Initialize(nullptr);
    Step();
    std::string first;
    attribution->GetAttributionId([&](std::string id) { first = id; });
    EXPECT_EQ(first, "");  // answers later, not inside the call
    Step();
    // Thirteen characters, a dash and nineteen more make 33, which puts the dash at index 13.
    ASSERT_EQ(first.size(), 13u + 1 + 19);
    EXPECT_EQ(first[13], '-');

    Restart();
    auto again = std::make_shared<sdk::LocalAttribution>();
    again->Initialize(nullptr);
    Step();
    std::string second;
    again->GetAttributionId([&](std::string id) { second = id; });
    Step();
    EXPECT_EQ(second, first);
}

// Each case puts something in the id file's place before a relaunch. Only a short token of the
// right characters is taken over; anything else has to give way to a new id without stopping the
// start.
TEST_F(LocalAnalyticsTest, AnAttributionIdFileThatIsNotAShortTokenIsReplacedByANewId) {
    const auto idFile = dataFolder / sdk::LocalAttribution::kIdFile;
    const auto outside = dataFolder / "outside.txt";
    std::ofstream(outside) << "secret text of another file";
    struct Case {
        const char* name;
        std::function<void()> make;
        bool kept;
    };
    // The 65 digits would pass a check of characters alone, so they test the length limit; the 50
    // MB file is 50 << 20 = 52,428,800 digits. The link and the folder are not plain files at all.
    const Case cases[] = {
        {"a stored id", [&] { std::ofstream(idFile) << "1700000000000-1234567890123456789"; },
         true},
        {"50 MB", [&] { std::ofstream(idFile) << std::string(50 << 20, '1'); }, false},
        {"65 digits", [&] { std::ofstream(idFile) << std::string(65, '1'); }, false},
        {"other characters", [&] { std::ofstream(idFile) << "1700000000000-12\nevent"; }, false},
        {"empty", [&] { std::ofstream(idFile) << ""; }, false},
        {"a link to another file", [&] { std::filesystem::create_symlink(outside, idFile); },
         false},
        {"a folder", [&] { std::filesystem::create_directories(idFile); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all also clears a folder left by the case before, and on a link it removes the
        // link itself, not the file it points to.
        std::filesystem::remove_all(idFile);
        std::filesystem::create_directories(idFile.parent_path());
        c.make();
        Restart();
        auto attribution = std::make_shared<sdk::LocalAttribution>();
        attribution->Initialize(nullptr);
        Step();
        std::string id;
        attribution->GetAttributionId([&](std::string got) { id = got; });
        Step();
        if (c.kept) {
            EXPECT_EQ(id, "1700000000000-1234567890123456789");
            continue;
        }
        ASSERT_EQ(id.size(), 13u + 1 + 19) << "a new id";
        EXPECT_EQ(id.find_first_not_of("0123456789-"), std::string::npos);
        // Read after every replaced case, though only the link could lead a write to this file.
        std::ifstream in(outside);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
                  "secret text of another file")
            << "a linked file is never written through";
    }
}

// The data and the listener are both in place before the start, so only being offline holds the
// delivery back.
TEST_F(LocalAnalyticsTest, ConversionDataReachesTheListenerOnceAfterStartWhenOnline) {
    auto attribution = std::make_shared<sdk::LocalAttribution>();
    int calls = 0;
    std::string campaign;
    attribution->SetConversionDataListener(
        [&](const sdk::ILimitedAnalyticsBackend::ConversionData& d) {
            ++calls;
            campaign = d.at("campaign_id");
        });
    attribution->SetInstallConversionData({{"campaign_id", "c-42"}});
    attribution->SetOffline(true);
    attribution->Initialize(nullptr);
    Step(3);
    EXPECT_EQ(calls, 0);
    attribution->SetOffline(false);
    // Going online only schedules the delivery; the listener runs on the next frame, not inside
    // SetOffline.
    EXPECT_EQ(calls, 0);
    Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(campaign, "c-42");
    attribution->SetOffline(true);
    // Going offline and online again must not deliver the same install data a second time.
    attribution->SetOffline(false);
    Step(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(LocalAnalyticsTest, SocialSpentCreditsStartsItselfAndRecordsValueAndReason) {
    auto social = std::make_shared<sdk::LocalSocialAnalytics>();
    // No Initialize comes first: this call starts the backend and its event is held until the next
    // frame. The whole number 100 is recorded as the double 100.0.
    social->LogSpentCredits(100, "TimeUp");
    EXPECT_TRUE(AnalyticsJournal::Records().empty());
    Step();
    auto records = AnalyticsJournal::RecordsOf("social");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].name, "spent_credits");
    EXPECT_EQ(records[0].params,
              (sdk::AnalyticsParams{{"value", 100.0}, {"reason", std::string("TimeUp")}}));
}

}  // namespace

namespace {

class AppInstanceIdTest : public testing_support::EngineFixture {};

// The id belongs to the installation: the same after a relaunch, a new one once the stored
// settings are gone, and never the device's own identifier.
TEST_F(AppInstanceIdTest, OneIdPerInstallation) {
    // The callback writes to a local of this lambda, so the answer has to come within the two
    // frames stepped here, before the local is gone.
    auto fetch = [this] {
        std::string got;
        sdk::AppInstanceId::Current().GetAppInstanceId(
            [&got](std::string id, bool, std::string) { got = id; });
        Step(2);
        return got;
    };
    const std::string first = fetch();
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_NE(first, engine::Device::UniqueIdentifier().substr(0, 16));
    Restart();
    EXPECT_EQ(fetch(), first);
    engine::PlayerPrefs::DeleteAll();
    // Writes the deletion to disk; without it the relaunch could load the old settings, and the
    // old id with them.
    engine::PlayerPrefs::Save();
    Restart();  // installed again, a day later
    SetNow(engine::DateTime(2027, 1, 2, 9, 0, 0, engine::DateTimeKind::Utc));
    const std::string second = fetch();
    EXPECT_EQ(second.size(), 32u);
    EXPECT_NE(second, first);
}

}  // namespace
