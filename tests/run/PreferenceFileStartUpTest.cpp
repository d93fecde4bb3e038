// Start-up on a preferences file that a hostile user or a failing disk left
// behind: the game always starts, says in the log what it found, keeps every
// preference it could read and never writes over what it could not read.
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunFixture.h"
#include "support/HostileFiles.h"

namespace {

using namespace hostile_files;

// Where the hostile file is after start-up.
enum class Kept { Read, MovedAside, LeftInPlace };

// One start-up case. The test calls lay before the game exists, starts the game, checks the branch
// that kept selects, and calls then last.
struct HostilePreferences {
    const char* name;
    // Gets the path of a file that SetUp has already removed, so it creates whatever should stand
    // there, be it a file, a directory, a pipe or a link.
    std::function<void(const fs::path& file)> lay;
    const char* logged;  // what the log says of the file
    Kept kept;
    // Further checks on the started game.
    std::function<void(const fs::path& file)> then;
};

// A later launch's file: the tutorial done to stage 5, music switched off.
const std::string kLaterLaunch = R"({"TutorialStagePP": 5, "MusicEnabled": 0, "BuildNumber": 78})";

// Parsing runs with exceptions off, so text that is not JSON gives a discarded value instead of
// throwing. A file that cannot be read is parsed as empty bytes and ends the same way.
nlohmann::json FileJson(const fs::path& file) {
    return nlohmann::json::parse(engine::PersistentData::ReadAll(file).value_or(Bytes{}), nullptr, false);
}

// Every case uses the same real path, so the file and its moved-aside copies are removed both
// before and after each one.
class PreferenceFileStartUp : public RunFixture, public ::testing::WithParamInterface<HostilePreferences> {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        // A copy left by an earlier case would hold the name prefs.json.damaged-1, which the
        // MovedAside branch expects to be free.
        RemoveWithAsides(File());
    }
    void TearDown() override {
        RunFixture::TearDown();
        // Comes after the base class has torn down, so that a file written during that step is
        // removed too.
        RemoveWithAsides(File());
    }
    static fs::path File() { return engine::PersistentData::Path() + "/prefs.json"; }
};

// The order matters: the file is laid and its snapshot and the directory listing are taken before
// the application object exists, so that every later difference comes from the start-up.
TEST_P(PreferenceFileStartUp, StartsKeepsWhatItCannotReadAndSaysSo) {
    const HostilePreferences& c = GetParam();
    const fs::path file = File();
    c.lay(file);
    const Snapshot laid = Take(file);
    // Taken after lay, so names that a case fills on purpose count as already there and
    // NewAsideNames reports only what the start-up added.
    const std::vector<fs::path> before = Entries(file.parent_path());
    engine::DebugLog::StartCapture();

    MakeApplicationObject();
    MakeDataLayer();
    Frames(2);
    ASSERT_TRUE(GameController::instance);
    ASSERT_TRUE(GameController::instance->profile);
    // Holds even where the laid file has MusicEnabled 0, so a 1 here does not tell whether the
    // file was read; the tutorial stage does that below.
    EXPECT_EQ(GameController::instance->profile->GetMusicEnabled(), 1) << "every launch switches the music on";
    EXPECT_TRUE(engine::DebugLog::CapturedContains(c.logged)) << c.logged;
    const std::vector<fs::path> aside = NewAsideNames(file, before);

    switch (c.kept) {
        case Kept::Read:
            EXPECT_TRUE(aside.empty());
            // Each Read case lays TutorialStagePP 5, while a fresh start has stage 0, so 5 can
            // only come from the laid file.
            EXPECT_EQ(GameController::instance->tutorialManager->GetTutorialStage(), static_cast<TutorialStage>(5))
                << "the readable preferences are kept";
            break;
        case Kept::MovedAside:
            // Must stop the test on failure, since the next lines read aside[0].
            ASSERT_EQ(aside.size(), 1u);
            EXPECT_EQ(aside[0].filename(), "prefs.json.damaged-1");
            EXPECT_TRUE(engine::DebugLog::CapturedContains("moved aside as " + aside[0].string()));
            EXPECT_EQ(Take(aside[0]), laid) << "the damaged file is kept as it was";
            EXPECT_EQ(FileJson(file)["BuildNumber"], 78) << "a new file holds the first launch's preferences";
            // Several of the damaged files contain TutorialStagePP 5 in their text. A 0 shows that
            // nothing was salvaged from them.
            EXPECT_EQ(FileJson(file)["TutorialStagePP"], 0);
            break;
        case Kept::LeftInPlace:
            EXPECT_TRUE(aside.empty());
            EXPECT_TRUE(engine::DebugLog::CapturedContains("nothing is written over the file"));
            // Changes a preference so that the store has something to save. The frame and the quit
            // then pass through both moments at which a write could happen.
            GameController::instance->profile->SetHasSeenTutorial(1);
            Frames(1);
            engine::Engine::Get().SendApplicationQuit();
            EXPECT_EQ(Take(file), laid) << "no write, at the end of a frame or at quit, replaces it";
            EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
            break;
    }
    // A failed ASSERT in the switch leaves the test before this point. The check is needed because
    // calling an empty std::function throws.
    if (c.then) c.then(file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceFileStartUp,
    ::testing::Values(
        HostilePreferences{"Directory", Directory, "is damaged (a directory)", Kept::MovedAside, nullptr},
        HostilePreferences{"NamedPipe", [](const fs::path& file) { ASSERT_TRUE(NamedPipe(file)); },
                           "is damaged (a named pipe)", Kept::MovedAside, nullptr},
        HostilePreferences{"LinkToDevZero", LinkToDevZero, "is damaged (a device)", Kept::MovedAside, nullptr},
        HostilePreferences{"ReadFails", LinkToFileThatFailsToRead, "is damaged (Input/output error)", Kept::MovedAside,
                           nullptr},
        HostilePreferences{"Oversized",
                           [](const fs::path& file) {
                               // The padding alone is as long as the limit, and the 33 characters
                               // around it put the file over. The text is well-formed JSON, so
                               // only its size can be the reason for refusing it.
                               WriteText(file, R"({"TutorialStagePP": 5, "pad": ")" +
                                                   std::string(engine::PreferenceStore::kMaxFileBytes, 'x') + "\"}");
                           },
                           "more than the 1048576 bytes", Kept::MovedAside, nullptr},
        HostilePreferences{"CutShort", [](const fs::path& file) { WriteText(file, kLaterLaunch.substr(0, 30)); },
                           "is damaged (not JSON)", Kept::MovedAside, nullptr},
        HostilePreferences{"NestedTooDeep",
                           [](const fs::path& file) {
                               // The brackets balance, so depth is the only thing wrong: 100,000
                               // levels against the 64 named in the log message.
                               const std::size_t depth = 100'000;
                               WriteText(file, R"({"TutorialStagePP": 5, "k": )" + std::string(depth, '[') +
                                                   std::string(depth, ']') + "}");
                           },
                           "is damaged (values nested more than 64 deep)", Kept::MovedAside, nullptr},
        HostilePreferences{"CutShortWithEveryNameTaken",
                           [](const fs::path& file) {
                               // With no name left to move to, the file has to stay where it is,
                               // which is what makes this case LeftInPlace although its content
                               // equals that of CutShort.
                               TakeEveryAsideName(file, true);
                               // The first 30 characters end inside the name MusicEnabled, leaving
                               // a string and the object open.
                               WriteText(file, kLaterLaunch.substr(0, 30));
                           },
                           "could not be moved aside (every name it could take is in use)", Kept::LeftInPlace, nullptr},
        // Values the store cannot hold read as absent; the others are kept, and
        // the file keeps the unreadable ones as they stood.
        HostilePreferences{"ValuesOutOfRange",
                           [](const fs::path& file) {
                               // 4294967297 is 2^32 + 1 and -2147483649 is one below the smallest
                               // 32-bit int; 1.5 is not whole and [1] is not a single value. The
                               // stage, the music switch and the string are readable and must
                               // survive beside them.
                               WriteText(file, R"({"TutorialStagePP": 5, "HasSeenTutorial": 4294967297,
                                                  "RewardedVideoMysteryBox": -2147483649, "HasSeenFirstAd": 1.5,
                                                  "GetCanSeenNotification": [1], "MusicEnabled": 0,
                                                  "FirstRewardedVideoAd": "slot-1"})");
                           },
                           "\"HasSeenTutorial\" in", Kept::Read,
                           [](const fs::path& file) {
                               PlayerProfile& profile = *GameController::instance->profile;
                               for (const char* key : {"HasSeenTutorial", "RewardedVideoMysteryBox", "HasSeenFirstAd",
                                                       "GetCanSeenNotification"}) {
                                   EXPECT_FALSE(engine::PreferenceStore::HasKey(key)) << key;
                                   EXPECT_TRUE(engine::DebugLog::CapturedContains(std::string("\"") + key + "\" in"))
                                       << key;
                               }
                               // Cut to 32 bits, 4294967297 would become 1 and the tutorial would
                               // count as seen. Absent, it reads as 0.
                               EXPECT_EQ(profile.GetHasSeenTutorial(), 0) << "not wrapped to 1";
                               EXPECT_EQ(profile.GetFirstRewardedVideoAd(), "slot-1");
                               const nlohmann::json saved = FileJson(file);
                               // Compares the digits as text, so a number that passed through a
                               // narrower type or a rounding would show.
                               EXPECT_EQ(saved["HasSeenTutorial"].dump(), "4294967297") << "written back unchanged";
                               EXPECT_EQ(saved["RewardedVideoMysteryBox"].dump(), "-2147483649");
                               EXPECT_EQ(saved["HasSeenFirstAd"], 1.5);
                               // The laid file had 0 here, so a 1 proves that the file was
                               // rewritten, and that the odd values above were carried over rather
                               // than merely left alone.
                               EXPECT_EQ(saved["MusicEnabled"], 1);
                               profile.SetHasSeenTutorial(1);
                               engine::Engine::Get().SendApplicationQuit();
                               EXPECT_EQ(FileJson(file)["HasSeenTutorial"], 1) << "until the game sets the key";
                           }},
        HostilePreferences{"ValueAtTheTopOfTheRange",
                           [](const fs::path& file) {
                               // 2147483647 is the largest 32-bit int, so this is the last value
                               // that must still be accepted.
                               WriteText(file, R"({"TutorialStagePP": 5, "RewardedVideoMysteryBox": 2147483647})");
                           },
                           "", Kept::Read,
                           [](const fs::path&) {
                               EXPECT_EQ(GameController::instance->profile->GetRewardedVideoMysteryBox(), INT_MAX);
                           }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
