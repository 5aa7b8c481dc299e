#include "game/merge/shell/Startup.h"

#include <memory>

#include "game/merge/core/save/MergeSaveFormatters.h"
#include "game/merge/core/save/MessagePackSerializer.h"

namespace MergeGame {

namespace {
bool ran = false;  // main thread only
}  // namespace

void Startup::Run() {
    if (ran) return;
    ran = true;
    using namespace Save;
    const auto resolver = std::make_shared<const CompositeResolver>(
        std::vector<std::shared_ptr<const IFormatterResolver>>{GeneratedResolver::Instance(),
                                                               StandardResolver::Instance()});
    MessagePackSerializer::SetDefaultOptions(
        MessagePackSerializerOptions(resolver, MessagePackCompression::Lz4Block));
}

bool Startup::HasRun() { return ran; }

}  // namespace MergeGame
