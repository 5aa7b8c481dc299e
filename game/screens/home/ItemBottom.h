#pragma once
// One page of the bottom bar: its content and, when it has one, the page that is told of its
// coming and going. A press on the page's tab moves the bar to it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/screens/home/IItemBottomListener.h"

class BottomController;

class ItemBottom : public engine::Behaviour {
public:
    engine::Ref<BottomController> m_BottomController;
    engine::Ref<engine::RectTransform> m_Content;
    engine::Ref<IItemBottomListener> m_Listener;

    engine::RectTransform* Content() const { return m_Content.get(); }
    IItemBottomListener* Listener() const { return m_Listener.get(); }

    void onClick();
};
