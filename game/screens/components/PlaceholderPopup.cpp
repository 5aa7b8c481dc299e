#include "game/screens/components/PlaceholderPopup.h"

#include <map>

#include "engine/core/Find.h"
#include "engine/core/Log.h"
#include "engine/core/PerEngine.h"
#include "game/core/base/NotBuilt.h"
#include "game/core/state/StateManager.h"

namespace {
struct Openings {
    std::map<std::string, int> count;
};
}  // namespace

int PlaceholderPopup::OpenCount(const std::string& name) {
    auto& c = engine::PerEngine<Openings>().count;
    auto it = c.find(name);
    return it == c.end() ? 0 : it->second;
}

void PlaceholderPopup::OnEnter(bool isAnim) {
    GameState::OnEnter(isAnim);
    const std::string& name = gameObject().name();
    ++engine::PerEngine<Openings>().count[name];
    NotBuilt(engine::Log::Concat(name, " - its screen (closing at once)"));
    StartRoutine(CloseWhenOpened());
}

engine::Routine PlaceholderPopup::CloseWhenOpened() {
    auto* sm = engine::FindObjectOfType<StateManager>();
    if (!sm) co_return;
    engine::Ref<StateManager> machine(sm);
    while (machine && machine->IsBusy()) co_await engine::Wait::NextFrame();
    if (!machine) co_return;
    const auto& stack = machine->ShowingPopups();
    if (!stack.empty() && stack.back().get() == this) machine->ExitPopUp();
}
