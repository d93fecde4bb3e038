/*
 * Plays sound effects by name, each through an AudioSource of its own, and switches effects and
 * music on or off. VisitFields fills the effect list and OnCreate builds the sources from it, so
 * the list has to be complete by then. OnStart applies the settings in the player's profile.
 * Playing and stopping look up the effect and act by its type; a StartLoopEnd effect also runs a
 * named sequence, which stopping can cancel.
 */
#include "run/AudioManager.h"

#include "data/PlayerProfile.h"
#include "platform/DebugLog.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "run/GameController.h"

AudioManager* AudioManager::instance = nullptr;

namespace {
const char* const kLoopingRunSounds[] = {"CopSiren", "SportsCar", "Headstart"};

std::string JoinClips(const std::vector<std::string>& clips) {
    std::string joined;
    for (std::size_t i = 0; i < clips.size(); ++i) joined += (i ? "," : "") + clips[i];
    return joined;
}

// Reverses JoinClips and keeps empty names, since the position of a clip matters: "a,,b" gives
// three entries, "a," gives two and an empty string none.
std::vector<std::string> SplitClips(const std::string& joined) {
    std::vector<std::string> clips;
    std::size_t start = 0;
    while (start <= joined.size() && !joined.empty()) {
        const std::size_t comma = joined.find(',', start);
        clips.push_back(joined.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return clips;
}

// Returns a reference, so an index past the end needs the static empty string to refer to.
const std::string& ClipAt(const SoundEffect& effect, std::size_t index) {
    static const std::string none;
    return index < effect.clips.size() ? effect.clips[index] : none;
}

std::string SequenceName(const SoundEffect& effect) { return "StartLoopEnd:" + effect.name; }
}  // namespace

// Scene files list the effects as parallel lists; "effectClips" holds each
// effect's clip names separated by commas.
void AudioManager::VisitFields(engine::FieldVisitor& v) {
    v.Field("musicSource", musicSource);
    std::vector<std::string> names, clips;
    std::vector<int> types;
    std::vector<float> volumes, pitches;
    // The lists are filled from the present effects before the visit and read back after it, so
    // the same code serves visitors that read the values and visitors that replace them.
    for (const SoundEffect& e : soundEffects) {
        names.push_back(e.name);
        types.push_back(static_cast<int>(e.type));
        clips.push_back(JoinClips(e.clips));
        volumes.push_back(e.volume);
        pitches.push_back(e.pitch);
    }
    v.Field("effectNames", names);
    v.Field("effectTypes", types);
    v.Field("effectClips", clips);
    v.Field("effectVolumes", volumes);
    v.Field("effectPitches", pitches);
    // The names decide how many effects there are, and a shorter list falls back to defaults: with
    // three names and two volumes, the third effect gets volume 1.
    soundEffects.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        SoundEffect& e = soundEffects[i];
        e.name = names[i];
        e.type = i < types.size() ? static_cast<SoundEffectType>(types[i]) : SoundEffectType::PlayOnce;
        e.clips = i < clips.size() ? SplitClips(clips[i]) : std::vector<std::string>{};
        e.volume = i < volumes.size() ? volumes[i] : 1.0f;
        e.pitch = i < pitches.size() ? pitches[i] : 1.0f;
    }
}

void AudioManager::OnCreate() {
    // The first manager stays the shared one; a later one destroys its own object and adds no
    // sources.
    if (instance) {
        engine::SceneObject::Destroy(&sceneObject());
        return;
    }
    instance = this;
    engine::SceneObject::DontDestroyOnLoad(&sceneObject());
    // The sources are added and set up between HoldCreation and ReleaseCreation, so any further
    // source setting belongs inside this pair.
    engine::Engine::Get().HoldCreation();
    for (SoundEffect& effect : soundEffects) {
        engine::AudioSource* source = sceneObject().AddComponent<engine::AudioSource>();
        source->clip = ClipAt(effect, 0);
        source->volume = effect.volume;
        source->pitch = effect.pitch;
        source->loop = effect.type == SoundEffectType::Loop;
        source->playOnAwake = false;
        // The source is null until this point, which is why the methods below test it before use.
        effect.source = source;
    }
    engine::Engine::Get().ReleaseCreation();
}

void AudioManager::OnStart() {
    if (instance != this || !GameController::instance || !GameController::instance->profile) return;
    const PlayerProfile& profile = *GameController::instance->profile;
    // The settings are integers, and only the value 1 enables.
    SetSoundEffectsActive(profile.GetSFXEnabled());
    SetMusicActive(profile.GetMusicEnabled());
}

void AudioManager::OnDestroy() {
    // A duplicate that is being destroyed must not clear the pointer to the manager in use.
    if (instance == this) instance = nullptr;
}

// The first match wins, so of two effects with the same name the second cannot be reached. The
// pointer leads into soundEffects and lasts only until that vector is resized.
SoundEffect* AudioManager::FindEffect(const std::string& name) {
    for (SoundEffect& effect : soundEffects)
        if (effect.name == name) return &effect;
    return nullptr;
}

SoundEffect* AudioManager::FindOrWarn(const std::string& name) {
    SoundEffect* effect = FindEffect(name);
    if (!effect) engine::DebugLog::Warning("Sound : " + name + " not found.");
    return effect;
}

void AudioManager::PlaySoundEffect(const std::string& name) {
    SoundEffect* effect = FindOrWarn(name);
    if (!effect || !effect->source) return;
    engine::AudioSource& source = *effect->source;
    switch (effect->type) {
        case SoundEffectType::PitchShift: {
            const double now = engine::Time::GameTime();
            // Plays that follow each other within the threshold step the pitch on: base, base +
            // PITCH_SHIFT, base + 2 * PITCH_SHIFT. Each play restarts the wait, so the pitch
            // returns to its base only after a long enough pause.
            if (now >= effect->lastPitchShiftTime + PITCH_SHIFT_THRESHOLD) source.pitch = effect->pitch;
            else source.pitch += PITCH_SHIFT;
            effect->lastPitchShiftTime = now;
            source.Play();
            break;
        }
        case SoundEffectType::Random:
            // With no clips listed, the source keeps the clip it already has.
            if (!effect->clips.empty())
                source.clip = effect->clips[static_cast<std::size_t>(
                    engine::Random::Range(0, static_cast<int>(effect->clips.size())))];
            source.Play();
            break;
        case SoundEffectType::StartLoopEnd:
            // Both tests are needed: the sequence ends as soon as the loop clip starts, and from
            // then on only the source shows that the effect is still running.
            if (source.isPlaying() || IsSequenceRunning(SequenceName(*effect))) {
                engine::DebugLog::Error("Failed to Play SoundEffect");
                return;
            }
            StartSequence(StartLoopEnd(effect), SequenceName(*effect));
            break;
        case SoundEffectType::PlayOnce:
        case SoundEffectType::Loop: source.Play(); break;
    }
}

// Clip 0 is the start, clip 1 the loop and clip 2 the end, which StopSoundEffect plays. The
// sequence holds a pointer into soundEffects across its wait, so the vector must not be resized
// meanwhile.
engine::Sequence AudioManager::StartLoopEnd(SoundEffect* effect) {
    engine::AudioSource* source = effect->source;
    source->clip = ClipAt(*effect, 0);
    source->loop = false;
    source->Play();
    // Suspends until the start clip is over; cancelling the sequence during this wait keeps the
    // loop from starting.
    co_await engine::WaitWhile{[source] { return source->isPlaying(); }};
    source->loop = true;
    source->clip = ClipAt(*effect, 1);
    source->Play();
}

void AudioManager::StopSoundEffect(const std::string& name) {
    SoundEffect* effect = FindOrWarn(name);
    if (!effect || !effect->source) return;
    engine::AudioSource& source = *effect->source;
    if (effect->type != SoundEffectType::StartLoopEnd) {
        source.Stop();
        return;
    }
    // For this type the loop flag is set only when the middle clip starts, so it tells the looping
    // phase from the others. Clearing it lets the end clip play just once.
    if (source.loop) {
        source.clip = ClipAt(*effect, 2);
        source.loop = false;
        source.Play();
        return;
    }
    engine::DebugLog::Warning("Failed to Stop SoundEffect");
    // The start clip plays to its end; the loop that would follow is cancelled.
    StopSequence(SequenceName(*effect));
}

// Stops the listed effects by name; one of type StartLoopEnd that is looping moves on to its end
// clip. Cancelling the sequences afterwards also keeps unlisted effects from passing from start to
// loop, but does not stop their sources.
void AudioManager::StopAllSounds() {
    for (const char* name : kLoopingRunSounds) StopSoundEffect(name);
    StopAllSequences();
}

void AudioManager::SetSoundEffectsActive(int isActive) {
    for (SoundEffect& effect : soundEffects)
        if (effect.source) effect.source->SetEnabled(isActive == 1);
}

void AudioManager::SetMusicActive(int isActive) {
    if (musicSource) musicSource->SetEnabled(isActive == 1);
}
