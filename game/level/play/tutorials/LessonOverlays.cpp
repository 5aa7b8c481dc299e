#include "game/level/play/tutorials/LessonOverlays.h"

#include "engine/core/Engine.h"
#include "engine/core/PerEngine.h"

namespace {

struct Registered {
    LessonOverlays* overlays = nullptr;
};

}  // namespace

LessonOverlays* LessonOverlays::Current() { return engine::PerEngine<Registered>().overlays; }

void LessonOverlays::Register(LessonOverlays* overlays) {
    engine::PerEngine<Registered>().overlays = overlays;
}

void LessonOverlays::Unregister(const LessonOverlays* overlays) {
    if (engine::PerEngine<Registered>().overlays == overlays)
        engine::PerEngine<Registered>().overlays = nullptr;
}
