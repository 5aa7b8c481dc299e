#include "game/merge/shell/cloud/RequestHelper.h"

#include <string_view>

namespace MergeGame::Cloud {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

void AddTokenAndHeaders(engine::WebRequest& request, const Token& token,
                        const std::vector<RequestHeader>& headers) {
    if (token) request.SetRequestHeader("Authorization", *token);
    for (const auto& [name, value] : headers) request.SetRequestHeader(name, value);
}

}  // namespace

const char* RequestHelper::MethodName(RequestType type) {
    switch (type) {
        case RequestType::GET: return "GET";
        case RequestType::POST: return "POST";
        case RequestType::PUT: return "PUT";
        case RequestType::DELETE: return "DELETE";
    }
    return "GET";
}

std::vector<uint8_t> RequestHelper::SerializeData(const nlohmann::ordered_json& value) {
    const std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return {text.begin(), text.end()};
}

engine::WebRequestPtr RequestHelper::GetWebRequest(const std::string& url, RequestType type,
                                                   const Body& body, const Token& token,
                                                   const std::vector<RequestHeader>& headers) {
    if (type == RequestType::GET) return CreateGetRequest(url, token, headers);
    return CreatePostOrPutRequest(url, type, body, token, headers);
}

engine::WebRequestPtr RequestHelper::CreateGetRequest(const std::string& url, const Token& token,
                                                      const std::vector<RequestHeader>& headers) {
    auto request = engine::WebRequest::Get(url);
    AddTokenAndHeaders(*request, token, headers);
    return request;
}

engine::WebRequestPtr RequestHelper::CreatePostOrPutRequest(
    const std::string& url, RequestType type, const Body& body, const Token& token,
    const std::vector<RequestHeader>& headers) {
    std::string bytes = body ? std::string(body->begin(), body->end()) : std::string();
    // The content type is set last, so it goes after the token and the custom headers.
    engine::WebRequestPtr request;
    switch (type) {
        case RequestType::PUT: request = engine::WebRequest::Put(url, std::move(bytes), ""); break;
        case RequestType::DELETE:
            request = engine::WebRequest::Delete(url, std::move(bytes), "");
            break;
        default: request = engine::WebRequest::Post(url, std::move(bytes), ""); break;
    }
    AddTokenAndHeaders(*request, token, headers);
    bool hasContentType = false;
    for (const auto& header : headers) hasContentType |= SameName(header.first, "Content-Type");
    if (!hasContentType) request->SetRequestHeader("Content-Type", "application/json");
    return request;
}

}  // namespace MergeGame::Cloud
