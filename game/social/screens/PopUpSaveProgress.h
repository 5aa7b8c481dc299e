#pragma once
// The save-progress popup: asks the player to sign in with Facebook so that the progress is
// kept in the cloud. While it is active its Facebook button listens to the sign-in and link
// results and closes the popup on a successful one.
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

class PopUpSaveProgress : public engine::Behaviour {
public:
    // The popup's panel under parent (inactive).
    static PopUpSaveProgress* Create(engine::Transform& parent);

    void OnEnable() override { SubscribeLoginButton(); }
    void OnDisable() override { UnsubscribeLoginButton(); }

    void SubscribeLoginButton();
    void UnsubscribeLoginButton();
    bool IsLoginButtonSubscribed() const { return subscription_ != 0; }
    // Shows the popup; animated, its panel grows from 0.8 to full size.
    void OnEnter(bool animate);
    void OnExit();
    void OnClickFacebook();

    engine::Ref<engine::Transform> panel;

private:
    int subscription_ = 0;
    int linkSubscription_ = 0;
};
