#pragma once
// One HTTP request driven by WebClient on the main thread. Build it with a factory, set headers
// and a timeout, then Send(); the client keeps it alive until it completes. Results are read
// once IsDone() is true. Only http and https are spoken, redirects included (an https request
// follows https redirects only); TLS peers are verified. A response body larger than
// kMaxBodyBytes fails the request as a DataProcessingError.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

struct curl_slist;

namespace engine {

enum class WebRequestResult {
    InProgress,
    Success,
    ConnectionError,  // no answer: refused, unresolved, timed out, TLS failure, aborted, offline
    ProtocolError,    // an answer with HTTP status >= 400
    DataProcessingError,  // an answer whose body could not be taken in
};

class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
public:
    using Header = std::pair<std::string, std::string>;
    using Callback = std::function<void(WebRequest&)>;

    // 64 MiB: well above any table, bundle or page the game downloads.
    static constexpr size_t kMaxBodyBytes = 64u << 20;

    static std::shared_ptr<WebRequest> Get(std::string url);
    static std::shared_ptr<WebRequest> Post(std::string url, std::string body,
                                            std::string contentType);
    static std::shared_ptr<WebRequest> Put(std::string url, std::string body,
                                           std::string contentType);
    // A body is sent when one is given (an empty one is sent as no body).
    static std::shared_ptr<WebRequest> Delete(std::string url, std::string body,
                                              std::string contentType);
    static std::shared_ptr<WebRequest> Head(std::string url);

    ~WebRequest() override;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    // Replaces a header of the same name (names compare without case). Refused, with a log
    // line, after Send() or when the name or value could break the header block.
    WebRequest& SetRequestHeader(std::string name, std::string value);
    // Whole-transfer limit in seconds; 0 or less means none. Expiry is a ConnectionError.
    WebRequest& SetTimeout(double seconds);
    // Runs once, inside WebClient::Poll, after the request completes (not after Abort()).
    WebRequest& OnComplete(Callback callback);

    // Hands the request to WebClient::Shared(). While Network is offline it fails at once with
    // a ConnectionError; its callback still runs in the next Poll. A second Send() is ignored.
    std::shared_ptr<WebRequest> Send();
    // Ends an unfinished request now with a ConnectionError; its callback does not run.
    void Abort();

    bool IsDone() const override { return result_ != WebRequestResult::InProgress; }
    WebRequestResult Result() const { return result_; }
    long ResponseCode() const { return responseCode_; }
    // Names compare without case; repeated headers are joined with ", " as HTTP allows.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
    // The headers of the final response (after redirects), in the order received.
    const std::vector<Header>& ResponseHeaders() const { return responseHeaders_; }
    const std::string& Text() const { return body_; }
    std::span<const std::uint8_t> Data() const;
    const std::string& Error() const { return error_; }

    const std::string& Url() const { return url_; }
    const std::string& Method() const { return method_; }

private:
    friend class WebClient;

    WebRequest(std::string method, std::string url);

    // Client side: build the curl handle, take the result of a finished transfer, run the
    // callback.
    void* CreateHandle();
    void FinishTransfer(int curlCode);
    void Finish(WebRequestResult result, std::string error);  // done; frees the curl handle
    void ReleaseHandle();
    void Deliver();

    static size_t OnBody(char* data, size_t size, size_t count, void* self);
    static size_t OnHeaderLine(char* data, size_t size, size_t count, void* self);

    std::string method_;
    std::string url_;
    std::string requestBody_;
    std::vector<Header> requestHeaders_;
    double timeoutSeconds_ = 0;
    Callback callback_;

    bool sent_ = false;
    bool bodyTooLarge_ = false;
    bool delivered_ = false;
    void* handle_ = nullptr;  // the curl easy handle while the transfer runs
    curl_slist* headerList_ = nullptr;
    char errorBuffer_[256] = {};

    WebRequestResult result_ = WebRequestResult::InProgress;
    long responseCode_ = 0;
    std::vector<Header> responseHeaders_;
    std::string body_;
    std::string error_;
};

using WebRequestPtr = std::shared_ptr<WebRequest>;

}  // namespace engine
