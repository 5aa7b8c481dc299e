#pragma once
// The home screen's mailbox button: its dot shows while the inbox holds a mail.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

class MailBoxButton : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> NotificationDot;

    void OnEnable() override;
    void OnMailChange(int number);
    void OnReceiveDonate(const std::string& /*item*/, int /*number*/) {}

private:
    bool _subscribed = false;
};
