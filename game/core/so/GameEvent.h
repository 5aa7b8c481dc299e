#pragma once
// A named signal asset: whoever holds it can raise it, and every subscriber is called with the
// raised arguments, in order of subscription, synchronously. The arguments may be missing
// (Raise(std::nullopt)); Raise() gives an empty array. Not one of the live events.
#include <optional>

#include "game/core/so/DataAsset.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/Multicast.h"

namespace SoSystem {

class GameEvent : public DataAsset {
public:
    using Action = Handler<const std::optional<EventArgs>&>;

    void Subcribe(Action action);
    // Removes one subscription of the same handler on the same object, when there is one.
    void Unsubcribe(const Action& action);
    void Raise(const std::optional<EventArgs>& eventParam);
    void Raise();
    int SubscriberCount() const { return _eventAction.Count(); }

private:
    Multicast<const std::optional<EventArgs>&> _eventAction;
};

}  // namespace SoSystem
