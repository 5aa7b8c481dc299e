#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<int64_t> g_nextId{1};
}

Object::Object() : id_(g_nextId++), lifeline_(std::make_shared<Lifeline>()) {
    lifeline_->object = this;
}

Object::~Object() { lifeline_->object = nullptr; }

}  // namespace engine
