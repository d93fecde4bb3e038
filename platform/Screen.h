#pragma once
// Screen and quality values: plain data that the front-end fills in and the
// game reads (or writes, for the never-sleep request and the shadow distance).
namespace engine {

struct Screen {
    static inline int width = 540;
    static inline int height = 960;
    static inline float dpi = 160.0f;
    static inline bool neverSleep = false;
    static inline bool portrait = true;
};

struct Quality {
    static inline float shadowDistance = 150.0f;
};

}  // namespace engine
