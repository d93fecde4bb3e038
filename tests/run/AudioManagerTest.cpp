/*
 * Plays and stops effects by name on an AudioManager and reads the result from their audio
 * sources: clip, loop flag, pitch and whether they are playing. The fixture registers short clips
 * and builds one manager with a music source and seven effects that cover the different effect
 * types. Tests then let the engine run for a chosen time, so their outcome depends on that time
 * compared with the clip length of 0.1 s.
 */
#include <set>

#include "RunFixture.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "run/AudioManager.h"

namespace {

class Sounds : public RunFixture {
protected:
    void SetUp() override {
        RunFixture::SetUp();
        for (const char* name : {"start", "loop", "end", "a", "b", "c", "once"})
            engine::AudioClipLibrary::Register(engine::AudioClip(name, 100, std::vector<float>(10, 0.1f)));  // 0.1 s
        StoreStage(TutorialStage::TapToPlay);
        MakeApplicationObject();
        // Holding creation lets musicSource and soundEffects be filled in before the manager's
        // start-up gives each effect its source.
        engine::Engine::Get().HoldCreation();
        engine::SceneObject* object = engine::SceneObject::Create("AudioManager");
        manager = object->AddComponent<AudioManager>();
        music = object->AddComponent<engine::AudioSource>();
        music->music = true;
        manager->musicSource = music;
        // UiClick is listed twice, first with the clip "once" and last with "a", so that the tests
        // can show which entry a lookup by name returns.
        manager->soundEffects = {
            Effect("UiClick", SoundEffectType::PlayOnce, {"once"}),
            Effect("Headstart", SoundEffectType::Loop, {"loop"}),
            Effect("CopSiren", SoundEffectType::StartLoopEnd, {"start", "loop", "end"}),
            Effect("SportsCar", SoundEffectType::StartLoopEnd, {"start", "loop", "end"}),
            Effect("CashCollected", SoundEffectType::PitchShift, {"once"}),
            Effect("Skid", SoundEffectType::Random, {"a", "b", "c"}),
            Effect("UiClick", SoundEffectType::PlayOnce, {"a"}),
        };
        engine::Engine::Get().ReleaseCreation();
        Frames(1);
    }
    void TearDown() override {
        RunFixture::TearDown();
        // The library is static, so clips registered in SetUp would carry over into the next test.
        engine::AudioClipLibrary::Clear();
    }
    static SoundEffect Effect(const std::string& name, SoundEffectType type, std::vector<std::string> clips) {
        SoundEffect effect;
        effect.name = name;
        effect.type = type;
        effect.clips = std::move(clips);
        effect.volume = 0.8f;
        return effect;
    }
    // Takes only names that are in the list, because the result of FindEffect is dereferenced
    // without a check.
    engine::AudioSource& Source(const std::string& name) { return *manager->FindEffect(name)->source; }

    AudioManager* manager = nullptr;
    engine::AudioSource* music = nullptr;
};

TEST_F(Sounds, EachEffectGetsItsOwnSourceAtCreation) {
    EXPECT_EQ(AudioManager::instance, manager);
    EXPECT_TRUE(manager->sceneObject().IsPersistent());
    const auto sources = manager->sceneObject().GetComponents<engine::AudioSource>();
    EXPECT_EQ(sources.size(), 8u);  // the music and seven effects
    // A Loop effect has its clip and loop flag in place from creation. A StartLoopEnd effect
    // begins with loop off, since its start clip must play through just once.
    EXPECT_EQ(Source("Headstart").clip, "loop");
    EXPECT_TRUE(Source("Headstart").loop);
    EXPECT_FALSE(Source("CopSiren").loop);
    EXPECT_FLOAT_EQ(Source("UiClick").volume, 0.8f);
    EXPECT_FALSE(Source("UiClick").isPlaying());
}

TEST_F(Sounds, PlaysByNameAndWarnsForAnUnknownName) {
    manager->PlaySoundEffect("UiClick");
    EXPECT_TRUE(Source("UiClick").isPlaying());
    EXPECT_EQ(Source("UiClick").clip, "once") << "the first of two effects with one name";
    manager->PlaySoundEffect("Nope");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Sound : Nope not found."));
    manager->StopSoundEffect("Nope2");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Sound : Nope2 not found."));
    // 0.2 s outlasts the 0.1 s clip, so the single play is over by itself. Headstart below still
    // sounds after 0.5 s, five clip lengths, and needs the stop call.
    engine::Engine::Get().RunSeconds(0.2f, kFrame);
    EXPECT_FALSE(Source("UiClick").isPlaying());
    manager->PlaySoundEffect("Headstart");
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    EXPECT_TRUE(Source("Headstart").isPlaying());
    manager->StopSoundEffect("Headstart");
    EXPECT_FALSE(Source("Headstart").isPlaying());
}

TEST_F(Sounds, PitchShiftRisesForQuickRepeatsAndFallsBackAfterAPause) {
    // Each play half a second after the last adds 0.05, so five plays climb from 1.0 to 1.20. The
    // last pass already waits 0.5 s, and with the 1.5 s after the loop the gap is 2 s, long enough
    // to bring the pitch back to 1.0.
    const std::vector<float> expected = {1.0f, 1.05f, 1.10f, 1.15f, 1.20f};
    for (float pitch : expected) {
        manager->PlaySoundEffect("CashCollected");
        EXPECT_NEAR(Source("CashCollected").pitch, pitch, 1e-5f);
        engine::Engine::Get().RunSeconds(0.5f, kFrame);
    }
    engine::Engine::Get().RunSeconds(1.5f, kFrame);
    manager->PlaySoundEffect("CashCollected");
    EXPECT_FLOAT_EQ(Source("CashCollected").pitch, 1.0f);
}

TEST_F(Sounds, PitchShiftGapIsGameTime) {
    manager->PlaySoundEffect("CashCollected");
    // At half speed the 2 s count as 1 s, so the pitch still rises. Measured in real time, the
    // same gap would have reset it, as in the test above.
    engine::Time::SetTimeScale(0.5f);
    engine::Engine::Get().RunSeconds(2.0f, kFrame);  // 1 s of game time
    manager->PlaySoundEffect("CashCollected");
    EXPECT_NEAR(Source("CashCollected").pitch, 1.05f, 1e-5f);
}

TEST_F(Sounds, StartLoopEndPlaysStartThenLoopsThenEnds) {
    engine::AudioSource& siren = Source("CopSiren");
    manager->PlaySoundEffect("CopSiren");
    EXPECT_EQ(siren.clip, "start");
    manager->PlaySoundEffect("CopSiren");
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Failed to Play SoundEffect"));
    // After 0.3 s the start clip has run out and the loop has followed. Stopping then swaps in the
    // end clip with loop off, so the siren falls silent by itself after another 0.1 s.
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    EXPECT_EQ(siren.clip, "loop");
    EXPECT_TRUE(siren.loop);
    EXPECT_TRUE(siren.isPlaying());
    manager->StopSoundEffect("CopSiren");
    EXPECT_EQ(siren.clip, "end");
    EXPECT_FALSE(siren.loop);
    EXPECT_TRUE(siren.isPlaying());
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    EXPECT_FALSE(siren.isPlaying());
}

TEST_F(Sounds, StoppingBeforeTheLoopCancelsTheLoop) {
    engine::AudioSource& siren = Source("CopSiren");
    manager->PlaySoundEffect("CopSiren");
    Frames(1);
    manager->StopSoundEffect("CopSiren");
    // The stop is logged as failed because the loop has not begun, yet it still cancels the loop:
    // the clip is "start" after 0.5 s, and the effect accepts a new play.
    EXPECT_TRUE(engine::DebugLog::CapturedContains("Failed to Stop SoundEffect"));
    EXPECT_TRUE(siren.isPlaying()) << "the start clip plays on";
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    EXPECT_FALSE(siren.isPlaying());
    EXPECT_EQ(siren.clip, "start");
    manager->PlaySoundEffect("CopSiren");
    EXPECT_TRUE(siren.isPlaying()) << "it can be played again";
}

TEST_F(Sounds, RandomDrawsEveryClip) {
    std::set<std::string> seen;
    // With even draws, the chance that one of three clips is missing after 60 plays is about 3 *
    // (2/3)^60, less than one in a thousand million.
    for (int i = 0; i < 60; ++i) {
        manager->PlaySoundEffect("Skid");
        seen.insert(Source("Skid").clip);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(Sounds, StopAllSoundsEndsTheRunLoops) {
    manager->StopAllSounds();  // nothing playing: nothing audible changes
    EXPECT_FALSE(Source("CopSiren").isPlaying());
    manager->PlaySoundEffect("Headstart");
    manager->PlaySoundEffect("SportsCar");
    // 0.3 s brings SportsCar into its loop, so StopAllSounds moves it on to its end clip. CopSiren
    // is started and stopped within one frame and must not reach its loop later.
    engine::Engine::Get().RunSeconds(0.3f, kFrame);
    manager->PlaySoundEffect("CopSiren");
    manager->StopAllSounds();
    EXPECT_FALSE(Source("Headstart").isPlaying());
    EXPECT_EQ(Source("SportsCar").clip, "end");
    engine::Engine::Get().RunSeconds(0.5f, kFrame);
    EXPECT_FALSE(Source("SportsCar").isPlaying());
    EXPECT_FALSE(Source("CopSiren").isPlaying());
    EXPECT_NE(Source("CopSiren").clip, "loop");
}

TEST_F(Sounds, SwitchesTakeOnlyOneAsOn) {
    struct Case {
        int value;
        bool enabled;
    };
    // 2 counts as off just like 0, and the final 1 shows that the switches can be turned on again.
    for (Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{1, true}}) {
        manager->SetMusicActive(c.value);
        manager->SetSoundEffectsActive(c.value);
        EXPECT_EQ(music->enabled(), c.enabled) << c.value;
        EXPECT_EQ(Source("UiClick").enabled(), c.enabled) << c.value;
    }
    manager->SetSoundEffectsActive(0);
    manager->PlaySoundEffect("CashCollected");
    manager->PlaySoundEffect("CashCollected");
    EXPECT_FALSE(Source("CashCollected").isPlaying());
    EXPECT_NEAR(Source("CashCollected").pitch, 1.05f, 1e-5f) << "a disabled source still takes its pitch";
}

TEST_F(Sounds, SettingsAtSetUpAndALaterCopy) {
    EXPECT_TRUE(music->enabled()) << "the profile switches music on at every start";
    // A second manager removes its own object and leaves the instance pointing at the first.
    engine::Ref<engine::SceneObject> copy = engine::SceneObject::Create("AudioManager copy");
    copy->AddComponent<AudioManager>();
    Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AudioManager::instance, manager);
}

}  // namespace
