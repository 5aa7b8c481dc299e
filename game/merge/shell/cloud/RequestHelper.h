#pragma once
// Builds the requests of the merge mode's JSON web services on the engine's HTTP requests: the
// method of the request type, the body bytes unchanged, "Authorization" with the token as given
// (the caller writes any scheme word), the custom headers in order (a later one of a name
// replaces the earlier value), and for requests that may carry a body "Content-Type"
// "application/json" unless a custom header set one.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/web/WebRequest.h"

namespace MergeGame::Cloud {

enum class RequestType { GET = 0, POST = 1, PUT = 2, DELETE = 3 };

using RequestHeader = std::pair<std::string, std::string>;
using Body = std::optional<std::vector<uint8_t>>;
using Token = std::optional<std::string>;

class RequestHelper {
public:
    static const char* MethodName(RequestType type);
    // The JSON text of the value as UTF-8 bytes.
    static std::vector<uint8_t> SerializeData(const nlohmann::ordered_json& value);
    static engine::WebRequestPtr GetWebRequest(const std::string& url, RequestType type,
                                               const Body& body, const Token& token,
                                               const std::vector<RequestHeader>& headers);
    static engine::WebRequestPtr CreateGetRequest(const std::string& url, const Token& token,
                                                  const std::vector<RequestHeader>& headers);
    static engine::WebRequestPtr CreatePostOrPutRequest(const std::string& url, RequestType type,
                                                        const Body& body, const Token& token,
                                                        const std::vector<RequestHeader>& headers);
};

}  // namespace MergeGame::Cloud
