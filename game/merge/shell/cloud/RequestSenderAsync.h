#pragma once
// Sends the requests RequestHelper builds and hands back the status and the body. A failed
// exchange is never an error to the caller: an HTTP error status logs "Request [url] got error,
// error code [code]", no connection logs "Request [url] got error, cannot connect to server", a
// body that could not be taken in logs nothing; each answers the status with no body. No
// time-out, no retry. Answers arrive on the main loop; any number may be in flight.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "game/merge/shell/cloud/RequestHelper.h"

namespace MergeGame::Cloud {

struct WebRequestResponse {
    int64_t responseCode = 0;
    std::optional<std::vector<uint8_t>> rawdata;  // none when the request failed
    std::optional<std::string> text;              // none when the request failed
};

// The awaitable answer of one request: routines can await it, or a callback takes it.
class PendingResponse : public engine::AsyncOperation {
public:
    bool IsDone() const override { return done_; }
    // Valid once done.
    const WebRequestResponse& Response() const { return response_; }
    // Runs at once when done already, else when the answer lands (one callback).
    void Then(std::function<void(const WebRequestResponse&)> callback);

    void Complete(WebRequestResponse response);

private:
    bool done_ = false;
    WebRequestResponse response_;
    std::function<void(const WebRequestResponse&)> callback_;
};

using PendingResponsePtr = std::shared_ptr<PendingResponse>;

class RequestSenderAsync {
public:
    static PendingResponsePtr SendGetRequest(const std::string& url, const Token& token = {},
                                             const std::vector<RequestHeader>& headers = {});
    static PendingResponsePtr SendPostRequest(const std::string& url, const Body& body = {},
                                              const Token& token = {},
                                              const std::vector<RequestHeader>& headers = {});
    static PendingResponsePtr SendPutRequest(const std::string& url, const Body& body = {},
                                             const Token& token = {},
                                             const std::vector<RequestHeader>& headers = {});
    static PendingResponsePtr SendRequestAsync(const std::string& url, RequestType type,
                                               const Body& body, const Token& token,
                                               const std::vector<RequestHeader>& headers);
};

}  // namespace MergeGame::Cloud
