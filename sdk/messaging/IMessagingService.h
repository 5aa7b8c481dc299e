#pragma once
// Push messaging: a registration token, incoming messages, and the runtime notification
// permission that newer systems (Android 13 and later) ask for. Answers arrive later through the
// callbacks (see Deferred).
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace sdk {

class IMessagingService {
public:
    using TokenHandler = std::function<void(const std::string& token)>;
    using MessageHandler = std::function<void(const std::map<std::string, std::string>& data)>;

    virtual ~IMessagingService() = default;
    // Starts the service; the token arrives through onToken, messages through onMessage.
    virtual void Initialize(TokenHandler onToken, MessageHandler onMessage) = 0;
    // Whether the system needs the user's permission before notifications show.
    virtual bool NeedsRuntimePermission() const = 0;
    virtual void RequestNotificationPermission(std::function<void(bool granted)> done) = 0;

    static IMessagingService& Current();
    static void Install(std::shared_ptr<IMessagingService> service);
};

}  // namespace sdk
