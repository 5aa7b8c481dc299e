#pragma once
// The HUD's time counter: mm:ss, white above 5 s and red from 5 s down, with the clock's warning
// at 5 to 1 and its end at 0.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine::ui {
class Text;
}

namespace MiniGames::M02FS {

class TimeCountSlot : public engine::Behaviour {
public:
    void SetParts(engine::GameObject* tabGlow, engine::ui::Text* timeCount) {
        _tabGlow = tabGlow;
        _timeCountTMP = timeCount;
    }
    void Init();
    void SetData(int seconds);
    // "{0:D2}:{1:D2}" of the minutes and seconds: 75 reads 01:15.
    static std::string TimeConvertFromSeconds(int seconds);
    void SetActiveGlow();
    // The value shown last, shared by every time counter.
    static int& CurrentTimeCount();
    engine::ui::Text* TimeText() const { return _timeCountTMP; }

private:
    engine::GameObject* _tabGlow = nullptr;
    engine::ui::Text* _timeCountTMP = nullptr;
};

}  // namespace MiniGames::M02FS
