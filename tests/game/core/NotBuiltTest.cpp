#include <gtest/gtest.h>

#include <string>

#include "game/core/base/NotBuilt.h"
#include "support/EngineFixture.h"

namespace {

class NotBuiltTest : public testing_support::EngineFixture {
protected:
    int Count(const std::string& fragment) const {
        int n = 0;
        for (const std::string& l : LogLines()) n += l.find(fragment) != std::string::npos;
        return n;
    }
};

// A seam on a tap or a frame must not flood the log, but each distinct seam is still named, and
// a relaunch names it again.
TEST_F(NotBuiltTest, EachSeamIsLoggedOnceUntilTheNextEngine) {
    for (int i = 0; i < 3; ++i) {
        NotBuilt("Home - the gift box");
        NotBuilt(std::string("Home - the ") + "red dot");
    }
    EXPECT_EQ(Count("Home - the gift box not built yet"), 1);
    EXPECT_EQ(Count("Home - the red dot not built yet"), 1);

    Restart();
    ClearLog();
    NotBuilt("Home - the gift box");
    EXPECT_EQ(Count("Home - the gift box not built yet"), 1);
}

}  // namespace
