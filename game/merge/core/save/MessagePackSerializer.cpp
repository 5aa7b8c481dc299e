#include "game/merge/core/save/MessagePackSerializer.h"

namespace MergeGame::Save {

namespace {
MessagePackSerializerOptions& Defaults() {
    static MessagePackSerializerOptions options(StandardResolver::Instance());
    return options;
}
}  // namespace

MessagePackSerializerOptions MessagePackSerializer::DefaultOptions() { return Defaults(); }

void MessagePackSerializer::SetDefaultOptions(const MessagePackSerializerOptions& options) {
    Defaults() = options;
}

}  // namespace MergeGame::Save
