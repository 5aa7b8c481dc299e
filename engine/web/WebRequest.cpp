/*
 * Carries one HTTP request from its construction to its callback. Send settles it on the spot when
 * the network is offline or canned, and otherwise hands it to WebClient, which asks for a curl
 * handle, reports the end of the transfer and later delivers the result. While a transfer runs,
 * curl's callbacks gather headers and body straight into the object. Every outcome passes through
 * Finish, which stores the result and frees the curl handle.
 */
#include "engine/web/WebRequest.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <new>

#include "engine/core/Log.h"
#include "engine/web/Network.h"
#include "engine/web/WebClient.h"

namespace engine {

namespace {

// A long because curl_easy_setopt reads numeric options as long from its variable arguments. An
// eleventh redirect ends the transfer as a ConnectionError.
constexpr long kMaxRedirects = 10;

// ASCII only and independent of the locale; other bytes pass unchanged.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    // The end also loses CR and LF, since curl hands over header lines with their line ending.
    while (!s.empty() &&
           (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n')) {
        s.remove_suffix(1);
    }
    return s;
}

// A field name is an HTTP token; anything else could split or fold the header block.
bool IsValidHeaderName(std::string_view name) {
    if (name.empty()) return false;
    for (unsigned char c : name) {
        // Refuses controls, space, DEL and every byte beyond ASCII; the list below adds the
        // separators.
        if (c <= 0x20 || c >= 0x7f) return false;
        if (std::string_view("\"(),/:;<=>?@[\\]{}").find(static_cast<char>(c)) !=
            std::string_view::npos) {
            return false;
        }
    }
    return true;
}

bool IsValidHeaderValue(std::string_view value) {
    // The explicit length 3 keeps the zero byte in the set. A line break would start another
    // header, and a zero byte would cut the line short in curl_slist_append, which takes a C
    // string.
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

// The scheme compares without case, as in every address.
bool IsHttps(std::string_view url) {
    return url.size() > 8 && EqualsNoCase(url.substr(0, 8), "https://");
}

std::string TooLarge() {
    return "response body larger than " + std::to_string(WebRequest::kMaxBodyBytes) + " bytes";
}

WebRequestResult Classify(CURLcode code) {
    // Failures in taking in the body are processing errors; all the rest, timeouts, TLS failures
    // and too many redirects among them, count as connection errors.
    switch (code) {
        case CURLE_WRITE_ERROR:
        case CURLE_BAD_CONTENT_ENCODING:
        case CURLE_FILESIZE_EXCEEDED:
        case CURLE_OUT_OF_MEMORY: return WebRequestResult::DataProcessingError;
        default: return WebRequestResult::ConnectionError;
    }
}

}  // namespace

WebRequest::WebRequest(std::string method, std::string url)
    : method_(std::move(method)), url_(std::move(url)) {}

WebRequest::~WebRequest() { ReleaseHandle(); }

std::shared_ptr<WebRequest> WebRequest::Get(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("GET", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Head(std::string url) {
    return std::shared_ptr<WebRequest>(new WebRequest("HEAD", std::move(url)));
}

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, std::string body,
                                             std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("POST", std::move(url)));
    request->requestBody_ = std::move(body);
    // With an empty contentType no header is set here, and curl sends its own default for posted
    // data, application/x-www-form-urlencoded.
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Put(std::string url, std::string body,
                                            std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("PUT", std::move(url)));
    request->requestBody_ = std::move(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

std::shared_ptr<WebRequest> WebRequest::Delete(std::string url, std::string body,
                                               std::string contentType) {
    std::shared_ptr<WebRequest> request(new WebRequest("DELETE", std::move(url)));
    request->requestBody_ = std::move(body);
    if (!contentType.empty()) request->SetRequestHeader("Content-Type", std::move(contentType));
    return request;
}

WebRequest& WebRequest::SetRequestHeader(std::string name, std::string value) {
    if (sent_ || IsDone()) {
        Log::Warning("WebRequest - header ", name, " set after send; ignored: ", url_);
        return *this;
    }
    if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) {
        Log::Warning("WebRequest - invalid header refused: ", name);
        return *this;
    }
    for (auto& header : requestHeaders_) {
        // Setting "content-type" after "Content-Type" replaces the entry in its old position, with
        // the new spelling.
        if (EqualsNoCase(header.first, name)) {
            header = {std::move(name), std::move(value)};
            return *this;
        }
    }
    requestHeaders_.emplace_back(std::move(name), std::move(value));
    return *this;
}

// Read once, when the handle is made, so it must be set before Send. Zero or less sets no limit on
// the whole transfer.
WebRequest& WebRequest::SetTimeout(double seconds) {
    timeoutSeconds_ = seconds;
    return *this;
}

WebRequest& WebRequest::OnComplete(Callback callback) {
    callback_ = std::move(callback);
    return *this;
}

std::shared_ptr<WebRequest> WebRequest::Send() {
    // Works only on an object owned by a shared_ptr, which the factories see to.
    auto self = shared_from_this();
    if (sent_ || IsDone()) {
        Log::Warning("WebRequest - sent twice; ignored: ", method_, " ", url_);
        return self;
    }
    sent_ = true;
    // Comes before the canned table, so a request sent while offline is not recorded there.
    if (Network::IsOffline()) {
        Finish(WebRequestResult::ConnectionError,
               "Cannot connect to destination host: network is offline");
        WebClient::Shared().Complete(self);
        return self;
    }
    if (Network::HasCannedAnswers()) {
        Network::RecordCannedRequest({method_, url_, requestHeaders_, requestBody_});
        if (const CannedAnswer* answer = Network::FindCannedAnswer(url_)) {
            responseCode_ = answer->status;
            responseHeaders_ = answer->headers;
            if (method_ != "HEAD") body_ = answer->body;
            // The size is judged before the status, as in FinishTransfer: an oversized 404 is a
            // DataProcessingError, with its status and headers kept.
            if (body_.size() > kMaxBodyBytes) {
                body_.clear();
                Finish(WebRequestResult::DataProcessingError, TooLarge());
            } else if (answer->status >= 400)
                Finish(WebRequestResult::ProtocolError,
                       "HTTP status " + std::to_string(answer->status));
            else
                Finish(WebRequestResult::Success, "");
        } else {
            Finish(WebRequestResult::ConnectionError,
                   "Cannot connect to destination host: no answer for this address in this run");
        }
        WebClient::Shared().Complete(self);
        return self;
    }
    WebClient::Shared().Start(self);
    return self;
}

void WebRequest::Abort() {
    if (IsDone()) return;
    auto keepAlive = weak_from_this().lock();  // the client may hold the last reference
    // Has to come before Finish, which frees the handle the multi would still be using.
    if (handle_) WebClient::Shared().Remove(*this);
    Finish(WebRequestResult::ConnectionError, "Request aborted");
    // An aborted request is not queued for delivery, so its callback never runs; clearing it also
    // lets go of whatever it captured.
    callback_ = nullptr;
    delivered_ = true;
}

std::optional<std::string> WebRequest::GetResponseHeader(std::string_view name) const {
    // Stays empty when no header matches, which differs from a header present with an empty value.
    // "Vary: a" and "vary: b" together give "a, b".
    std::optional<std::string> joined;
    for (const auto& [key, value] : responseHeaders_) {
        if (!EqualsNoCase(key, name)) continue;
        if (joined) {
            *joined += ", ";
            *joined += value;
        } else {
            joined = value;
        }
    }
    return joined;
}

// A view into body_, not a copy: it must not outlive the request.
std::span<const std::uint8_t> WebRequest::Data() const {
    return {reinterpret_cast<const std::uint8_t*>(body_.data()), body_.size()};
}

// Turns the request into a configured easy handle. curl keeps raw pointers to this object and its
// error buffer, so the request must outlive the transfer; the client's active_ entry holds it.
void* WebRequest::CreateHandle() {
    CURL* h = curl_easy_init();
    if (!h) return nullptr;
    curl_easy_setopt(h, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(h, CURLOPT_PRIVATE, this);
    // Keeps curl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errorBuffer_);
    // Any other scheme, such as file, fails before a transfer starts.
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    // A request made over TLS never goes on in the clear.
    curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, IsHttps(url_) ? "https" : "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    // A body announced larger than the cap fails before it is read; OnBody stops the others.
    curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    if (const std::string& pem = Network::TrustedCertificates(); !pem.empty()) {
        // curl takes its own copy, so the certificates may be replaced while the transfer runs.
        curl_blob blob{const_cast<char*>(pem.data()), pem.size(), CURL_BLOB_COPY};
        curl_easy_setopt(h, CURLOPT_CAINFO_BLOB, &blob);
    }
    curl_easy_setopt(h, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &WebRequest::OnBody);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(h, CURLOPT_HEADERFUNCTION, &WebRequest::OnHeaderLine);
    curl_easy_setopt(h, CURLOPT_HEADERDATA, this);
    if (timeoutSeconds_ > 0) {
        // 2.5 seconds becomes 2500. A value such as 0.0004 would truncate to 0, which curl reads
        // as no timeout, hence the minimum of 1.
        curl_easy_setopt(h, CURLOPT_TIMEOUT_MS,
                         std::max(1L, static_cast<long>(timeoutSeconds_ * 1000.0)));
    }

    // POST and PUT send even an empty body, with length 0; a DELETE without one goes out with no
    // body at all.
    const bool hasBody =
        method_ == "POST" || method_ == "PUT" || (method_ == "DELETE" && !requestBody_.empty());
    if (method_ == "HEAD") {
        curl_easy_setopt(h, CURLOPT_NOBODY, 1L);
    } else if (hasBody) {
        if (method_ == "POST") {
            curl_easy_setopt(h, CURLOPT_POST, 1L);
        } else {
            // Changes only the method word: the post fields below make curl treat this as a POST
            // inside, so PUT and DELETE share its body handling.
            curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method_.c_str());
        }
        // The size goes first so that bodies holding zero bytes are copied whole.
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(requestBody_.size()));
        curl_easy_setopt(h, CURLOPT_COPYPOSTFIELDS, requestBody_.data());
    } else if (method_ == "DELETE") {
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, method_.c_str());
    } else {
        curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
    }

    for (const auto& [name, value] : requestHeaders_) {
        // "Name;" is how curl sends a header with an empty value ("Name:" would drop it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        headerList_ = curl_slist_append(headerList_, line.c_str());
    }
    // Without this curl waits for a 100-continue on large bodies before sending them.
    if (hasBody) headerList_ = curl_slist_append(headerList_, "Expect:");
    // curl stores this pointer without copying the list, so headerList_ has to live until
    // ReleaseHandle.
    if (headerList_) curl_easy_setopt(h, CURLOPT_HTTPHEADER, headerList_);

    handle_ = h;
    return h;
}

void WebRequest::FinishTransfer(int curlCode) {
    const auto code = static_cast<CURLcode>(curlCode);
    long status = 0;
    // Must be read before Finish frees the handle. It stays 0 when no response arrived.
    curl_easy_getinfo(static_cast<CURL*>(handle_), CURLINFO_RESPONSE_CODE, &status);
    responseCode_ = status;
    if (code == CURLE_OK) {
        // A transfer can complete and still be an HTTP failure: 404 gives a ProtocolError with the
        // body kept, while 304 counts as Success.
        if (status >= 400) {
            Finish(WebRequestResult::ProtocolError, "HTTP status " + std::to_string(status));
        } else {
            Finish(WebRequestResult::Success, "");
        }
        return;
    }
    // OnBody's refusal reaches here as a plain write error, the same code as running out of
    // memory, so the flag tells them apart. The partial body is dropped.
    if (bodyTooLarge_ || code == CURLE_FILESIZE_EXCEEDED) {
        body_.clear();
        Finish(WebRequestResult::DataProcessingError, TooLarge());
        return;
    }
    // curl's own message has more detail; the generic text stands in when the buffer is empty.
    Finish(Classify(code), errorBuffer_[0] ? std::string(errorBuffer_) : curl_easy_strerror(code));
}

void WebRequest::Finish(WebRequestResult result, std::string error) {
    result_ = result;
    error_ = std::move(error);
    ReleaseHandle();
}

void WebRequest::ReleaseHandle() {
    // Nulling both pointers lets Finish and the destructor each call this. The handle goes before
    // the list it points to.
    if (handle_) {
        curl_easy_cleanup(static_cast<CURL*>(handle_));
        handle_ = nullptr;
    }
    if (headerList_) {
        curl_slist_free_all(headerList_);
        headerList_ = nullptr;
    }
}

void WebRequest::Deliver() {
    if (delivered_) return;
    // Marked before the call, so a nested Deliver does nothing. Moving the callback out frees its
    // captures on return, which breaks the cycle when it holds the request's own shared pointer.
    delivered_ = true;
    auto callback = std::move(callback_);
    callback_ = nullptr;
    if (!callback) return;
    // An exception stops here, so Poll still delivers the other requests in its batch.
    try {
        callback(*this);
    } catch (const std::exception& e) {
        Log::Error("WebRequest - completion callback threw for ", url_, ": ", e.what());
    } catch (...) {
        Log::Error("WebRequest - completion callback threw for ", url_);
    }
}

size_t WebRequest::OnBody(char* data, size_t size, size_t count, void* self) {
    const size_t bytes = size * count;
    auto& request = *static_cast<WebRequest*>(self);
    // Subtracting avoids an overflow in the sum, and body_ never exceeds the cap, so the
    // difference cannot wrap. With a cap of 100 and 90 held, 10 bytes fit and 11 are refused.
    if (bytes > kMaxBodyBytes - request.body_.size()) {
        request.bodyTooLarge_ = true;
        return 0;  // curl ends the transfer with a write error
    }
    // No exception may travel through curl's C code, so it becomes a short count.
    try {
        request.body_.append(data, bytes);
    } catch (const std::bad_alloc&) {
        return 0;  // curl reports a write error: a DataProcessingError
    }
    return bytes;
}

size_t WebRequest::OnHeaderLine(char* data, size_t size, size_t count, void* self) {
    // curl calls this once for each complete header line, the status line and the closing blank
    // line included.
    auto& request = *static_cast<WebRequest*>(self);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    try {
        if (line.starts_with("HTTP/")) {
            // A new status line: a redirect or an interim response came before; keep only the
            // headers of the response that is read.
            request.responseHeaders_.clear();
            return bytes;
        }
        if ((line.starts_with(" ") || line.starts_with("\t")) &&
            !request.responseHeaders_.empty()) {
            // An old-style folded continuation of the previous header.
            auto rest = TrimBlanks(line);
            // "X-A: one" followed by "  two" is stored as "one two".
            if (!rest.empty()) {
                auto& value = request.responseHeaders_.back().second;
                value += ' ';
                value += rest;
            }
            return bytes;
        }
        const auto colon = line.find(':');
        // The blank line that closes the headers has no colon and is skipped; returning the full
        // count tells curl to go on.
        if (colon == std::string_view::npos || colon == 0) return bytes;
        // Only the first colon splits, so a value like 12:30 stays whole. Repeated names get
        // separate entries, which GetResponseHeader joins.
        request.responseHeaders_.emplace_back(std::string(TrimBlanks(line.substr(0, colon))),
                                              std::string(TrimBlanks(line.substr(colon + 1))));
    } catch (const std::bad_alloc&) {
        // A short count makes curl end the transfer with a write error, which Classify turns into
        // a DataProcessingError.
        return 0;
    }
    return bytes;
}

}  // namespace engine
