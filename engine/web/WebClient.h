#pragma once
// Drives every sent WebRequest on one curl multi handle, from the main thread. Poll() never
// blocks: it moves the transfers along, completes the finished ones and runs their callbacks.
// The frame loop calls Shared().Poll() once per frame; with nothing in flight it costs a check.
#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/web/WebRequest.h"

namespace engine {

class WebClient {
public:
    static WebClient& Shared();

    ~WebClient();
    WebClient(const WebClient&) = delete;
    WebClient& operator=(const WebClient&) = delete;

    void Poll();
    // For tests and tools: polls (waiting on the sockets in between) until the request is done
    // and its callback has run, or the timeout passes. True when it finished in time.
    bool PollUntilDone(const WebRequest& request, double timeoutSeconds);
    // Ends every unfinished request as Abort() does, and drops callbacks not yet run, so that
    // nothing from one test reaches the next.
    void AbortAll();
    // Requests sent and not yet delivered.
    std::size_t Pending() const { return active_.size() + finished_.size(); }

private:
    friend class WebRequest;

    WebClient();
    void Start(std::shared_ptr<WebRequest> request);
    void Complete(std::shared_ptr<WebRequest> request);  // callback runs in the next Poll
    void Remove(WebRequest& request);
    // The multi handle, made (and curl started) with the first request: a run that never goes
    // on the network never loads curl. Null when curl could not make it.
    void* Multi();

    void* multi_ = nullptr;
    bool started_ = false;
    std::unordered_map<void*, std::shared_ptr<WebRequest>> active_;  // by easy handle
    std::vector<std::shared_ptr<WebRequest>> finished_;
    bool polling_ = false;
};

}  // namespace engine
