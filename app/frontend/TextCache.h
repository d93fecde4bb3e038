#pragma once
// Text rendered by SDL_ttf into OpenGL textures (white, with alpha; the
// caller tints them), kept by font size and text and dropped when unused for
// a while. One free font from the system's font packages; without it no
// text is drawn (and that is logged once). Main thread, with a current GL
// context.
#include <map>
#include <string>
#include <tuple>

struct _TTF_Font;

namespace frontend {

struct TextTexture {
    unsigned int texture = 0;
    int width = 0, height = 0;  // pixels
};

class TextCache {
public:
    TextCache();
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool HasFont() const { return !fontPath_.empty(); }
    // Null for empty text or no font.
    const TextTexture* Get(const std::string& text, int pixelSize, bool bold);
    // Width and height in pixels of the text at that size.
    void Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height);
    int LineHeight(int pixelSize, bool bold);
    // Drops textures not used during the last `frames` calls of EndFrame.
    void EndFrame(int frames = 120);

    static std::string FindFont(bool bold);

private:
    _TTF_Font* Font(int pixelSize, bool bold);

    struct Entry {
        TextTexture tex;
        long lastUsed = 0;
    };
    std::string fontPath_, boldPath_;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts_;
    std::map<std::tuple<int, bool, std::string>, Entry> entries_;
    long frame_ = 0;
};

}  // namespace frontend
