#pragma once
// The rating prompt's rule and the stored "rated" flag. The two level thresholds come from the
// remote text "LevelShowRating" ("first|loop"); a text that does not read as two numbers leaves
// the built-in "10|10".
#include <string>

class RatingCotroller {
public:
    static constexpr const char* kDefault = "10|10";
    static constexpr const char* kRatedKey = "rate";

    static bool isRated();
    // Parses the remote text; on any failure the default text instead.
    static void SetValue(const std::string& defaultValue, const std::string& remoteValue);
    static int FirstShowLevel();
    static int LoopShowLevel();

    // The store page; "rate" becomes 1 when it was not.
    static void Rate();
    static void RedirectRate();
    static void SetRated();
    // The store page of the app (a setting of the build).
    static std::string StorePage();

    // Closes the popup and starts the next level, through the booster selection from Thunder's
    // level on. Every way out of the rating popups takes it.
    static void GoToNextLevel();
};
