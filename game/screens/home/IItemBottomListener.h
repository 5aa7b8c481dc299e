#pragma once
// A page behind a tab of the home screen's bottom bar. The bar tells it when it starts to come
// in (WillPresent) or to go (WillDismiss); after the slide's delay it is told that it is up
// (DidPresent) or it is switched off and told that it has gone (DidDismiss). A page that comes
// back within its dismiss delay stays on and is never told that it went.
#include "engine/core/Component.h"

class IItemBottomListener : public engine::Behaviour {
public:
    bool IsPresenting() const { return _isPresenting; }

    virtual void WillPresent(float afterDuration);
    virtual void OnWillPresent() {}
    virtual void DidPresent() {}
    virtual void DidDismiss() {}
    virtual void OnWillDismiss() {}
    void WillDismiss(float afterDuration);

private:
    bool _isPresenting = false;
};
