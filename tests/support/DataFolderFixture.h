#pragma once
// For tests of the file layer that need no engine: a fresh temporary data folder per test, the
// error lines logged meanwhile, and no injected file fault left for the next test.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace testing_support {

class DataFolderFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tessera-data-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        engine::Files::SetDataFolder(root_);
        engine::Log::SetEnabled(true);
        engine::Log::SetSink([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors_.push_back(line);
        });
    }
    void TearDown() override {
        engine::Files::ClearFaults();
        engine::Log::SetSink({});
        engine::Log::SetEnabled(false);
        engine::Files::Reset();
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }

    std::filesystem::path root_;
    std::vector<std::string> errors_;
};

}  // namespace testing_support
