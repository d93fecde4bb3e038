#pragma once
// Audio clips by name. A name resolves, in this order, to a clip registered
// by code (made, or to be made on first use), to assets/audio/<name>.wav
// under the assets folder (TextResources::Root()), or to a built-in generated
// sound (ToneGenerator). Resolved clips are kept. Main thread only; the clips
// themselves may be read from any thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClipLibrary {
public:
    // Null (and one logged warning per name) when nothing has that name.
    static std::shared_ptr<const AudioClip> Find(const std::string& name);
    static void Register(const AudioClip& clip);
    // A clip made by `make` when its name is first asked for.
    static void Register(const std::string& name, std::function<AudioClip()> make);
    // Forgets every clip (registered and cached).
    static void Clear();
};

}  // namespace engine
