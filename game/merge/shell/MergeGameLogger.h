#pragma once
// The merge mode's log. It writes nothing: merge messages are developer aids only. A listener
// (a test, a developer overlay) may watch the errors through OnError, which every new engine
// disconnects; plain and warning lines are dropped.
#include <string>

#include "game/core/base/Hook.h"

namespace MergeGame {

class MergeGameLogger {
public:
    // `context` names the object the message is about (may be null); it is passed on untouched.
    static void Log(const std::string& content, const void* context = nullptr);
    static void LogWarning(const std::string& content, const void* context = nullptr);
    static void LogError(const std::string& content, const void* context = nullptr);
    static Hook<void(const std::string& content, const void* context)>& OnError();
};

}  // namespace MergeGame
