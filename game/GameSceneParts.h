#pragma once
// The game scene's parts list (GameSceneParts.cpp), the one place above the game's folders that
// answers what core's GameScenes asks of them: the parts of the game scene, the loader's look,
// the built-in tables, the automation probe and the app-wide services.
class GameSceneParts {
public:
    // Connects GameScenes' hooks; again is harmless. It runs when the game's library is loaded;
    // an executable that links the game statically calls it before its first scene, which also
    // keeps the parts list in its link.
    static void Connect();
};
