#pragma once
// The board's first lesson played through as a player plays it, for the app tests that open the
// merge mode for a fresh player (seed 7, fixed clock, the built-in "VeradEvezu" text). The
// lesson's dim lets touches through only where it points, so its taps are raw presses at screen
// points (bottom-left origin) of the 1080 x 1920 headless screen; a tap by path would land on the
// dim.
#include <string>

namespace tessera::apptest {

// Where the lesson points, on the first board (5 x 7 cells of 156 pixels, the lowest row's
// centres at y 324, the columns' at x 230 to 854).
inline constexpr const char* kBucketPress = "down 75 400\nup\n";
// The pair the hand shows on the board the bucket fills: the column's middle cells.
inline constexpr const char* kMergeDrag =
    "down 542 636\nwait 5\nmove 542 688\nwait 5\nmove 542 740\nwait 5\nmove 542 792\nwait 5\n"
    "up 542 792\n";
// The first customer card's claim button, the first plain object and the info bar's sell button.
inline constexpr const char* kClaimPress = "down 174 1418\nup\n";
inline constexpr const char* kTradePress = "down 386 636\nup\nwait 1s\ndown 940 134\nup\n";
// Seeds the 35 cells take beside the fresh board's objects and bushes.
inline constexpr int kSeedsToFillTheBoard = 24;

// From the bucket's highlight to the lesson's end. A fresh player's board opens with the one
// heart regenerated since the session's start: the first tap at the bucket seeds with it, the
// second opens the energy panel (the lesson steps aside), whose free refill buys hearts.
inline std::string FirstMergeLesson() {
    std::string s = std::string(kBucketPress) + "wait 2s\n" + kBucketPress +
                    "wait 1s\ntap MergeBoard(Clone)/MergeCanvas/OutOfEngergyPanel/Window/BuyByGem\n"
                    "wait 2s\ntap MergeBoard(Clone)/MergeCanvas/OutOfEngergyPanel/Window/"
                    "CloseButton\nwait 1s\n";
    for (int i = 1; i < kSeedsToFillTheBoard; ++i) s += std::string(kBucketPress) + "wait 10\n";
    s += "wait 2s\n" + std::string(kMergeDrag) + "wait 2s\n" + kClaimPress + "wait 2s\n" +
         kTradePress + "wait 2s\n";
    return s;
}

}  // namespace tessera::apptest
