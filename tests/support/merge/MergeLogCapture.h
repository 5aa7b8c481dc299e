#pragma once
// What the merge log was told during one test (the log itself writes nothing).
#include <string>
#include <vector>

#include "game/merge/shell/MergeGameLogger.h"

struct MergeLogCapture {
    std::vector<std::string> lines;
    MergeLogCapture() {
        MergeGame::MergeGameLogger::OnError().Connect(
            [this](const std::string& content, const void*) { lines.push_back(content); });
    }
    ~MergeLogCapture() { MergeGame::MergeGameLogger::OnError().Connect(nullptr); }
};
