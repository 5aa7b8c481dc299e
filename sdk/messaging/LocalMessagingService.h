#pragma once
// The local messaging service: a chosen token (none while failing), messages sent by tests, and
// a chosen answer to the permission request. State lives for one engine.
#include "sdk/messaging/IMessagingService.h"

namespace sdk {

class LocalMessagingService : public IMessagingService {
public:
    static LocalMessagingService& Shared();

    void Initialize(TokenHandler onToken, MessageHandler onMessage) override;
    bool NeedsRuntimePermission() const override { return needsPermission_; }
    void RequestNotificationPermission(std::function<void(bool granted)> done) override;

    void SetNeedsRuntimePermission(bool needs) { needsPermission_ = needs; }
    void SetPermissionAnswer(bool granted, double delaySeconds);
    void SetToken(std::string token, double delaySeconds);
    // While failing, no token is delivered.
    void SetFailing(bool failing) { failing_ = failing; }
    // Delivers a message to the registered handler (later, like the service).
    void Send(std::map<std::string, std::string> data);

    bool initialized() const { return initialized_; }
    int permissionRequests() const { return permissionRequests_; }
    bool permissionGranted() const { return granted_; }

private:
    TokenHandler onToken_;
    MessageHandler onMessage_;
    std::string token_ = "local-messaging-token";
    double tokenDelay_ = 0, permissionDelay_ = 0;
    bool needsPermission_ = false;
    bool answerGranted_ = true;
    bool granted_ = false;
    bool failing_ = false;
    bool initialized_ = false;
    int permissionRequests_ = 0;
};

}  // namespace sdk
