#include "game/core/base/NotBuilt.h"

#include <set>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"

namespace {
struct Said {
    std::set<std::string, std::less<>> texts;
};
}  // namespace

void NotBuilt(std::string_view what) {
    Said& said = engine::PerEngine<Said>();
    if (said.texts.find(what) != said.texts.end()) return;
    said.texts.emplace(what);
    engine::Log::Info(what, " not built yet");
}
