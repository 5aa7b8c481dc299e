/*
 * Checks how configuration text reads as typed values, then takes the shared local config through
 * its cycle of defaults, server values, fetch and activation. A server value reaches GetValue only
 * after a fetch has succeeded in a later step and Activate has followed it. The tests work on the
 * one instance from Shared(), so they set the values they rely on before fetching.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "sdk/remoteconfig/LocalRemoteConfig.h"
#include "support/EngineFixture.h"

TEST(ConfigValueTest, TypedReads) {
    struct Case {
        const char* text;
        std::optional<bool> b;
        std::optional<int64_t> l;
    };
    // Fractions are cut toward zero: "-3.9" gives -3, where rounding down would give -4. The last
    // number is 2^53 + 1, which a double cannot hold, so a read that went through double would
    // come back one off.
    const Case cases[] = {
        {"true", true, std::nullopt},
        {"1", true, 1},
        {"0", false, 0},
        {"120.7", std::nullopt, 120},
        {"-3.9", std::nullopt, -3},
        {"", std::nullopt, std::nullopt},
        {"abc", std::nullopt, std::nullopt},
        {"9007199254740993", std::nullopt, 9007199254740993LL},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        sdk::ConfigValue v(c.text, sdk::ValueSource::Remote);
        // An empty optional equals only another empty one, so a failed read cannot pass for false
        // or 0.
        EXPECT_EQ(v.TryBoolean(), c.b);
        EXPECT_EQ(v.TryLong(), c.l);
    }
}

class LocalRemoteConfigTest : public testing_support::EngineFixture {};

TEST_F(LocalRemoteConfigTest, FetchActivateAndFailures) {
    auto& rc = sdk::LocalRemoteConfig::Shared();
    rc.SetDefaults({{"A", "1"}}, nullptr);
    rc.SetServerValue("A", "2");
    std::optional<sdk::FetchStatus> got;
    // The outcome is due after 0.3 s, so the 0.4 s stepped below goes past it. A failed fetch
    // brings in nothing, and the Activate after it still leaves the default "1".
    rc.SetFetchOutcome(sdk::FetchStatus::Failure, 0.3);
    rc.Fetch(0, [&](sdk::FetchStatus s) { got = s; });
    EXPECT_FALSE(got);  // never inside the call
    StepSeconds(0.4);
    EXPECT_EQ(got, sdk::FetchStatus::Failure);
    rc.Activate(nullptr);
    EXPECT_EQ(rc.GetValue("A").StringValue(), "1");

    rc.SetFetchOutcome(sdk::FetchStatus::Success, 0);
    rc.Fetch(0, nullptr);
    Step();
    EXPECT_EQ(rc.GetValue("A").StringValue(), "1");  // fetched, not active yet
    rc.Activate(nullptr);
    EXPECT_EQ(rc.GetValue("A").StringValue(), "2");
    EXPECT_EQ(rc.GetValue("A").Source(), sdk::ValueSource::Remote);
    // "B" has neither a default nor a server value.
    EXPECT_EQ(rc.GetValue("B").Source(), sdk::ValueSource::Static);
}

TEST_F(LocalRemoteConfigTest, ServerFileFromTheCommandLine) {
    const auto path = dataFolder / "remote.json";
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the config reads it.
    std::ofstream(path) << R"({"CoinToContinue":250,"EventOffer":"x","Obj":{"a":1}})";
    auto& rc = sdk::LocalRemoteConfig::Shared();
    ASSERT_TRUE(rc.ConfigureFromArgs({"tessera", "--remote-config", path.string()}));
    // Valid JSON, but not an object at the top. The refusal must leave the values loaded from the
    // file in place, as the reads below show.
    EXPECT_FALSE(rc.LoadServerJson("[1,2]"));
    rc.Fetch(0, nullptr);
    Step(2);
    rc.Activate(nullptr);
    EXPECT_EQ(rc.GetValue("CoinToContinue").LongValue(), 250);
    EXPECT_EQ(rc.GetValue("EventOffer").StringValue(), "x");
    EXPECT_EQ(rc.GetValue("Obj").StringValue(), R"({"a":1})");
}

TEST_F(LocalRemoteConfigTest, ADeeplyNestedServerFileIsRefusedAndTheValuesKept) {
    // The outer object is a level too: 511 inner levels make 512 in total and pass, 512 make 513
    // and are refused.
    auto nested = [](const char* open, const char* close, int depth) {
        std::string inner;
        for (int i = 0; i < depth; ++i) inner += open;
        inner += "1";
        for (int i = 0; i < depth; ++i) inner += close;
        return std::string(R"({"CoinToContinue":300,"Deep":)") + inner + "}";
    };
    struct Case {
        std::string name;
        std::string text;
        bool accepted;
    };
    const Case cases[] = {
        {"arrays 100000 deep", nested("[", "]", 100000), false},
        {"objects 100000 deep", nested(R"({"a":)", "}", 100000), false},
        {"just past the limit", nested("[", "]", 512), false},
        {"at the limit", nested("[", "]", 511), true},
        // Brackets inside a text are not nesting.
        {"brackets in a string",
         R"({"CoinToContinue":300,"Deep":")" + std::string(100000, '[') + R"("})", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& rc = sdk::LocalRemoteConfig::Shared();
        // An accepted case leaves 300 behind, so both values are put back before each load.
        rc.SetServerValue("CoinToContinue", "250");
        rc.SetServerValue("Deep", "0");
        EXPECT_EQ(rc.LoadServerJson(c.text), c.accepted);
        rc.Fetch(0, nullptr);
        Step(2);
        rc.Activate(nullptr);
        Step();
        // CoinToContinue stands before the deep part of the text, so 250 here shows that a refused
        // text is dropped whole, not kept up to the point of failure.
        EXPECT_EQ(rc.GetValue("CoinToContinue").LongValue(), c.accepted ? 300 : 250);
        if (!c.accepted) {
            EXPECT_EQ(rc.GetValue("Deep").StringValue(), "0") << "the previous value";
        }
    }
}
