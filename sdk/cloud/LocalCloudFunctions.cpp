/*
 * Runs callable functions in process: the constructor fills a map from names to handlers, and Call
 * answers from it through Deferred. The fault and the caller's uid are taken when Call is made,
 * while the handler is looked up and run on delivery. A sign-out in between therefore does not
 * change who the handler sees, but a handler registered in between is found.
 */
#include "sdk/cloud/LocalCloudFunctions.h"

#include <exception>

#include "sdk/cloud/CloudControl.h"
#include "sdk/cloud/Deferred.h"
#include "sdk/cloud/ICloudAuth.h"
#include "sdk/cloud/LocalBackend.h"
#include "sdk/cloud/MergeFlowersFunction.h"
#include "sdk/cloud/ServiceSlot.h"

namespace sdk {
using Slot = ServiceSlot<ICloudFunctions, LocalCloudFunctions>;

LocalCloudFunctions& LocalCloudFunctions::Shared() { return Slot::Shared(); }

LocalCloudFunctions::LocalCloudFunctions() {
    // The elements of an initializer list are const, so functions is a copy, and the handlers can
    // be moved out of that copy.
    for (auto functions :
         {backend::AccountFunctions(), backend::LeaderboardFunctions(), backend::TeamFunctions()})
        for (auto& [name, handler] : functions) Register(name, std::move(handler));
    auto [name, handler] = backend::MergeFlowersFunction();
    Register(name, std::move(handler));
}

void LocalCloudFunctions::Register(const std::string& name, Handler handler) {
    // A second registration under the same name replaces the first, so a handler registered later
    // can stand in for a backend function.
    handlers_[name] = std::move(handler);
}

FunctionResult LocalCloudFunctions::Value(nlohmann::ordered_json value) {
    FunctionResult r;
    r.ok = true;
    r.value = std::move(value);
    return r;
}

FunctionResult LocalCloudFunctions::Error(std::string code, std::string message) {
    FunctionResult r;
    r.code = std::move(code);
    r.message = std::move(message);
    return r;
}

void LocalCloudFunctions::Call(const std::string& name, const nlohmann::ordered_json& data,
                               std::function<void(FunctionResult)> done) {
    auto fault = CloudControl::Shared().Begin(CloudCall::Function, name);
    // The caller is whoever is signed in when the call leaves, as the session token says.
    const auto user = ICloudAuth::Current().CurrentUser();
    const std::string caller = user ? user->uid : std::string();
    Deferred::Post(CloudControl::Shared().Delay(CloudCall::Function),
                   [this, name, data, caller, fault, done = std::move(done)] {
                       FunctionResult r;
                       // A fault outranks the lookup: no handler runs, and even an unregistered
                       // name answers with the fault's code.
                       if (fault) {
                           r = Error(fault->code, fault->message);
                       } else if (auto it = handlers_.find(name); it == handlers_.end()) {
                           r = Error("not-found", "NOT FOUND");
                       } else {
                           // Handlers read fields with data.value, which throws when a key holds
                           // another type, such as a number where a text is expected. The catch
                           // turns that into an "internal" answer, so done is still called. An
                           // exception thrown by done itself is outside this try.
                           try {
                               r = it->second(caller, data);
                           } catch (const std::exception& e) {
                               r = Error("internal", e.what());
                           }
                       }
                       if (done) done(std::move(r));
                   });
}

}  // namespace sdk
