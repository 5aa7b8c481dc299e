#include "game/merge/shell/SynchronizerSteps.h"

#include "game/merge/core/save/FileIO.h"
#include "game/merge/shell/MergeGameLogger.h"

namespace MergeGame::Sync {

void Subscribe(std::span<const Wire> wiring, bool on) {
    for (const auto& [event, action] : wiring) {
        if (!event) continue;
        if (on)
            event->Subcribe(action);
        else
            event->Unsubcribe(action);
    }
}

LocalFile ReadLocalJson(std::string_view path, std::string_view tag, const void* context,
                        size_t maxBytes) {
    LocalFile result;
    const std::string text = FileIO::ReadText(path);
    if (text.empty()) {
        result.missing = true;
        return result;
    }
    const auto fail = [&](const char* reason) {
        MergeGameLogger::LogError(std::string(tag) + " - " + reason, context);
        return result;
    };
    if (text.size() > maxBytes) return fail("the file is too large");
    auto file = engine::ParseUntrusted(text);
    if (file.is_discarded() || !file.is_object()) return fail("the file is not a JSON object");
    result.object = std::move(file);
    return result;
}

}  // namespace MergeGame::Sync
