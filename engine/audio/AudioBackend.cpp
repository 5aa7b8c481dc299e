#include "engine/audio/AudioBackend.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend>& Slot() {
    static auto* slot = [] {
        auto* s = new std::shared_ptr<AudioBackend>();
        Engine::RegisterReset([s] { s->reset(); });
        return s;
    }();
    return *slot;
}
}  // namespace

void AudioBackend::Set(std::shared_ptr<AudioBackend> backend) { Slot() = std::move(backend); }
AudioBackend* AudioBackend::Current() { return Slot().get(); }

}  // namespace engine
