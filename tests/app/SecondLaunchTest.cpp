// A second launch of the game for the same data directory hands its deep
// link to the running game and exits instead of running a second game.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/PersistentData.h"
#include "platform/services/LinkHandOver.h"

namespace {

namespace fs = std::filesystem;

// Runs the game's executable with `arguments`; its exit status.
int Launch(const std::string& arguments) {
    const std::string command = std::string("'") + HH_GAME_BINARY + "' " + arguments + " > /dev/null 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class SecondLaunch : public ::testing::Test {
protected:
    void SetUp() override {
        dir = engine::PersistentData::Path() + "/second-launch";
        fs::create_directories(dir);
        fs::create_directories(dir + "-runtime");
        fs::permissions(dir + "-runtime", fs::perms::owner_all);
        ::setenv("XDG_RUNTIME_DIR", (dir + "-runtime").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        fs::remove_all(dir, ec);
        fs::remove_all(dir + "-runtime", ec);
    }
    std::string dir;
};

TEST_F(SecondLaunch, HandsItsLinkToTheRunningGameAndExits) {
    engine::LinkHandOver running(dir);  // the running game, as far as the hand-over goes
    ASSERT_EQ(running.ClaimDirectory(), engine::LinkHandOver::Claim::First);
    std::mutex mutex;
    std::condition_variable arrived;
    std::vector<std::string> received;
    ASSERT_TRUE(running.Listen([&](std::string text) {
        std::lock_guard lock(mutex);
        received.push_back(std::move(text));
        arrived.notify_all();
    }));

    EXPECT_EQ(Launch("--data-dir '" + dir + "' 'highway-hopper://promo/2'"), 0);
    std::unique_lock lock(mutex);
    arrived.wait_for(lock, std::chrono::seconds(5), [&] { return !received.empty(); });
    EXPECT_EQ(received, (std::vector<std::string>{"highway-hopper://promo/2"}));
    EXPECT_FALSE(fs::exists(dir + "/g.s")) << "the second launch wrote no save";
}

TEST_F(SecondLaunch, WithoutALinkSaysTheGameIsRunningAndExits) {
    engine::LinkHandOver running(dir);
    ASSERT_EQ(running.ClaimDirectory(), engine::LinkHandOver::Claim::First);
    EXPECT_EQ(Launch("--headless --script /dev/null --data-dir '" + dir + "'"), 1);
    EXPECT_FALSE(fs::exists(dir + "/g.s"));
}

}  // namespace
