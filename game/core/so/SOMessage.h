#pragma once
// A message: an asset that only serves as an identity (its name appears in logs). It is sent by
// an SOMessageBroadcaster to the listeners registered with that broadcaster, and to no others,
// so one message can be used in several parts of a scene without one part hearing the other.
// Messages are shared assets and always live in a shared_ptr (AssetLibrary makes them so).
#include <memory>

#include "engine/core/Component.h"
#include "game/core/so/DataAsset.h"
#include "game/core/so/EventArgs.h"
#include "game/core/so/Handler.h"

class SOMessageBroadcaster;

class SOMessage : public SoSystem::DataAsset, public std::enable_shared_from_this<SOMessage> {
public:
    using SOMessageAction = SoSystem::Handler<const SoSystem::EventArgs&>;

    // Registers action for this message with targetBroadcaster, or when that is empty with the
    // nearest broadcaster on listeningObject's own object or its ancestors. With none, a warning
    // and no registration.
    void Listen(SOMessageAction action, engine::Component* listeningObject,
                SOMessageBroadcaster* targetBroadcaster);
};
