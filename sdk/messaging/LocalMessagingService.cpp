/*
 * Stores the handlers and the prepared answers, and turns each request into a deferred callback
 * after the delay set beforehand.
 */
#include "sdk/messaging/LocalMessagingService.h"

#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<IMessagingService, LocalMessagingService>;

LocalMessagingService& LocalMessagingService::Shared() { return Slot::Shared(); }

void LocalMessagingService::Initialize(TokenHandler onToken, MessageHandler onMessage) {
    onToken_ = std::move(onToken);
    onMessage_ = std::move(onMessage);
    initialized_ = true;
    // The handlers are stored before this exit, so messages still arrive while failing.
    if (failing_) return;
    const std::string token = token_;
    Deferred::Post(tokenDelay_, [this, token] {
        if (onToken_) onToken_(token);
    });
}

void LocalMessagingService::RequestNotificationPermission(std::function<void(bool granted)> done) {
    ++permissionRequests_;
    // The answer is fixed at the request; a later SetPermissionAnswer affects later requests only.
    // granted_ changes just before the callback.
    const bool granted = answerGranted_;
    Deferred::Post(permissionDelay_, [this, granted, done = std::move(done)] {
        granted_ = granted;
        if (done) done(granted);
    });
}

void LocalMessagingService::SetPermissionAnswer(bool granted, double delaySeconds) {
    answerGranted_ = granted;
    permissionDelay_ = delaySeconds;
}

void LocalMessagingService::SetToken(std::string token, double delaySeconds) {
    token_ = std::move(token);
    tokenDelay_ = delaySeconds;
}

void LocalMessagingService::Send(std::map<std::string, std::string> data) {
    // onMessage_ is read at delivery, so a handler installed after Send still gets the message.
    Deferred::Post(0, [this, data = std::move(data)] {
        if (onMessage_) onMessage_(data);
    });
}

}  // namespace sdk
