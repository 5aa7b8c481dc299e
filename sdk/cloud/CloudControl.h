#pragma once
// What a test (or a scripted run) asks of the local cloud stand-ins: the backend offline, the
// next calls of a kind failing or cancelled, how long answers take, where the server clock
// stands, and how often each call was made.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace sdk {

enum class CloudCall { Get, Set, Add, Delete, Query, Listen, Function, SignIn, Link, Profile };

enum class CloudFault { Fail, Cancel };

struct CloudError {
    std::string code;  // "unavailable", "internal", "cancelled", ...
    std::string message;
};

class CloudControl {
public:
    static CloudControl& Shared();

    void SetOffline(bool offline) { offline_ = offline; }
    bool offline() const { return offline_; }
    // The next n calls of the kind fail (or are cancelled) with that text.
    void FaultNext(CloudCall kind, int n, CloudFault fault = CloudFault::Fail,
                   std::string message = "injected fault");
    // Seconds of real time before an answer of the kind lands (0: the next frame).
    void SetDelay(CloudCall kind, double seconds) { delays_[kind] = seconds; }
    double Delay(CloudCall kind) const;
    // The server clock: the device's UTC clock moved by an offset.
    void SetServerClockOffset(int64_t seconds) { clockOffset_ = seconds; }
    // Sets the server clock to a Unix time (it then runs on with the device's clock).
    void SetServerClock(int64_t unixSeconds);
    // Unix seconds and nanoseconds on the server.
    void ServerNow(int64_t& seconds, int32_t& nanos) const;

    // On: the document store calls back from a thread of its own, as the platform's client
    // does (see Deferred::Deliver).
    void SetWorkerThreadAnswers(bool on) { workerThreadAnswers_ = on; }
    bool workerThreadAnswers() const { return workerThreadAnswers_; }

    // Counts the call and answers the error it must fail with, if any.
    std::optional<CloudError> Begin(CloudCall kind, const std::string& name = "");
    int Count(CloudCall kind) const;
    // Calls of the kind by name (a function's name, a query's collection).
    int Count(CloudCall kind, const std::string& name) const;

private:
    struct Pending {
        int left = 0;
        CloudFault fault = CloudFault::Fail;
        std::string message;
    };
    bool offline_ = false;
    std::map<CloudCall, Pending> faults_;
    std::map<CloudCall, double> delays_;
    std::map<CloudCall, int> counts_;
    std::map<std::pair<CloudCall, std::string>, int> named_;
    int64_t clockOffset_ = 0;
    bool workerThreadAnswers_ = false;
};

}  // namespace sdk
