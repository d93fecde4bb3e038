#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/DebugLog.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"

using namespace engine;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = PersistentData::Path() + "/prefs-test.json";
        std::filesystem::remove(file);
        PreferenceStore::LoadFrom(file);
    }
    void TearDown() override {
        PreferenceStore::ResetForTests();
        std::filesystem::remove(file);
    }
    std::string file;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReload) {
    PreferenceStore::SetInt("MusicPP", 1);
    PreferenceStore::SetString("name", "Rider \"one\"");
    PreferenceStore::SetInt("gone", 3);
    PreferenceStore::DeleteKey("gone");
    PreferenceStore::LoadFrom(file);
    EXPECT_EQ(PreferenceStore::GetInt("MusicPP"), 1);
    EXPECT_EQ(PreferenceStore::GetString("name"), "Rider \"one\"");
    EXPECT_FALSE(PreferenceStore::HasKey("gone"));
    EXPECT_EQ(PreferenceStore::GetInt("missing", -5), -5);
    EXPECT_EQ(PreferenceStore::GetString("MusicPP", "dflt"), "dflt")
        << "a value of the other kind reads as the default";
    EXPECT_FALSE(std::filesystem::exists(file + ".tmp")) << "no temporary file is left behind";
}

struct DamagedCase {
    const char* name;
    const char* contents;
};

class DamagedPreferenceFile : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferenceFile, ReadsAsEmptyAndLogs) {
    {
        std::ofstream out(file, std::ios::binary);
        out << GetParam().contents;
    }
    DebugLog::StartCapture();
    PreferenceStore::LoadFrom(file);
    auto lines = DebugLog::StopCapture();
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("damaged"), std::string::npos);
    PreferenceStore::SetInt("a", 2);  // the store works again and rewrites the file
    PreferenceStore::LoadFrom(file);
    EXPECT_EQ(PreferenceStore::GetInt("a"), 2);
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferenceFile,
                         ::testing::Values(DamagedCase{"cut", "{\"a\": 1, \"b"}, DamagedCase{"array", "[1,2]"},
                                           DamagedCase{"binary", "\x01\x02\xff"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
