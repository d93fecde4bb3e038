/*
 * Checks that preferences survive a reload, that damaged files read as empty, and when changes
 * reach the disk. Tests set values through the static PreferenceStore and then either load the
 * file again or read it directly, past the store. Changes made in a frame are gathered in memory
 * and written together at its end. Those made between frames are written by a flush, a pause, a
 * quit or the loading of another file.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>

#include <nlohmann/json.hpp>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/PersistentData.h"
#include "platform/PreferenceStore.h"
#include "support/HostileFiles.h"

using namespace engine;

namespace {

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = PersistentData::Path() + "/prefs-test.json";
        // Leaves no values from an earlier run, so the load that follows starts empty. Removing a
        // file that is not there is no error.
        std::filesystem::remove(file);
        PreferenceStore::LoadFrom(file);
    }
    // The files are removed last, so that anything the two resets write to them goes too.
    void TearDown() override {
        Engine::Get().Reset();
        PreferenceStore::ResetForTests();
        hostile_files::RemoveWithAsides(file);
    }
    // What the file holds now (null when it is not there).
    nlohmann::json OnDisk() const {
        // With exceptions turned off, text that cannot be parsed gives a discarded value instead
        // of a throw that would end the test.
        std::ifstream in(file);
        return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    }
    // Each durable write puts a new file in place.
    ino_t FileIdentity() const {
        // The word struct is needed because a function has the same name. A result of 0 stands for
        // a file that cannot be read.
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_ino : 0;
    }
    std::string file;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReload) {
    PreferenceStore::SetInt("MusicPP", 1);
    PreferenceStore::SetString("name", "Rider \"one\"");
    PreferenceStore::SetInt("gone", 3);
    PreferenceStore::DeleteKey("gone");
    // Loading the same file again makes the checks below depend on what was written. The quotes in
    // the name also test the escaping.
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
    // Written out as a C string, so the contents end at the first zero byte.
    const char* contents;
};

class DamagedPreferenceFile : public PreferenceStoreTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(DamagedPreferenceFile, ReadsAsEmptyAndLogs) {
    {
        // The inner block closes the stream, which puts the contents on disk before the store
        // loads them.
        std::ofstream out(file, std::ios::binary);
        out << GetParam().contents;
    }
    DebugLog::StartCapture();
    PreferenceStore::LoadFrom(file);
    auto lines = DebugLog::StopCapture();
    // The cut file holds a complete entry for this key before the break, and even that must not be
    // taken over.
    EXPECT_FALSE(PreferenceStore::HasKey("a"));
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines[0].find("damaged"), std::string::npos);
    PreferenceStore::SetInt("a", 2);  // the store works again and rewrites the file
    PreferenceStore::LoadFrom(file);
    EXPECT_EQ(PreferenceStore::GetInt("a"), 2);
}

// Sets a dozen keys in its per-frame call, as a first launch does, and notes
// later in the same frame what the file held then.
class Changer : public Component {
public:
    std::string file;
    // Stays empty until the late call has run. An empty optional equals no value, so the
    // comparison in the test also fails if the call never came.
    std::optional<nlohmann::json> seenLate;

protected:
    void OnUpdate() override {
        for (int i = 0; i < 12; ++i) PreferenceStore::SetInt("key" + std::to_string(i), i);
    }
    // Runs after the update call of the same frame and reads the file itself, because the store
    // would answer with the new values from memory.
    void OnLateUpdate() override {
        std::ifstream in(file);
        seenLate = nlohmann::json::parse(in, nullptr, false);
    }
};

TEST_F(PreferenceStoreTest, AFramesChangesAreWrittenTogetherAtItsEnd) {
    Engine::Get().Reset();
    // Puts a first key on disk, so the file exists and its state during the frame can be compared
    // with a real value.
    PreferenceStore::SetInt("before", 1);
    PreferenceStore::Flush();
    const nlohmann::json before = OnDisk();
    auto* changer = SceneObject::Create("Changer")->AddComponent<Changer>();
    changer->file = file;

    Engine::Get().Frame(0.02f);
    EXPECT_EQ(changer->seenLate, before) << "nothing is written during the frame";
    EXPECT_FALSE(PreferenceStore::HasPendingChanges());
    const nlohmann::json after = OnDisk();
    EXPECT_EQ(after["before"], 1);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(after["key" + std::to_string(i)], i);

    // Disabled, the changer sets nothing in the next frame. The file must then keep its identity,
    // since a write would put a new one in its place.
    changer->SetEnabled(false);
    const ino_t written = FileIdentity();
    Engine::Get().Frame(0.02f);
    EXPECT_EQ(FileIdentity(), written) << "a frame without a change writes nothing";
}

struct FlushCase {
    const char* name;
    // Gets the path of the test's file, which the case that loads another file uses to build a
    // second path.
    std::function<void(const std::string& file)> event;
    bool writes;
};

class PendingChanges : public PreferenceStoreTest, public ::testing::WithParamInterface<FlushCase> {};

TEST_P(PendingChanges, AreWrittenBeforeTheApplicationCanEnd) {
    Engine::Get().Reset();
    // Flushed at once, so that the file exists and the missing late key can be told from a missing
    // file.
    PreferenceStore::SetInt("early", 1);
    PreferenceStore::Flush();
    PreferenceStore::SetInt("late", 7);  // between frames, as a pause or quit handler would
    EXPECT_FALSE(OnDisk().contains("late")) << "not written at once";
    GetParam().event(file);
    const nlohmann::json onDisk = OnDisk();
    EXPECT_EQ(onDisk.contains("late"), GetParam().writes);
    if (GetParam().writes) {
        EXPECT_EQ(onDisk["late"], 7);
    }
}

// Loading another file must write the waiting change to the old one first, which is the file the
// test reads. Resuming is the counterexample: it leaves the change waiting.
INSTANTIATE_TEST_SUITE_P(
    Events, PendingChanges,
    ::testing::Values(FlushCase{"Pause", [](const std::string&) { Engine::Get().SendApplicationPause(true); }, true},
                      FlushCase{"Quit", [](const std::string&) { Engine::Get().SendApplicationQuit(); }, true},
                      FlushCase{"AnotherFileLoaded",
                                [](const std::string& file) { PreferenceStore::LoadFrom(file + ".other"); }, true},
                      FlushCase{"Resume", [](const std::string&) { Engine::Get().SendApplicationPause(false); },
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

// The array is valid JSON but not an object with keys, so it counts as damaged just like the text
// that cannot be parsed.
INSTANTIATE_TEST_SUITE_P(Files, DamagedPreferenceFile,
                         ::testing::Values(DamagedCase{"cut", "{\"a\": 1, \"b"}, DamagedCase{"array", "[1,2]"},
                                           DamagedCase{"binary", "\x01\x02\xff"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
