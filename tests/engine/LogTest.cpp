#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace {

// A run that asked for a log file keeps logging although the program switches it off.
TEST(LogTest, KeptOnIgnoresSwitchingOffUntilReleased) {
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine::Log::KeepEnabled(true);
    engine::Log::SetEnabled(false);
    engine::Log::Info("A - ", 1);
    engine::Log::KeepEnabled(false);
    engine::Log::SetEnabled(false);
    engine::Log::Info("B - ", 2);
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"A - 1"}));
    EXPECT_FALSE(engine::Log::Enabled());
}

}  // namespace

namespace {

// A store's report of damaged data reaches the sink while developer logging is off.
TEST(LogTest, AReportIsWrittenWhileLoggingIsOff) {
    std::vector<std::string> lines;
    engine::Log::SetSink(
        [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    engine::Log::SetEnabled(false);
    engine::Log::Error("dropped - ", 1);
    engine::Log::Report("SettingsStore - ", "moved aside");
    engine::Log::SetSink(nullptr);
    EXPECT_EQ(lines, (std::vector<std::string>{"SettingsStore - moved aside"}));
}

}  // namespace
