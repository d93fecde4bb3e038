// The desktop entry that the install script writes starts the game's own
// path, however awkward its characters, and hands a link to it as one
// argument: nothing in a link is run.
#include <gtest/gtest.h>

#include <gio/gdesktopappinfo.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/PersistentData.h"

namespace {

namespace fs = std::filesystem;

const std::string kScript = std::string(HH_ASSETS_DIR) + "/../scripts/install-desktop-entry.sh";

struct EntryCase {
    const char* name;
    const char* directory;  // where the game's executable lies
    bool installs;          // false: the script refuses the path
};
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.directory; }

class DesktopEntry : public ::testing::TestWithParam<EntryCase> {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side apart. Cases within one
        // process share the same path, which is why it is emptied before it is created.
        home = engine::PersistentData::Path() + "/desktop-entry-" + std::to_string(::getpid());
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the tear-down.
        fs::remove_all(home, ec);
    }
    // Runs the install script for `binary` with this test's home; its exit status.
    int Install(const std::string& binary) const {
        // The variables are set in the child only, so the script sees the test's home while the
        // test process keeps its own environment.
        const pid_t child = ::fork();
        if (child == 0) {
            ::setenv("HOME", home.c_str(), 1);
            ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
            ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
            // _exit leaves without running the exit handlers and flushing the stream buffers that
            // the child inherited from the test.
            if (!::freopen("/dev/null", "w", stdout)) ::_exit(127);
            ::execl("/bin/bash", "bash", kScript.c_str(), binary.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A script ended by a signal has no exit status and reads as -1, so it cannot pass for a
        // success.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A stand-in for the game that writes the arguments it was started with, one a line.
    std::string FakeGame(const std::string& directory) const {
        fs::create_directories(directory);
        const std::string binary = directory + "/highway-hopper";
        // The arguments go to args.new, which is then renamed, because ArgumentsOfTheLaunch waits
        // only until args exists and could otherwise read a half-written file. "$0" makes the
        // first line the path that was started.
        std::ofstream(binary) << "#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"" << home << "/args.new\" && mv \""
                              << home << "/args.new\" \"" << home << "/args\"\n";
        fs::permissions(binary, fs::perms::owner_all);
        return binary;
    }
    std::vector<std::string> ArgumentsOfTheLaunch() const {
        const std::string path = home + "/args";
        // The launch does not wait for the started program, so its file is polled for, up to 100
        // times 50 ms or about five seconds. If it never appears, the list stays empty and the
        // comparison fails.
        for (int i = 0; i < 100 && !fs::exists(path); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::ifstream in(path);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::string home;
};

TEST_P(DesktopEntry, StartsTheGameWithTheLinkAsOneArgument) {
    const std::string binary = FakeGame(home + "/" + GetParam().directory);
    const std::string entry = home + "/data/applications/highway-hopper.desktop";
    if (!GetParam().installs) {
        EXPECT_NE(Install(binary), 0);
        EXPECT_FALSE(fs::exists(entry));
        return;
    }
    ASSERT_EQ(Install(binary), 0);
    GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry.c_str());
    ASSERT_NE(info, nullptr) << "the entry does not load";
    // The link holds a command substitution, backticks, quotes, a semicolon and a pipe. If a shell
    // interpreted it, the substitution would create the file "ran", whose absence is checked last.
    const std::string link = "highway-hopper://promo/x?a=1&b=$(touch " + home + "/ran) \"'`id`;|";
    GList* uris = g_list_append(nullptr, const_cast<char*>(link.c_str()));
    GError* error = nullptr;
    const bool launched = g_app_info_launch_uris(G_APP_INFO(info), uris, nullptr, &error);
    // The list only borrows the characters of link, so freeing its nodes is enough.
    g_list_free(uris);
    g_object_unref(info);
    ASSERT_TRUE(launched) << (error ? error->message : "");
    EXPECT_EQ(ArgumentsOfTheLaunch(), (std::vector<std::string>{binary, link}));
    EXPECT_FALSE(fs::exists(home + "/ran"));
}

// A percent sign introduces a field code in the Exec line of a desktop entry; it is the one
// character here whose path must be refused.
INSTANTIATE_TEST_SUITE_P(
    Paths, DesktopEntry,
    ::testing::Values(EntryCase{"Plain", "plain", true}, EntryCase{"Blanks", "with blanks", true},
                      EntryCase{"Quote", "quote\"d", true}, EntryCase{"Dollar", "dollar$HOME", true},
                      EntryCase{"Backslash", "back\\slash", true}, EntryCase{"Backtick", "back`tick`", true},
                      EntryCase{"Ampersand", "amper&sand", true}, EntryCase{"Percent", "per%cent", false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
