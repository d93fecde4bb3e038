#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"

// Every test program gets a private, empty data directory so that no test
// touches a player's real save or preferences.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::string dir = (std::filesystem::temp_directory_path() / ("hh-test-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(dir);
    engine::PersistentData::SetPath(dir);
    if (!std::getenv("HH_TEST_VERBOSE")) engine::DebugLog::SetEchoToStderr(false);
    int result = RUN_ALL_TESTS();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    return result;
}
