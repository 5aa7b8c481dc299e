#pragma once
// The real-time chat service's backend. Its service connection is not part of this program:
// every operation only checks that the service is switched on (it never is) and logs.
#include "game/social/services/IChat.h"

class PhotonChat : public IChat {
public:
    IChatListener* Listener() const override { return _listener; }
    void Listener(IChatListener* listener) override { _listener = listener; }
    bool IsInitialized() override;
    void Connect() override;
    bool IsConnected() override { return false; }
    void Disconnect() override {}
    void ServiceUpdate() override {}
    void Listen(const std::vector<std::string>&, int) override { IsInitialized(); }
    void StopListening(const std::optional<std::vector<std::string>>&) override { IsInitialized(); }
    bool IsListening(const std::string&) override {
        IsInitialized();
        return false;
    }
    void SendPublicMessage(IChatMessage&, double) override { IsInitialized(); }
    void SendPrivateMessage(IChatMessage&) override { IsInitialized(); }
    void UpdatePublicMessage(IChatMessage*) override;
    void ClearHistory(const std::vector<std::string>&) override {}

private:
    IChatListener* _listener = nullptr;
};
