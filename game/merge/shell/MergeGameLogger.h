#pragma once
// The merge mode's error log. It writes nothing: merge errors are developer aids only. A
// listener (a test, a developer overlay) may watch them through OnError, which every new
// engine disconnects.
#include <string>

#include "game/core/Hook.h"

namespace MergeGame {

class MergeGameLogger {
public:
    // `context` names the object the error is about (may be null); it is passed on untouched.
    static void LogError(const std::string& content, const void* context = nullptr);
    static Hook<void(const std::string& content, const void* context)>& OnError();
};

}  // namespace MergeGame
