// The window front end's link opener reaches the desktop's opener with the link intact.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/SystemBrowser.h"

namespace fs = std::filesystem;

namespace {

class SystemBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("tessera-browser-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // getenv gives null for an unset variable, and a std::string must not be built from null.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    }
    void TearDown() override {
        ::setenv("PATH", oldPath.c_str(), 1);
        fs::remove_all(dir);
    }
    // A stand-in for the desktop's opener that writes what it was given, or fails.
    void InstallOpener(int exitCode) {
        const fs::path opener = dir / "xdg-open";
        // The script writes to a .tmp file and then renames it, so Opened, which waits for the
        // final name, can't read half a link. The '%s' keeps percent signs in a link from being
        // read as a format.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (dir / "opened").string()
                              << ".tmp' && mv '" << (dir / "opened").string() << ".tmp' '"
                              << (dir / "opened").string() << "'\nexit " << exitCode << "\n";
        ::chmod(opener.c_str(), 0755);
        ::setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);
    }
    std::string Opened() {
        // The opener may still be running when the call under test returns, so this waits up to
        // 500 * 10 ms = 5 s. After that the missing file reads as an empty string and the
        // comparison fails.
        for (int i = 0; i < 500 && !fs::exists(dir / "opened"); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "opened");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    fs::path dir;
    std::string oldPath;
};

TEST_F(SystemBrowserTest, TheLinkReachesTheDesktopsOpenerWhole) {
    InstallOpener(0);
    // Unquoted in a shell, the & would end the command and the space would split the argument; the
    // script records only its first argument, so a split link would come out short.
    const std::string url = "https://example.org/privacy?lang=en&x=1 2";
    EXPECT_TRUE(engine::OpenInSystemBrowser(url));
    EXPECT_EQ(Opened(), url);
}

}  // namespace
