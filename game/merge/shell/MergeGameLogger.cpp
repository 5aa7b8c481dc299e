#include "game/merge/shell/MergeGameLogger.h"

#include "engine/core/PerEngine.h"

namespace MergeGame {

namespace {
struct LoggerState {
    Hook<void(const std::string&, const void*)> onError;
};
}  // namespace

void MergeGameLogger::Log(const std::string&, const void*) {}
void MergeGameLogger::LogWarning(const std::string&, const void*) {}

void MergeGameLogger::LogError(const std::string& content, const void* context) {
    OnError()(content, context);
}

Hook<void(const std::string&, const void*)>& MergeGameLogger::OnError() {
    return engine::PerEngine<LoggerState>().onError;
}

}  // namespace MergeGame
