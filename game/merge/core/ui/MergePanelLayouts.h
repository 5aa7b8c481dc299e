#pragma once
// The layouts of the merge mode's three small panels, built in code under a canvas: every part
// their components read is an object a test or the renderer finds by name. The scene that
// opens them (subsystem 15) sets the shared variables and assets on the returned components.
//   TopPanel/GreenHeartIcon, GreenHeartCount, CountDownGroup/{CountDownIcon, CountDownText}
//   DailyMissionPanel/{Dimmer, Window/{InstructionText, ProgressText, ProgressSlider,
//       OpenRewardDetailButton, CloseButton, RewardDetailGroup/{CoinText, GemText, EnergyText}}}
//   OutOfAlbumSlotPanel/{Dimmer, Window/{BuyButton, CloseButton}}
// The two popups are panels of the panel stack (a dimmer and a window that zooms in); their
// close buttons close them, the buy button buys a slot and the reward button opens the detail.
namespace engine {
class Transform;
}

namespace MergeGame {

class DailyMissionPanel;
class OutOfAlbumSlotPanel;
class TopPanel;

class MergePanelLayouts {
public:
    static TopPanel* BuildTopPanel(engine::Transform& parent);
    static DailyMissionPanel* BuildDailyMissionPanel(engine::Transform& parent);
    static OutOfAlbumSlotPanel* BuildOutOfAlbumSlotPanel(engine::Transform& parent);
};

}  // namespace MergeGame
