// Installs the built game under a fresh prefix and runs it from there, as a packaged game runs.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Executable.h"

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(InstallTest, TheInstalledGameFindsItsAssetsUnderItsPrefixAndHasAMenuEntry) {
#if !defined(TESSERA_BUILD_DIR) || !defined(TESSERA_CMAKE)
    GTEST_SKIP() << "the build folder is not known to this test binary";
#else
    const fs::path prefix =
        fs::temp_directory_path() / ("tessera-install-" + std::to_string(::getpid()));
    fs::remove_all(prefix);
    const std::string install = std::string("'") + TESSERA_CMAKE + "' --install '" +
                                TESSERA_BUILD_DIR + "' --prefix '" + prefix.string() +
                                "' >/dev/null";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    EXPECT_TRUE(fs::is_regular_file(prefix / "bin" / "tessera"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/tessera/assets/Configs/ConfigLevels.csv"));
    EXPECT_TRUE(fs::is_regular_file(prefix / "share/icons/hicolor/256x256/apps/tessera.png"));
    const std::string entry = Slurp(prefix / "share/applications/tessera.desktop");
    EXPECT_NE(entry.find("Exec=tessera"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=tessera"), std::string::npos) << entry;

    // A fresh install goes from the terms to the first level on the installed assets.
    const fs::path script = prefix / "to_level1.txt";
    std::ofstream(script) << "wait 70\ntap LoaderCanvas/AgreeTermPanel/Accept\nuntil Game 20\n";
    const fs::path out = prefix / "out.txt";
    const std::string run = "env -u TESSERA_ASSETS_DIR '" + (prefix / "bin" / "tessera").string() +
                            "' --headless --script '" + script.string() + "' >'" + out.string() +
                            "' 2>&1";
    EXPECT_EQ(std::system(run.c_str()), 0) << Slurp(out);
    EXPECT_NE(Slurp(out).find("Game"), std::string::npos) << Slurp(out);
    fs::remove_all(prefix);
#endif
}

}  // namespace
