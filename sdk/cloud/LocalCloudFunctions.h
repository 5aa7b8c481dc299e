#pragma once
// The local callable functions: a registry of handlers standing in for the server's code. A
// handler gets the caller's uid as the signed-in session proves it (empty when nobody is
// signed in) and the call's data.
#include <map>
#include <string>

#include "sdk/cloud/ICloudFunctions.h"

namespace sdk {

class LocalCloudFunctions : public ICloudFunctions {
public:
    using Handler = FunctionHandler;
    static LocalCloudFunctions& Shared();
    // With the local backend's own functions registered.
    LocalCloudFunctions();

    void Register(const std::string& name, Handler handler);
    void Call(const std::string& name, const nlohmann::ordered_json& data,
              std::function<void(FunctionResult)> done) override;

    static FunctionResult Value(nlohmann::ordered_json value);
    static FunctionResult Error(std::string code, std::string message);

private:
    std::map<std::string, Handler> handlers_;
};

}  // namespace sdk
