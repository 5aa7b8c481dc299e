#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/web/Network.h"
#include "engine/web/WebClient.h"
#include "engine/web/WebRequest.h"
#include "support/LoopbackCertificate.h"

namespace engine {
namespace {

constexpr double kWait = 5.0;  // generous: a request that needs it has already failed

// A loopback server with the few routes the cases need, on its own thread.
class WebRequestTest : public ::testing::Test {
protected:
    struct Received {
        std::string method, body, contentType, token;
    };

    void SetUp() override {
        server_.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++hits_;
            res.set_header("X-Tessera-Kind", "greeting");
            res.set_content("hello world", "text/plain");
        });
        auto echo = [this](const httplib::Request& req, httplib::Response& res) {
            ++hits_;
            {
                std::lock_guard lock(mutex_);
                received_ = {req.method, req.body, req.get_header_value("Content-Type"),
                             req.get_header_value("X-Token")};
            }
            res.status = 201;
            res.set_content(req.body, "application/octet-stream");
        };
        server_.Post("/echo", echo);
        server_.Put("/echo", echo);
        server_.Delete("/echo", echo);
        server_.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.matches[1]);
            if (res.status != 204) {
                res.set_content("status body " + std::string(req.matches[1]), "text/plain");
            }
        });
        server_.Get("/redirect", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Hop", "first");
            res.set_redirect("/hello");
        });
        server_.Get("/redirect-file", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("file:///etc/passwd");
        });
        server_.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (!release_ && std::chrono::steady_clock::now() < until) {
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
            res.set_content("late", "text/plain");
        });
        // Bodies around the cap, made as they are sent: announced by their length, or chunked
        // with no length announced.
        const auto sized = [](size_t size, bool announced) {
            return [size, announced](const httplib::Request&, httplib::Response& res) {
                auto provide = [size](size_t offset, httplib::DataSink& sink) {
                    static const std::string block(1 << 16, 'b');
                    if (offset >= size) {
                        sink.done();
                        return true;
                    }
                    return sink.write(block.data(), std::min(block.size(), size - offset));
                };
                if (announced) {
                    res.set_content_provider(
                        size, "application/octet-stream",
                        [provide](size_t offset, size_t, httplib::DataSink& sink) {
                            return provide(offset, sink);
                        });
                } else {
                    auto sent = std::make_shared<size_t>(0);
                    res.set_chunked_content_provider(
                        "application/octet-stream",
                        [provide, sent, size](size_t, httplib::DataSink& sink) {
                            if (*sent >= size) {
                                sink.done();
                                return true;
                            }
                            const size_t n = std::min<size_t>(1 << 16, size - *sent);
                            *sent += n;
                            static const std::string block(1 << 16, 'b');
                            return sink.write(block.data(), n);
                        });
                }
            };
        };
        server_.Get("/cap", sized(WebRequest::kMaxBodyBytes, true));
        server_.Get("/over-cap", sized(WebRequest::kMaxBodyBytes + 1, true));
        server_.Get("/over-cap-chunked", sized(WebRequest::kMaxBodyBytes + 1, false));
        // One request per connection, so that stop() need not wait out an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port_, 0);
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is lost on a server that has not started its loop yet.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!server_.is_running() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_TRUE(server_.is_running());
    }

    void TearDown() override {
        WebClient::Shared().AbortAll();
        Network::SetOffline(false);
        Network::SetReachabilitySource(nullptr);
        Network::SetTrustedCertificates("");
        release_ = true;
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }

    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }

    bool Finish(const WebRequestPtr& request) {
        return WebClient::Shared().PollUntilDone(*request, kWait);
    }

    Received LastReceived() {
        std::lock_guard lock(mutex_);
        return received_;
    }

    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    std::atomic<int> hits_{0};
    std::atomic<bool> release_{false};
    std::mutex mutex_;
    Received received_;
};

TEST_F(WebRequestTest, GetReturnsStatusHeadersAndBody) {
    auto request = WebRequest::Get(Url("/hello"))->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->Text(), "hello world");
    ASSERT_EQ(request->Data().size(), 11u);
    EXPECT_EQ(request->Data()[0], 'h');
    EXPECT_TRUE(request->Error().empty());
    for (const char* name : {"X-Tessera-Kind", "x-tessera-kind", "X-TESSERA-KIND"}) {
        EXPECT_EQ(request->GetResponseHeader(name), "greeting") << name;
    }
    EXPECT_EQ(request->GetResponseHeader("content-type"), "text/plain");
    EXPECT_EQ(request->GetResponseHeader("X-Tessera"), std::nullopt);
    EXPECT_EQ(request->Progress(), 1.0f);
}

TEST_F(WebRequestTest, HeadReturnsHeadersWithoutBody) {
    auto request = WebRequest::Head(Url("/hello"))->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(request->ResponseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("x-tessera-kind"), "greeting");
    EXPECT_TRUE(request->Text().empty());
}

TEST_F(WebRequestTest, PostPutAndDeleteSendBodyAndHeaders) {
    using Factory = WebRequestPtr (*)(std::string, std::string, std::string);
    const struct {
        const char* method;
        Factory make;
    } cases[] = {
        {"POST", &WebRequest::Post}, {"PUT", &WebRequest::Put}, {"DELETE", &WebRequest::Delete}};
    const std::string body("level=7\0tail", 12);  // binary safe: the zero byte must survive

    for (const auto& c : cases) {
        SCOPED_TRACE(c.method);
        auto request = c.make(Url("/echo"), body, "application/x-test");
        request->SetRequestHeader("X-Token", "old").SetRequestHeader("x-token", "abc");
        request->Send();
        ASSERT_TRUE(Finish(request));

        EXPECT_EQ(request->Result(), WebRequestResult::Success);
        EXPECT_EQ(request->ResponseCode(), 201);
        EXPECT_EQ(request->Text(), body);
        const Received got = LastReceived();
        EXPECT_EQ(got.method, c.method);
        EXPECT_EQ(got.body, body);
        EXPECT_EQ(got.contentType, "application/x-test");
        EXPECT_EQ(got.token, "abc");  // the later header of the same name replaced the first
    }
}

TEST_F(WebRequestTest, RequestHeaderThatCouldInjectLinesIsRefused) {
    auto request = WebRequest::Post(Url("/echo"), "x", "text/plain");
    request->SetRequestHeader("X-Token", "ok\r\nX-Evil: 1").SetRequestHeader("X Token", "ok");
    request->Send();
    ASSERT_TRUE(Finish(request));

    EXPECT_EQ(request->Result(), WebRequestResult::Success);
    EXPECT_EQ(LastReceived().token, "");
}

TEST_F(WebRequestTest, ErrorStatusIsProtocolErrorWithCodeAndBody) {
    const struct {
        int status;
        WebRequestResult result;
    } cases[] = {
        {200, WebRequestResult::Success},       {204, WebRequestResult::Success},
        {400, WebRequestResult::ProtocolError}, {404, WebRequestResult::ProtocolError},
        {503, WebRequestResult::ProtocolError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        auto request = WebRequest::Get(Url("/status/" + std::to_string(c.status)))->Send();
        ASSERT_TRUE(Finish(request));

        EXPECT_EQ(request->Result(), c.result) << request->Error();
        EXPECT_EQ(request->ResponseCode(), c.status);
        if (c.status == 204) continue;  // no body by definition
        EXPECT_EQ(request->Text(), "status body " + std::to_string(c.status));
        EXPECT_EQ(request->Error().empty(), c.result == WebRequestResult::Success);
    }
}

TEST_F(WebRequestTest, RedirectsAreFollowedToHttpOnly) {
    auto hop = WebRequest::Get(Url("/redirect"))->Send();
    ASSERT_TRUE(Finish(hop));
    EXPECT_EQ(hop->Result(), WebRequestResult::Success);
    EXPECT_EQ(hop->Text(), "hello world");
    // Headers are those of the final answer, not of the redirect.
    EXPECT_EQ(hop->GetResponseHeader("x-tessera-kind"), "greeting");
    EXPECT_EQ(hop->GetResponseHeader("x-hop"), std::nullopt);
    EXPECT_EQ(hop->GetResponseHeader("location"), std::nullopt);

    auto toFile = WebRequest::Get(Url("/redirect-file"))->Send();
    ASSERT_TRUE(Finish(toFile));
    EXPECT_EQ(toFile->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(toFile->Text().find("root:"), std::string::npos);

    auto direct = WebRequest::Get("file:///etc/passwd")->Send();
    ASSERT_TRUE(Finish(direct));
    EXPECT_EQ(direct->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(direct->Text().empty());
}

// Before, a body of any size was taken in whole.
TEST_F(WebRequestTest, ABodyOverTheCapFailsTheRequest) {
    const struct {
        const char* path;
        WebRequestResult result;
    } cases[] = {
        {"/cap", WebRequestResult::Success},
        {"/over-cap", WebRequestResult::DataProcessingError},          // refused from its length
        {"/over-cap-chunked", WebRequestResult::DataProcessingError},  // stopped as it arrives
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto request = WebRequest::Get(Url(c.path))->Send();
        ASSERT_TRUE(WebClient::Shared().PollUntilDone(*request, 30.0));
        EXPECT_EQ(request->Result(), c.result) << request->Error();
        if (c.result == WebRequestResult::Success) {
            EXPECT_EQ(request->Text().size(), WebRequest::kMaxBodyBytes);
        } else {
            EXPECT_TRUE(request->Text().empty());
            EXPECT_NE(request->Error().find("larger than"), std::string::npos) << request->Error();
        }
    }
    // An answer of a fixed outside world is held to the same cap.
    Network::SetCannedAnswers(Network::CannedAnswers{
        {"https://big.example/", {200, {}, std::string(WebRequest::kMaxBodyBytes + 1, 'b')}}});
    auto canned = WebRequest::Get("https://big.example/")->Send();
    Network::SetCannedAnswers(std::nullopt);
    EXPECT_TRUE(Network::CannedRequests().empty());  // cleared with the table
    ASSERT_TRUE(Finish(canned));
    EXPECT_EQ(canned->Result(), WebRequestResult::DataProcessingError);
    EXPECT_TRUE(canned->Text().empty());
}

// A fixed outside world records what each request sent, answered or not.
TEST_F(WebRequestTest, TheFixedWorldRecordsEachRequestAsItWasSent) {
    Network::SetCannedAnswers(Network::CannedAnswers{{"https://a.example/p", {201, {}, "ok"}}});
    auto post = WebRequest::Post("https://a.example/p", "{\"k\":1}", "");
    post->SetRequestHeader("Authorization", "Bearer x").SetRequestHeader("Content-Type", "a/b");
    post->Send();
    WebRequest::Get("https://unknown.example/")->Send();
    const auto sent = Network::CannedRequests();
    Network::SetCannedAnswers(std::nullopt);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "POST");
    EXPECT_EQ(sent[0].url, "https://a.example/p");
    EXPECT_EQ(sent[0].body, "{\"k\":1}");
    EXPECT_EQ(sent[0].headers, (std::vector<std::pair<std::string, std::string>>{
                                   {"Authorization", "Bearer x"}, {"Content-Type", "a/b"}}));
    EXPECT_EQ(sent[1].method, "GET");
    ASSERT_TRUE(Finish(post));
    EXPECT_EQ(post->ResponseCode(), 201);
}

// An https request is redirected over https only (before, a redirect to http was followed and
// the rest of the exchange went in the clear); an http request may still go either way.
TEST_F(WebRequestTest, AnHttpsRequestNeverRedirectsToHttp) {
    testing_support::LoopbackCertificate certificate;
    httplib::SSLServer tls(certificate.certificate, certificate.key);
    const std::string plainHello = Url("/hello");
    int tlsPort = 0;
    const auto tlsUrl = [&](const std::string& path) {
        return "https://127.0.0.1:" + std::to_string(tlsPort) + path;
    };
    tls.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("hello over tls", "text/plain");
    });
    tls.Get("/to-http",
            [&](const httplib::Request&, httplib::Response& res) { res.set_redirect(plainHello); });
    tls.Get("/to-https", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(tlsUrl("/hello"));
    });
    server_.Get("/to-https", [&](const httplib::Request&, httplib::Response& res) {
        res.set_redirect(tlsUrl("/hello"));
    });
    tls.set_keep_alive_max_count(1);
    tlsPort = tls.bind_to_any_port("127.0.0.1");
    ASSERT_GT(tlsPort, 0);
    std::thread thread([&] { tls.listen_after_bind(); });
    while (!tls.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    Network::SetTrustedCertificates(certificate.Pem());

    const struct {
        std::string url;
        WebRequestResult result;
        const char* body;
    } cases[] = {
        {tlsUrl("/hello"), WebRequestResult::Success, "hello over tls"},
        {tlsUrl("/to-https"), WebRequestResult::Success, "hello over tls"},
        {tlsUrl("/to-http"), WebRequestResult::ConnectionError, ""},
        {Url("/to-https"), WebRequestResult::Success, "hello over tls"},
        {Url("/redirect"), WebRequestResult::Success, "hello world"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        hits_ = 0;
        auto request = WebRequest::Get(c.url)->Send();
        ASSERT_TRUE(Finish(request));
        EXPECT_EQ(request->Result(), c.result) << request->Error();
        EXPECT_EQ(request->Text(), c.body);
        if (c.result != WebRequestResult::Success) {
            EXPECT_EQ(hits_.load(), 0) << "never asked";
        }
    }
    // Without the certificate among the trusted ones the server is refused.
    Network::SetTrustedCertificates("");
    auto untrusted = WebRequest::Get(tlsUrl("/hello"))->Send();
    ASSERT_TRUE(Finish(untrusted));
    EXPECT_EQ(untrusted->Result(), WebRequestResult::ConnectionError);
    tls.stop();
    thread.join();
}

TEST_F(WebRequestTest, RefusedConnectionIsConnectionError) {
    // A bound socket that never listens: the port is ours, and connecting to it is refused.
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ASSERT_EQ(getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length), 0);
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";

    auto request = WebRequest::Get(url)->Send();
    const bool finished = Finish(request);
    close(fd);

    ASSERT_TRUE(finished);
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->ResponseCode(), 0);
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, TimeoutEndsSlowRequestWithConnectionError) {
    // The server holds the answer for seconds; the request gives up after a fifth of one.
    auto request = WebRequest::Get(Url("/slow"));
    request->SetTimeout(0.2).Send();
    ASSERT_TRUE(WebClient::Shared().PollUntilDone(*request, 3.0));

    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_TRUE(request->Text().empty());
    EXPECT_FALSE(request->Error().empty());
}

TEST_F(WebRequestTest, OfflineFailsAtOnceWithoutTouchingTheServer) {
    Network::SetOffline(true);
    int calls = 0;
    auto request =
        WebRequest::Get(Url("/hello"))->OnComplete([&calls](WebRequest&) { ++calls; }).Send();

    EXPECT_TRUE(request->IsDone());
    EXPECT_EQ(request->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(calls, 0);  // callbacks only ever run inside Poll
    WebClient::Shared().Poll();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(hits_, 0);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);

    Network::SetOffline(false);
    auto again = WebRequest::Get(Url("/hello"))->Send();
    ASSERT_TRUE(Finish(again));
    EXPECT_EQ(again->Result(), WebRequestResult::Success);
    EXPECT_EQ(hits_, 1);
}

TEST_F(WebRequestTest, CompletionCallbackRunsOnceInsidePoll) {
    bool polling = false;
    int calls = 0;
    bool ranInsidePoll = false;
    std::string seenText;
    WebRequest* seen = nullptr;
    auto request = WebRequest::Get(Url("/hello"))
                       ->OnComplete([&](WebRequest& done) {
                           ++calls;
                           ranInsidePoll = polling;
                           seen = &done;
                           seenText = done.Text();
                       })
                       .Send();
    EXPECT_FALSE(request->IsDone());

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (calls == 0 && std::chrono::steady_clock::now() < until) {
        polling = true;
        WebClient::Shared().Poll();
        polling = false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    for (int i = 0; i < 3; ++i) WebClient::Shared().Poll();

    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ranInsidePoll);
    EXPECT_EQ(seen, request.get());
    EXPECT_EQ(seenText, "hello world");
    EXPECT_EQ(WebClient::Shared().Pending(), 0u);
}

TEST_F(WebRequestTest, SentRequestStaysAliveWithoutCallerReference) {
    std::string text;
    WebRequest::Get(Url("/hello"))
        ->OnComplete([&text](WebRequest& done) { text = done.Text(); })
        .Send();

    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (text.empty() && std::chrono::steady_clock::now() < until) {
        WebClient::Shared().Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    EXPECT_EQ(text, "hello world");
}

TEST_F(WebRequestTest, AbortEndsRequestsWithoutCallback) {
    int calls = 0;
    auto count = [&calls](WebRequest&) { ++calls; };
    auto one = WebRequest::Get(Url("/slow"))->OnComplete(count).Send();
    auto two = WebRequest::Get(Url("/slow"))->OnComplete(count).Send();
    auto offline = [&] {
        Network::SetOffline(true);
        auto r = WebRequest::Get(Url("/hello"))->OnComplete(count).Send();
        Network::SetOffline(false);
        return r;
    }();
    WebClient::Shared().Poll();
    ASSERT_EQ(WebClient::Shared().Pending(), 2u);  // the offline one was delivered

    one->Abort();
    EXPECT_TRUE(one->IsDone());
    EXPECT_EQ(one->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(WebClient::Shared().Pending(), 1u);

    WebClient::Shared().AbortAll();
    EXPECT_EQ(two->Result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(WebClient::Shared().Pending(), 0u);
    for (int i = 0; i < 3; ++i) WebClient::Shared().Poll();
    EXPECT_EQ(calls, 1);  // only the offline request, delivered before the aborts
    EXPECT_TRUE(WebClient::Shared().PollUntilDone(*one, 0.0));

    one->Abort();  // a finished request stays as it ended
    EXPECT_EQ(one->Error(), "Request aborted");
    EXPECT_EQ(offline->Result(), WebRequestResult::ConnectionError);
}

TEST(WebReachabilityTest, ReportsTheSourceUnlessOffline) {
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);

    Network::SetReachabilitySource(
        [] { return NetworkReachability::ReachableViaCarrierDataNetwork; });
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);
    Network::SetOffline(true);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::NotReachable);
    Network::SetOffline(false);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaCarrierDataNetwork);

    Network::SetReachabilitySource(nullptr);
    EXPECT_EQ(Network::Reachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

TEST(WebOpenUrlTest, OpensOnlyWebAndMailLinks) {
    std::vector<std::string> handed;
    Application::ClearOpenedUrls();
    Application::SetOpenUrlHandler([&handed](const std::string& url) { handed.push_back(url); });

    const struct {
        const char* url;
        bool opened;
    } cases[] = {
        {"https://example.com/privacy", true},   {"HTTP://example.com/", true},
        {"mailto:support@example.com", true},    {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},          {"market://details?id=x", false},
        {"https//example.com", false},           {"https://", false},
        {"https://example.com/\n--flag", false}, {"", false},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(Application::OpenURL(c.url), c.opened) << c.url;
        if (c.opened) expected.push_back(c.url);
    }

    EXPECT_EQ(Application::OpenedUrls(), expected);
    EXPECT_EQ(handed, expected);
    Application::SetOpenUrlHandler(nullptr);
    Application::ClearOpenedUrls();
    EXPECT_TRUE(Application::OpenedUrls().empty());
}

}  // namespace
}  // namespace engine
