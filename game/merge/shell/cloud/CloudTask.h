#pragma once
// The awaitable result of a merge cloud operation: it completes once, on the main thread, with
// a value or with the service's error. A routine awaits it (`co_await task;`, then reads
// Failed/Error/Result); code without a routine attaches a continuation with Then. A task whose
// work never finishes (a wrapper that is never made ready) simply stays pending.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace MergeGame::Cloud {

// The value of an operation that yields nothing.
struct None {};

template <class T>
class CloudTask : public engine::AsyncOperation {
public:
    using Continuation = std::function<void(const CloudTask&)>;

    bool IsDone() const override { return done_; }
    bool Failed() const { return done_ && !value_; }
    const std::string& Error() const { return error_; }
    // The value; only after a successful completion.
    const T& Result() const { return *value_; }
    T& Result() { return *value_; }

    // Main thread only. A second completion is ignored: the first one stands.
    void Complete(T value) {
        if (done_) return;
        value_ = std::move(value);
        Finish();
    }
    void Fail(std::string error) {
        if (done_) return;
        error_ = error.empty() ? std::string("the operation failed") : std::move(error);
        Finish();
    }
    // Runs inside this call when the task is done already, else at its completion.
    void Then(Continuation next) {
        if (!next) return;
        if (done_)
            next(*this);
        else
            continuations_.push_back(std::move(next));
    }

private:
    void Finish() {
        done_ = true;
        auto next = std::move(continuations_);
        continuations_.clear();
        for (auto& n : next) n(*this);
    }
    bool done_ = false;
    std::optional<T> value_;
    std::string error_;
    std::vector<Continuation> continuations_;
};

template <class T>
using CloudTaskPtr = std::shared_ptr<CloudTask<T>>;

template <class T>
CloudTaskPtr<T> NewTask() {
    return std::make_shared<CloudTask<T>>();
}

}  // namespace MergeGame::Cloud
