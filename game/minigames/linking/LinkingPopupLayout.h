#pragma once
// The linking game's popups, laid out in code in the 1080 x 1920 reference canvas of its scene:
// each a full-screen dark layer over the board with a panel at the centre. They are registered
// with the game screen (by type) and with the popup controller (by name).
namespace engine {
class Transform;
}
class GameUIManager;
class MechanicFactory;
class PopupController;

class LinkingPopupLayout {
public:
    // The still picture that stands for the level tutorial's video.
    static constexpr const char* kTutorialStill = "Sprites/Linking/GoalAllDots";

    static void Build(engine::Transform& root, GameUIManager& screen, PopupController& popups,
                      MechanicFactory* factory);
};
