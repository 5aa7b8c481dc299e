#include "game/social/screens/ISocialServicesData.h"

#include "engine/core/Object.h"
#include "engine/core/PerEngine.h"

namespace {
struct State {
    ISocialServicesConstant* host = nullptr;
    engine::Ref<engine::Behaviour> owner;
};
State& S() { return engine::PerEngine<State>(); }
}  // namespace

ISocialServicesConstant* ISocialServicesData::Delegate() { return S().owner ? S().host : nullptr; }

void ISocialServicesData::SetDelegate(ISocialServicesConstant* host, engine::Behaviour* owner) {
    S().host = host;
    S().owner = owner;
}
