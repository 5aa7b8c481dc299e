#pragma once
// The Guild page of the bottom bar: the guild screen of the social screens. While it is up the
// chat badge stops counting unread messages.
#include "engine/core/Object.h"
#include "game/screens/home/IItemBottomListener.h"

class GameStateTitleDetail;
namespace engine {
class GameObject;
}

class HomeView_GuildPanel : public IItemBottomListener {
public:
    engine::Ref<GameStateTitleDetail> titleDetail;
    engine::Ref<engine::GameObject> hiddenObject;
    engine::Ref<engine::GameObject> ShownObject;

    void OnWillPresent() override;
    void DidPresent() override;
    void DidDismiss() override;
};
