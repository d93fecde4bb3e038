/*
 * Keeps two caches: open fonts by size and weight, and rendered strings as textures by size,
 * weight and text. Measure, LineHeight and Get go through Font, which opens a font on first use.
 * Get stamps an entry with the frame counter, and EndFrame advances that counter and drops entries
 * left unused too long, so it should be called once per frame. Without a font path, Font returns
 * null and its callers fall back.
 */
#include "app/frontend/TextCache.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <filesystem>

#include "platform/DebugLog.h"

namespace frontend {

std::string TextCache::FindFont(bool bold) {
    const char* regular[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/TTF/DejaVuSans.ttf",
                             "/usr/share/fonts/dejavu/DejaVuSans.ttf"};
    const char* heavy[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
                           "/usr/share/fonts/TTF/DejaVuSans-Bold.ttf", "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf"};
    std::error_code ec;
    // The first existing path wins; the error_code overload reports a failed lookup as not found
    // instead of throwing.
    for (const char* p : bold ? heavy : regular)
        if (std::filesystem::exists(p, ec)) return p;
    return "";
}

TextCache::TextCache() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        engine::DebugLog::Warning(std::string("Text drawing off: ") + TTF_GetError());
        return;
    }
    fontPath_ = FindFont(false);
    boldPath_ = FindFont(true);
    // Without a bold font, bold text is drawn in the regular one.
    if (boldPath_.empty()) boldPath_ = fontPath_;
    if (fontPath_.empty())
        engine::DebugLog::Warning("Text drawing off: no DejaVu font found (package fonts-dejavu-core)");
}

TextCache::~TextCache() {
    for (auto& [key, e] : entries_) glDeleteTextures(1, &e.tex.texture);
    // Fonts must be closed before TTF_Quit; an entry is null where opening failed.
    for (auto& [key, f] : fonts_)
        if (f) TTF_CloseFont(f);
    if (TTF_WasInit()) TTF_Quit();
}

_TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    if (fontPath_.empty()) return nullptr;
    pixelSize = std::clamp(pixelSize, 4, 400);
    auto key = std::make_pair(pixelSize, bold);
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    TTF_Font* f = TTF_OpenFont((bold ? boldPath_ : fontPath_).c_str(), pixelSize);
    // A failed open is stored as null too, so it is not tried again on each call.
    fonts_[key] = f;
    return f;
}

void TextCache::Measure(const std::string& text, int pixelSize, bool bold, int& width, int& height) {
    width = height = 0;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return;
    if (text.empty()) {
        // An empty string has width 0 but keeps the font's height, so an empty line still takes up
        // room.
        height = TTF_FontHeight(f);
        return;
    }
    TTF_SizeUTF8(f, text.c_str(), &width, &height);
}

int TextCache::LineHeight(int pixelSize, bool bold) {
    TTF_Font* f = Font(pixelSize, bold);
    return f ? TTF_FontLineSkip(f) : pixelSize;
}

const TextTexture* TextCache::Get(const std::string& text, int pixelSize, bool bold) {
    if (text.empty()) return nullptr;
    TTF_Font* f = Font(pixelSize, bold);
    if (!f) return nullptr;
    // Clamped as in Font, so sizes 2 and 4 share one entry instead of holding the same picture
    // twice.
    auto key = std::make_tuple(std::clamp(pixelSize, 4, 400), bold, text);
    auto it = entries_.find(key);
    if (it != entries_.end()) {
        it->second.lastUsed = frame_;
        return &it->second.tex;
    }
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    // On a little-endian machine this format lies in memory as R, G, B, A bytes, which is what the
    // GL_RGBA upload reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    if (!rgba) return nullptr;
    Entry e;
    e.lastUsed = frame_;
    e.tex.width = rgba->w;
    e.tex.height = rgba->h;
    glGenTextures(1, &e.tex.texture);
    glBindTexture(GL_TEXTURE_2D, e.tex.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Surface rows may be padded, so GL is given the row length in pixels, the pitch divided by 4
    // bytes. It is set back to 0 below, or later uploads would use it.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    SDL_FreeSurface(rgba);
    // Map elements stay in place, so the pointer holds until EndFrame drops the entry or the cache
    // is destroyed.
    return &entries_.emplace(key, e).first->second.tex;
}

void TextCache::EndFrame(int frames) {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // With 120 frames, an entry last used at count 10 survives count 130 and goes at 131.
        if (frame_ - it->second.lastUsed > frames) {
            glDeleteTextures(1, &it->second.tex.texture);
            // erase returns the next entry; advancing the erased iterator would be undefined.
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace frontend
