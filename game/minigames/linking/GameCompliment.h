#pragma once
// The short praise banner: grows and rises, then shrinks away. It leaves the shared flags alone.
#include "game/minigames/linking/GamePopup.h"

class GameCompliment : public GamePopup {
public:
    void Open(bool isAnim, TypePopup typePopup) override;
    void Close(bool isAnim) override;

private:
    float m_durationIn = 0;
    float m_durationOut = 0;
    engine::TweenHandle show_;  // the grow-and-rise of the last opening
};
