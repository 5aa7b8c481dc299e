#include "game/social/screens/MailBoxButton.h"

#include "game/social/screens/SocialMailManager.h"

void MailBoxButton::OnEnable() {
    if (_subscribed) return;
    _subscribed = true;
    // Owned by the button: the subscriptions end when it is destroyed.
    SocialMailManager::OnMailChange().AddListener(this, [this](int n) { OnMailChange(n); });
    SocialMailManager::OnReceiveDonate().AddListener(
        this, [this](const std::string& item, int n) { OnReceiveDonate(item, n); });
}

void MailBoxButton::OnMailChange(int number) {
    if (NotificationDot) NotificationDot->SetActive(number != 0);
}
