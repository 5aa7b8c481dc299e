#include "engine/automation/StateProbe.h"

#include "engine/core/PerEngine.h"

namespace engine::automation {
namespace {

struct Installed {
    std::shared_ptr<IStateProvider> provider;
};

std::shared_ptr<IStateProvider>& Default() {
    static std::shared_ptr<IStateProvider> provider;
    return provider;
}

}  // namespace

void StateProbe::SetDefault(std::shared_ptr<IStateProvider> provider) {
    Default() = std::move(provider);
}

void StateProbe::Install(std::shared_ptr<IStateProvider> provider) {
    PerEngine<Installed>().provider = std::move(provider);
}

IStateProvider* StateProbe::Current() {
    if (auto& p = PerEngine<Installed>().provider) return p.get();
    return Default().get();
}

}  // namespace engine::automation
