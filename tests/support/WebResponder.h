#pragma once
// A web server on the loopback address for tests that need real requests: each path answers
// with the status the test set, after an optional delay in real seconds, and every request is
// recorded (path, query, headers, arrival time). Serving starts at construction and the network
// is let out of the test's fixed world while it runs; the destructor stops it. Needs cpp-httplib
// (every test binary links it).
#include <httplib.h>

#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/web/Network.h"

namespace testing_support {

class WebResponder {
public:
    struct Answer {
        int status = 200;
        double delaySeconds = 0;
    };
    struct Request {
        std::string path;
        std::string query;  // the raw text after "?", empty when none
        httplib::Headers headers;
        std::chrono::steady_clock::time_point at;
    };

    WebResponder() {
        engine::Network::SetCannedAnswers(std::nullopt);
        server_.set_keep_alive_max_count(1);  // a stop need not wait out an idle connection
        server_.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            Answer answer;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                std::string query;
                const auto at = req.target.find('?');
                if (at != std::string::npos) query = req.target.substr(at + 1);
                requests_.push_back(
                    {req.path, query, req.headers, std::chrono::steady_clock::now()});
                if (auto it = answers_.find(req.path); it != answers_.end())
                    answer = it->second;
                else
                    answer.status = 404;
            }
            if (answer.delaySeconds > 0)
                std::this_thread::sleep_for(std::chrono::duration<double>(answer.delaySeconds));
            res.status = answer.status;
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~WebResponder() {
        server_.stop();
        thread_.join();
    }
    WebResponder(const WebResponder&) = delete;
    WebResponder& operator=(const WebResponder&) = delete;

    // Paths without an answer get 404.
    void Set(const std::string& path, Answer answer) {
        std::lock_guard<std::mutex> lock(mutex_);
        answers_[path] = answer;
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    std::vector<Request> Requests() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }
    std::vector<Request> RequestsTo(const std::string& path) const {
        std::vector<Request> out;
        for (auto& r : Requests())
            if (r.path == path) out.push_back(r);
        return out;
    }

private:
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::map<std::string, Answer> answers_;
    std::vector<Request> requests_;
};

}  // namespace testing_support
