#include "game/merge/shell/cloud/RequestSenderAsync.h"

#include <utility>

#include "engine/core/Log.h"

namespace MergeGame::Cloud {

void PendingResponse::Then(std::function<void(const WebRequestResponse&)> callback) {
    if (done_) {
        if (callback) callback(response_);
        return;
    }
    callback_ = std::move(callback);
}

void PendingResponse::Complete(WebRequestResponse response) {
    if (done_) return;
    response_ = std::move(response);
    done_ = true;
    if (auto callback = std::move(callback_)) callback(response_);
}

PendingResponsePtr RequestSenderAsync::SendGetRequest(const std::string& url, const Token& token,
                                                      const std::vector<RequestHeader>& headers) {
    return SendRequestAsync(url, RequestType::GET, std::nullopt, token, headers);
}

PendingResponsePtr RequestSenderAsync::SendPostRequest(const std::string& url, const Body& body,
                                                       const Token& token,
                                                       const std::vector<RequestHeader>& headers) {
    return SendRequestAsync(url, RequestType::POST, body, token, headers);
}

PendingResponsePtr RequestSenderAsync::SendPutRequest(const std::string& url, const Body& body,
                                                      const Token& token,
                                                      const std::vector<RequestHeader>& headers) {
    return SendRequestAsync(url, RequestType::PUT, body, token, headers);
}

PendingResponsePtr RequestSenderAsync::SendRequestAsync(const std::string& url, RequestType type,
                                                        const Body& body, const Token& token,
                                                        const std::vector<RequestHeader>& headers) {
    auto pending = std::make_shared<PendingResponse>();
    auto request = RequestHelper::GetWebRequest(url, type, body, token, headers);
    request->OnComplete([pending, url](engine::WebRequest& done) {
        WebRequestResponse response;
        response.responseCode = done.ResponseCode();
        switch (done.Result()) {
            case engine::WebRequestResult::Success: {
                const auto data = done.Data();
                response.rawdata.emplace(data.begin(), data.end());
                response.text = done.Text();
                break;
            }
            case engine::WebRequestResult::ProtocolError:
                engine::Log::Error("Request [", url, "] got error, error code [",
                                   done.ResponseCode(), "]");
                break;
            case engine::WebRequestResult::ConnectionError:
                engine::Log::Error("Request [", url, "] got error, cannot connect to server");
                break;
            default: break;  // a body that could not be taken in: the status alone
        }
        pending->Complete(std::move(response));
    });
    request->Send();
    return pending;
}

}  // namespace MergeGame::Cloud
