#pragma once
// The player's sound, vibration and music switches, as the pause and settings popups show and
// flip them.
#include "engine/ui/Image.h"

namespace PlayerSwitches {

// The switch's picture for its state, at the picture's own size.
void ShowToggle(engine::ui::Image* image, bool on, const engine::ui::Sprite& onPicture,
                const engine::ui::Sprite& offPicture);
void FlipSound();
void FlipVibrate();
// Also pauses or resumes the music that plays.
void FlipMusic();

}  // namespace PlayerSwitches
