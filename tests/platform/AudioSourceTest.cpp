#include <gtest/gtest.h>
#include <sndfile.h>

#include <filesystem>
#include <fstream>

#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/TextResources.h"
#include "platform/Time.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ToneGenerator.h"
#include "platform/audio/WavFile.h"

using namespace engine;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Get().Reset();
        AudioClipLibrary::Clear();
        AudioClipLibrary::Register(AudioClip("OneSecond", 1000, std::vector<float>(1000, 0.1f)));
        AudioClipLibrary::Register(AudioClip("HalfSecond", 1000, std::vector<float>(500, 0.1f)));
        source = SceneObject::Create("Sounds")->AddComponent<AudioSource>();
        source->clip = "OneSecond";
    }
    void TearDown() override {
        Engine::Get().Reset();
        AudioClipLibrary::Clear();
    }
    void Frames(int n) { Engine::Get().RunFrames(n, 0.1f); }
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, NonLoopingClipStopsAtItsEnd) {
    EXPECT_FALSE(source->isPlaying());  // added with no clip: nothing started
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frames(9);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.9, 1e-4);
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
}

TEST_F(AudioSourceTest, PitchScalesThePlayingTimeAndTimeScaleDoesNot) {
    source->pitch = 2;
    source->Play();
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());

    Time::SetTimeScale(0);
    source->pitch = 1;
    source->Play();
    Frames(5);
    EXPECT_NEAR(source->time(), 0.5, 1e-4);
    Time::SetTimeScale(1);
}

TEST_F(AudioSourceTest, LoopingClipWrapsAndPlayRestarts) {
    source->loop = true;
    source->Play();
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5, 1e-3);
    source->Play();
    EXPECT_EQ(source->time(), 0);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ChangingTheClipEndsThePlayingOne) {
    source->loop = true;
    source->Play();
    std::uint64_t firstPlay = source->playId();
    source->clip = "HalfSecond";
    EXPECT_FALSE(source->isPlaying());
    source->loop = false;
    source->Play();
    EXPECT_NE(source->playId(), firstPlay);
    Frames(4);
    EXPECT_TRUE(source->isPlaying());
    Frames(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DisabledSourcePlaysNothing) {
    source->playOnAwake = false;
    source->SetEnabled(false);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->pitch = 1.05f;  // values still change
    source->SetEnabled(true);
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->pitch, 1.05f);
}

TEST_F(AudioSourceTest, PlayOnAwakeSourcePlaysWhenEnabledAgain) {
    source->loop = true;
    source->SetEnabled(false);
    source->SetEnabled(true);
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, UnknownClipPlaysNothingAndWarnsOnce) {
    DebugLog::StartCapture();
    source->clip = "NoSuchSound";
    source->Play();
    source->Play();
    auto lines = DebugLog::StopCapture();
    EXPECT_FALSE(source->isPlaying());
    int warnings = 0;
    for (auto& l : lines) warnings += l.find("Audio clip not found: NoSuchSound") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(AudioSourceTest, ClipsResolveFromWavFilesThenBuiltIns) {
    std::string saved = TextResources::Root();
    auto dir = std::filesystem::temp_directory_path() /
               ("hh-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(dir / "audio");
    AudioClip written("Horn", 8000, {0.0f, 0.5f, -0.5f, 1.0f});
    ASSERT_TRUE(WavFile::Write((dir / "audio" / "Horn.wav").string(), written));
    TextResources::SetRoot(dir.string());

    auto horn = AudioClipLibrary::Find("Horn");
    ASSERT_TRUE(horn);
    EXPECT_EQ(horn->sampleRate(), 8000);
    ASSERT_EQ(horn->samples().size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(horn->samples()[i], written.samples()[i], 1e-3f);

    for (const std::string& name : ToneGenerator::BuiltInNames()) {
        auto clip = AudioClipLibrary::Find(name);
        ASSERT_TRUE(clip) << name;
        EXPECT_GT(clip->length(), 0.0) << name;
    }
    TextResources::SetRoot(saved);
    std::filesystem::remove_all(dir);
}

TEST_F(AudioSourceTest, AClipRegisteredAsAMakerIsMadeOnceOnFirstUse) {
    int made = 0;
    AudioClipLibrary::Register("Later", [&] {
        ++made;
        return AudioClip("Later", 1000, std::vector<float>(250, 0.1f));
    });
    EXPECT_EQ(made, 0) << "registering makes nothing";
    auto first = AudioClipLibrary::Find("Later");
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(first->length(), 0.25);
    EXPECT_EQ(AudioClipLibrary::Find("Later"), first);
    EXPECT_EQ(made, 1);
    AudioClipLibrary::Register("Later", [&] {
        ++made;
        return AudioClip("Later", 1000, std::vector<float>(500, 0.1f));
    });
    EXPECT_DOUBLE_EQ(AudioClipLibrary::Find("Later")->length(), 0.5) << "a new maker replaces the clip made";
    AudioClipLibrary::Register("Never", [&] {
        ++made;
        return AudioClip("Never", 1000, {});
    });
    AudioClipLibrary::Register(AudioClip("Never", 1000, std::vector<float>(100, 0.1f)));
    EXPECT_DOUBLE_EQ(AudioClipLibrary::Find("Never")->length(), 0.1) << "a clip replaces a maker";
    AudioClipLibrary::Register("Gone", [&] {
        ++made;
        return AudioClip("Gone", 1000, {});
    });
    AudioClipLibrary::Clear();
    EXPECT_FALSE(AudioClipLibrary::Find("Gone"));
    EXPECT_EQ(made, 2);
}

TEST(AudioWavTest, ChannelsAreMixedDownToMono) {
    auto path = std::filesystem::temp_directory_path() / "hh-stereo.wav";
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.string().c_str(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    const float frames[] = {0.5f, -0.5f, 0.25f, 0.75f, -1.0f, -0.5f};
    ASSERT_EQ(sf_writef_float(file, frames, 3), 3);
    sf_close(file);

    auto clip = WavFile::Read(path.string(), "Stereo");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate(), 22050);
    ASSERT_EQ(clip->samples().size(), 3u);
    const float mono[] = {0.0f, 0.5f, -0.75f};
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(clip->samples()[i], mono[i], 1e-3f);
    std::filesystem::remove(path);
}

TEST(AudioWavTest, RejectsFilesThatAreNotPcmWav) {
    auto path = std::filesystem::temp_directory_path() / "hh-not-a-wav.wav";
    {
        std::ofstream f(path, std::ios::binary);
        f << "RIFF0000WAVEjunk";
    }
    DebugLog::StartCapture();
    EXPECT_FALSE(WavFile::Read(path.string(), "x"));
    EXPECT_FALSE(WavFile::Read((path.string() + ".missing"), "x"));
    DebugLog::StopCapture();
    std::filesystem::remove(path);
}

}  // namespace
