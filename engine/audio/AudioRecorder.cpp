#include "engine/audio/AudioRecorder.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {
std::vector<AudioEvent>& List() {
    static auto* list = [] {
        auto* l = new std::vector<AudioEvent>();
        Engine::RegisterReset([l] { l->clear(); });
        return l;
    }();
    return *list;
}
}  // namespace

const std::vector<AudioEvent>& AudioRecorder::Events() { return List(); }
void AudioRecorder::Clear() { List().clear(); }
void AudioRecorder::Record(AudioEvent event) { List().push_back(std::move(event)); }

}  // namespace engine
