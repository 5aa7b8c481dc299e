#pragma once
// The base of the tests that run the built game: a fresh folder of the test's own, removed after
// it, the game run in it with its output kept, and readers of what the run left there.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Executable.h"

namespace tessera::apptest {

struct Result {
    int code = -1;
    std::string out, err;
};

class AppFolderTest : public ::testing::Test {
protected:
    // prefix starts the folder's name in the temporary folder.
    explicit AppFolderTest(const char* prefix) : prefix_(prefix) {}

    void SetUp() override {
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              (prefix_ + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(std::filesystem::exists(Executable())) << Executable();
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(dir / name, std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(dir / name, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Runs the game in the test's folder; `env` goes before it ("env -u DISPLAY").
    Result Run(const std::string& args, const std::string& env = "") {
        const std::string cmd = "cd '" + dir.string() + "' && " + env + " '" +
                                Executable().string() + "' " + args + " > out.txt 2> err.txt";
        const int status = std::system(cmd.c_str());
        Result r;
        r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        r.out = Read("out.txt");
        r.err = Read("err.txt");
        return r;
    }

    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    static void ExpectOneLineNaming(const std::string& err, const std::string& named) {
        const auto lines = Lines(err);
        ASSERT_EQ(lines.size(), 1u) << err;
        EXPECT_NE(lines[0].find(named), std::string::npos) << err;
    }

    std::filesystem::path dir;

private:
    std::string prefix_;
};

}  // namespace tessera::apptest
