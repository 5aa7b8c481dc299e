#pragma once
// A live event that does nothing but carry an identity (the weekly challenge's unless told
// otherwise), so a test can own an event store, grant rewards in its name or list it on the hub.
#include <optional>
#include <string>

#include "game/events/framework/GameEvent.h"

namespace testing_support {

class PlainGameEvent : public QVXGameEvent::GameEvent {
public:
    const GameEventInfo* info = GameEventConstant::WEEKLY_CHALLENGE;
    const GameEventInfo& GameEventType() const override { return *info; }
    void FetchConfig() override {}
    void SetData(const std::string&) override {}
    std::optional<std::string> GetData() override { return std::nullopt; }
    bool IsEnableInHomeUI() override { return false; }
    bool CheckAutoShow(int32_t) override { return false; }
};

}  // namespace testing_support
