#include "engine/platform/LazyLibrary.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LazyLibrary;

TEST(LazyLibraryTest, OpensTheFirstLibraryThatLoadsOnTheFirstLookUp) {
    struct Case {
        const char* what;
        std::vector<std::string> names;
        const char* symbol;
        bool found, open;
        const char* error;
    } cases[] = {
        {"present", {"libm.so.6"}, "cos", true, true, ""},
        {"the second name",
         {"libtessera-no-such-library.so.0", "libm.so.6"},
         "cos",
         true,
         true,
         ""},
        {"no library",
         {"libtessera-no-such-library.so.0"},
         "cos",
         false,
         false,
         "cannot load libtessera-no-such-library.so.0"},
        {"no symbol",
         {"libm.so.6"},
         "tessera_no_such_symbol",
         false,
         true,
         "no tessera_no_such_symbol in libm.so.6"},
    };
    for (const auto& c : cases) {
        LazyLibrary library(c.names);
        EXPECT_FALSE(library.IsOpen()) << c.what;
        void* address = library.Find(c.symbol);
        EXPECT_EQ(address != nullptr, c.found) << c.what;
        if (c.found) {
            EXPECT_EQ(address, dlsym(RTLD_DEFAULT, c.symbol)) << c.what;
        }
        EXPECT_EQ(library.IsOpen(), c.open) << c.what;
        EXPECT_NE(library.error().find(c.error), std::string::npos)
            << c.what << ": " << library.error();
        // Looked up again, the answer is the same (the library is opened once).
        EXPECT_EQ(library.Find(c.symbol), address) << c.what;
    }
}

TEST(LazyLibraryDeathTest, RequireEndsTheProgramNamingWhatIsMissing) {
    LazyLibrary missing({"libtessera-no-such-library.so.0"});
    EXPECT_DEATH(missing.Require("cos"), "cannot load libtessera-no-such-library.so.0");
    LazyLibrary math({"libm.so.6"});
    EXPECT_DEATH(math.Require("tessera_no_such_symbol"), "no tessera_no_such_symbol in libm.so.6");
}

}  // namespace
