#include "game/shop/TimeFromEventHelper.h"

#include "engine/core/Engine.h"

namespace MetaLayer::DailyReward {

std::function<engine::DateTime()> TimeFromEventHelper::GetCurrentDateTime;

namespace {
const bool kRegistered = [] {
    engine::Engine::RegisterReset([] { TimeFromEventHelper::GetCurrentDateTime = nullptr; });
    return true;
}();
}  // namespace

engine::DateTime TimeFromEventHelper::Now() {
    if (GetCurrentDateTime) return GetCurrentDateTime();
    return engine::DateTime::Now();
}

}  // namespace MetaLayer::DailyReward
