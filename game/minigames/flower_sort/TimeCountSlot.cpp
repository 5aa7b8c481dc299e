/*
 * Shows the seconds it is given as minutes and seconds, and chooses the text colour and the clock
 * sound from the same number. It does not count by itself: SetData must be called for each new
 * value, and the last one is kept in per-engine storage.
 */
#include "game/minigames/flower_sort/TimeCountSlot.h"

#include <cstdio>

#include "engine/core/PerEngine.h"
#include "engine/ui/Text.h"
#include "game/minigames/flower_sort/AudioClipSource.h"
#include "game/minigames/flower_sort/AudioManager.h"

namespace MiniGames::M02FS {

void TimeCountSlot::SetParts(engine::GameObject* tabGlow, engine::ui::Text* timeCount) {
    _tabGlow = tabGlow;
    _timeCountTMP = timeCount;
}

void TimeCountSlot::RemapCopiedReferences(const engine::CopyMap& copies) {
    copies.Remap(_tabGlow);
    copies.Remap(_timeCountTMP);
}

engine::ui::Text* TimeCountSlot::TimeText() const { return _timeCountTMP.get(); }

namespace {
struct Shown {
    int time = 0;
};
const engine::Color kRed{1, 0.2f, 0.15f, 1};
}  // namespace

int& TimeCountSlot::CurrentTimeCount() { return engine::PerEngine<Shown>().time; }

void TimeCountSlot::Init() {
    if (_timeCountTMP) _timeCountTMP->color = engine::Color::White();
}

void TimeCountSlot::SetData(int seconds) {
    // Stored before the text is looked at, so the shared value is updated even by a counter that
    // has no text.
    CurrentTimeCount() = seconds;
    if (seconds > 5) {
        if (_timeCountTMP) _timeCountTMP->color = engine::Color::White();
    } else {
        if (_timeCountTMP) _timeCountTMP->color = kRed;
        // Each call with 5 or less plays a sound, so repeating a value repeats its sound.
        AudioManager::I()->PlaySound(seconds < 1 ? AudioClipSource::clockEnd
                                                 : AudioClipSource::clockWarning);
    }
    if (_timeCountTMP) _timeCountTMP->text = TimeConvertFromSeconds(seconds);
}

std::string TimeCountSlot::TimeConvertFromSeconds(int seconds) {
    char text[32];
    // The width of two pads but does not cut: 6000 seconds read 100:00.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

void TimeCountSlot::SetActiveGlow() {
    if (engine::GameObject* glow = _tabGlow.get(); glow && !glow->activeSelf())
        glow->SetActive(true);
}

}  // namespace MiniGames::M02FS
