/*
 * Moves requests through two lists: active_ holds the transfers curl is working on, finished_ the
 * results whose callbacks have yet to run. Start fills the first, or the second when a transfer
 * cannot begin; Poll advances curl, shifts completed requests across and then delivers them. Both
 * lists hold shared pointers, so a caller may drop its own after sending.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <chrono>

#include "engine/core/Log.h"

namespace engine {

WebClient& WebClient::Shared() {
    static WebClient client;
    return client;
}

WebClient::WebClient() = default;

void* WebClient::Multi() {
    if (started_) return multi_;
    // Set before the attempt, so a failed creation is not tried again: later calls return null and
    // Start fails their requests.
    started_ = true;
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
    if (!multi_) Log::Error("WebClient - curl multi handle could not be created");
    return multi_;
}

WebClient::~WebClient() {
    for (auto& [handle, request] : active_) {
        // libcurl wants each easy handle taken out of the multi before it is cleaned up, and the
        // multi cleaned up last.
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(handle));
        request->ReleaseHandle();
    }
    active_.clear();
    finished_.clear();
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void WebClient::Start(std::shared_ptr<WebRequest> request) {
    void* handle = Multi() ? request->CreateHandle() : nullptr;
    if (!handle) {
        request->Finish(WebRequestResult::ConnectionError, "Could not start the transfer");
        // Queued rather than delivered here, so the callback never runs inside Send.
        Complete(std::move(request));
        return;
    }
    const CURLMcode added =
        curl_multi_add_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(handle));
    if (added != CURLM_OK) {
        request->Finish(WebRequestResult::ConnectionError, curl_multi_strerror(added));
        Complete(std::move(request));
        return;
    }
    active_.emplace(handle, std::move(request));
}

void WebClient::Complete(std::shared_ptr<WebRequest> request) {
    finished_.push_back(std::move(request));
}

void WebClient::Remove(WebRequest& request) {
    if (!request.handle_) return;
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(request.handle_));
    active_.erase(request.handle_);
}

void WebClient::Poll() {
    // A callback that calls Poll returns here at once; Reset clears the flag on every way out,
    // exceptions included.
    if (polling_ || (active_.empty() && finished_.empty())) return;
    polling_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{polling_};

    if (!active_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE) continue;
            // The message dies with its handle's removal: take what it says first.
            CURL* handle = message->easy_handle;
            const CURLcode code = message->data.result;
            auto found = active_.find(handle);
            curl_multi_remove_handle(multi, handle);
            if (found == active_.end()) continue;
            auto request = std::move(found->second);
            active_.erase(found);
            // Reads the status from the easy handle and then frees it, so it must follow the
            // removal from the multi.
            request->FinishTransfer(code);
            finished_.push_back(std::move(request));
        }
    }

    // Callbacks may send or abort requests; those land in the fresh list, for the next Poll.
    auto ready = std::move(finished_);
    // A moved-from vector has no promised contents; clearing makes it surely empty.
    finished_.clear();
    for (auto& request : ready) request->Deliver();
}

bool WebClient::PollUntilDone(const WebRequest& request, double timeoutSeconds) {
    if (polling_) {
        Log::Error("WebClient - PollUntilDone called from a completion callback");
        return request.IsDone();
    }
    using Clock = std::chrono::steady_clock;
    const auto deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(
                           std::chrono::duration<double>(std::max(0.0, timeoutSeconds)));
    for (;;) {
        Poll();
        // Both are needed: a request is done at Finish, but its callback runs only in Deliver.
        if (request.IsDone() && request.delivered_) return true;
        if (!request.sent_) return false;  // nothing will ever finish it
        const auto now = Clock::now();
        if (now >= deadline) return false;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now);
        // With 1200 ms left it waits at most 50; a remainder under 1 ms is raised to 1, so the
        // loop does not spin.
        const int waitMs = static_cast<int>(std::clamp<long long>(left.count(), 1, 50));
        curl_multi_poll(static_cast<CURLM*>(multi_), nullptr, 0, waitMs, nullptr);
    }
}

void WebClient::AbortAll() {
    // Copies: Abort() takes each request out of active_.
    std::vector<std::shared_ptr<WebRequest>> running;
    running.reserve(active_.size());
    for (auto& entry : active_) running.push_back(entry.second);
    for (auto& request : running) request->Abort();
    for (auto& request : finished_) {
        // Abort would return at once for these, as they are already done, so the callback is
        // dropped by hand.
        request->callback_ = nullptr;
        request->delivered_ = true;
    }
    finished_.clear();
}

}  // namespace engine
