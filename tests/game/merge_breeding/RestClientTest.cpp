#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/web/Network.h"
#include "game/merge/shell/cloud/RequestSenderAsync.h"
#include "support/EngineFixture.h"

using namespace MergeGame::Cloud;
using Headers = std::vector<std::pair<std::string, std::string>>;

namespace {

constexpr const char* kUrl = "https://images.example.test/merge";

// The fixed outside world of the engine: requests are recorded with their headers in the order
// they were set, and answered from the table.
class RestClientTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Network::SetCannedAnswers(
            engine::Network::CannedAnswers{{kUrl, {200, {}, R"({"ok":true})"}},
                                           {"https://images.example.test/missing", {404, {}, ""}}});
    }
    void TearDown() override {
        engine::Network::SetCannedAnswers(std::nullopt);
        EngineFixture::TearDown();
    }
    WebRequestResponse Await(const PendingResponsePtr& pending) {
        for (int i = 0; i < 10 && !pending->IsDone(); ++i) Step();
        EXPECT_TRUE(pending->IsDone());
        return pending->Response();
    }
    const engine::SentRequest& Sent() {
        EXPECT_FALSE(engine::Network::CannedRequests().empty());
        return engine::Network::CannedRequests().back();
    }
};

TEST_F(RestClientTest, RequestsCarryTheTokenTheHeadersAndTheJsonContentType) {
    const std::vector<uint8_t> body{'{', '}'};
    const struct {
        const char* what;
        RequestType type;
        Body body;
        Token token;
        std::vector<RequestHeader> custom;
        const char* method;
        Headers headers;
        std::string sentBody;
    } cases[] = {
        {"POST with token",
         RequestType::POST,
         body,
         "Bearer t",
         {},
         "POST",
         {{"Authorization", "Bearer t"}, {"Content-Type", "application/json"}},
         "{}"},
        {"custom content type wins",
         RequestType::PUT,
         body,
         std::nullopt,
         {{"content-type", "text/plain"}},
         "PUT",
         {{"content-type", "text/plain"}},
         "{}"},
        {"POST without body",
         RequestType::POST,
         std::nullopt,
         std::nullopt,
         {},
         "POST",
         {{"Content-Type", "application/json"}},
         ""},
        {"GET with one header",
         RequestType::GET,
         std::nullopt,
         "k",
         {{"X-A", "1"}},
         "GET",
         {{"Authorization", "k"}, {"X-A", "1"}},
         ""},
        {"a later header of a name replaces it",
         RequestType::GET,
         std::nullopt,
         std::nullopt,
         {{"X-A", "1"}, {"X-B", "2"}, {"x-a", "3"}},
         "GET",
         {{"x-a", "3"}, {"X-B", "2"}},
         ""},
        {"DELETE",
         RequestType::DELETE,
         std::nullopt,
         std::nullopt,
         {},
         "DELETE",
         {{"Content-Type", "application/json"}},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const WebRequestResponse response =
            Await(RequestSenderAsync::SendRequestAsync(kUrl, c.type, c.body, c.token, c.custom));
        EXPECT_EQ(Sent().method, c.method);
        EXPECT_EQ(Sent().headers, c.headers);
        EXPECT_EQ(Sent().body, c.sentBody);
        EXPECT_EQ(response.responseCode, 200);
        EXPECT_EQ(response.text, R"({"ok":true})");
        ASSERT_TRUE(response.rawdata);
        EXPECT_EQ(response.rawdata->size(), 11u);
    }
    // The shorthands send their own methods.
    Await(RequestSenderAsync::SendGetRequest(kUrl));
    EXPECT_EQ(Sent().method, "GET");
    Await(RequestSenderAsync::SendPutRequest(kUrl, body, "x"));
    EXPECT_EQ(Sent().method, "PUT");
    Await(RequestSenderAsync::SendPostRequest(kUrl, RequestHelper::SerializeData({{"a", 1}})));
    EXPECT_EQ(Sent().body, R"({"a":1})");
}

TEST_F(RestClientTest, FailedExchangesAreLoggedAndAnswerNoBody) {
    const auto missing =
        Await(RequestSenderAsync::SendPostRequest("https://images.example.test/missing", {}, "t"));
    EXPECT_EQ(missing.responseCode, 404);
    EXPECT_FALSE(missing.rawdata);
    EXPECT_FALSE(missing.text);
    EXPECT_TRUE(
        Logged("Request [https://images.example.test/missing] got error, error code [404]"));
    EXPECT_FALSE(Logged("Bearer"));

    engine::Network::SetOffline(true);
    const auto offline = Await(RequestSenderAsync::SendGetRequest(kUrl));
    engine::Network::SetOffline(false);
    EXPECT_FALSE(offline.rawdata);
    EXPECT_TRUE(Logged(std::string("Request [") + kUrl + "] got error, cannot connect to server"));
}

}  // namespace
