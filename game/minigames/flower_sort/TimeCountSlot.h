#pragma once
// The HUD's time counter: mm:ss, white above 5 s and red from 5 s down, with the clock's warning
// at 5 to 1 and its end at 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine::ui {
class Text;
}

namespace MiniGames::M02FS {

class TimeCountSlot : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* tabGlow, engine::ui::Text* timeCount);
    void Init();
    void SetData(int seconds);
    // "{0:D2}:{1:D2}" of the minutes and seconds: 75 reads 01:15.
    static std::string TimeConvertFromSeconds(int seconds);
    void SetActiveGlow();
    // The value shown last, shared by every time counter.
    static int& CurrentTimeCount();
    engine::ui::Text* TimeText() const;
    void RemapCopiedReferences(const engine::CopyMap& copies) override;

private:
    // Refs: a copy (the tutorial's) lights and writes its own glow and text.
    engine::Ref<engine::GameObject> _tabGlow;
    engine::Ref<engine::ui::Text> _timeCountTMP;
};

}  // namespace MiniGames::M02FS
