#pragma once
// Screen and quality values: plain data that the front-end fills in and the
// game reads (or writes, for the never-sleep request and the shadow distance).
namespace engine {

// The orientation the game asks for; the desktop window keeps a portrait shape when asked.
enum class ScreenOrientation { AutoRotation, Portrait };

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0f;
    static inline bool neverSleep = false;
    static inline bool portrait = true;
    static inline ScreenOrientation orientation = ScreenOrientation::AutoRotation;
};

struct Application {
    // When set, frames go on while the window is minimised; otherwise the
    // window waits for it to be restored.
    static inline bool runInBackground = false;
};

struct Quality {
    static inline float shadowDistance = 150.0f;
};

}  // namespace engine
