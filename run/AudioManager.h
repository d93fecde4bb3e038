#pragma once
// The application's one sound manager, on a persistent object of the first
// scene: plays and stops sound effects by name (one audio source each, made
// at creation) and switches music and effects on or off. A later copy
// destroys its own object. Reached through AudioManager::instance. Main loop only.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/audio/AudioSource.h"
#include "run/SoundEffect.h"

class AudioManager : public engine::Component {
public:
    static AudioManager* instance;
    static constexpr float PITCH_SHIFT_THRESHOLD = 1.5f;
    static constexpr float PITCH_SHIFT = 0.05f;

    engine::ObjectRef<engine::AudioSource> musicSource;
    std::vector<SoundEffect> soundEffects;

    void VisitFields(engine::FieldVisitor& v) override;

    void PlaySoundEffect(const std::string& name);
    void StopSoundEffect(const std::string& name);
    // PlaySoundEffect and StopSoundEffect of the instance; nothing without one.
    static void Play(const std::string& name) {
        if (instance) instance->PlaySoundEffect(name);
    }
    static void Stop(const std::string& name) {
        if (instance) instance->StopSoundEffect(name);
    }
    // Stops "CopSiren", "SportsCar" and "Headstart", then every running sequence of the manager.
    void StopAllSounds();
    void SetSoundEffectsActive(int isActive);
    void SetMusicActive(int isActive);

    // The first effect of that name, or null.
    SoundEffect* FindEffect(const std::string& name);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    engine::Sequence StartLoopEnd(SoundEffect* effect);
    SoundEffect* FindOrWarn(const std::string& name);
};
