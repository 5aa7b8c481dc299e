#pragma once
// The cloud backend's callable functions: by name, with a data value, answering a value or an
// error {code, message}. The backend learns the caller from the signed-in session, never from
// the data. Answers arrive later, on the main loop (see Deferred).
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace sdk {

struct FunctionResult {
    bool ok = false;
    std::string code;  // on failure: "not-found", "unauthenticated", "internal", "cancelled", ...
    std::string message;
    nlohmann::ordered_json value;
};

// A function's server code: the caller's uid as the session proves it (empty when nobody is
// signed in) and the call's data.
using FunctionHandler =
    std::function<FunctionResult(const std::string& callerUid, const nlohmann::ordered_json&)>;

class ICloudFunctions {
public:
    virtual ~ICloudFunctions() = default;
    virtual void Call(const std::string& name, const nlohmann::ordered_json& data,
                      std::function<void(FunctionResult)> done) = 0;

    static ICloudFunctions& Current();
    static void Install(std::shared_ptr<ICloudFunctions> functions);
};

}  // namespace sdk
