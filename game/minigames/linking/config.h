#pragma once
// Flags the linking screens, board and buttons share: whether a popup, a tutorial or a scripted
// sequence is running. All false at the start of every engine.
struct config {
    // A scripted sequence (the level-1 tutorial about to open, the win) holds the buttons.
    static bool& NoAction;
    // The booster tutorial is open.
    static bool& Tutorial;
    // A popup is open (the board refuses its first tap).
    static bool& IsPopup;
    // A booster was picked during the booster tutorial.
    static bool& FirstTutBooster;
};
