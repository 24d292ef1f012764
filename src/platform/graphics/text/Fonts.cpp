#include "platform/graphics/text/Fonts.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/graphics/text/Utf8.h"

#include <SDL_ttf.h>
#include <cstring>
#include <fontconfig/fontconfig.h>

namespace {

struct Face {
    const char* pattern;
    /// The script's ISO 15924 code, which decides how letters join.
    const char* script;
};

constexpr std::array FACES{
    Face{"Roboto:bold", "Latn"},           Face{"Noto Sans Arabic:bold", "Arab"},
    Face{"Noto Sans Hebrew:bold", "Hebr"}, Face{"Droid Sans Fallback:lang=zh-cn", "Hani"},
    Face{"Noto Sans:bold", "Latn"},        Face{"Noto Sans Symbols2", "Zyyy"},
};

/// Large enough that rounding to pixels does not show in a measure.
constexpr int MEASURING_SIZE = 100;
constexpr size_t MAX_OPEN_FONTS = 48;

std::string findFile(const Face& pFace) {
    FcPattern* wanted = FcNameParse(reinterpret_cast<const FcChar8*>(pFace.pattern));
    FcConfigSubstitute(nullptr, wanted, FcMatchPattern);
    FcDefaultSubstitute(wanted);
    FcResult result{};
    FcPattern* found = FcFontMatch(nullptr, wanted, &result);
    FcPatternDestroy(wanted);

    std::string path;
    FcChar8* file = nullptr;
    if (found && FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch) path = reinterpret_cast<char*>(file);
    if (found) FcPatternDestroy(found);
    return path;
}

/// Opens each typeface at each size when it is first needed.
class FontShelf {
public:
    FontShelf() { TTF_Init(); }
    ~FontShelf() {
        fonts.clear();
        TTF_Quit();
        FcFini();
    }

    /// Holds until the next call. Nothing when the system has no font at all.
    TTF_Font* get(int pFace, int pPixelSize) {
        const auto found = fonts.find({pFace, pPixelSize});
        if (found != fonts.end()) return found->second.get();
        // Dragging the window's edge passes through many sizes that will never be seen again.
        if (fonts.size() >= MAX_OPEN_FONTS) fonts.clear();
        return fonts.try_emplace({pFace, pPixelSize}, open(pFace, pPixelSize), &TTF_CloseFont).first->second.get();
    }

private:
    TTF_Font* open(int pFace, int pPixelSize) {
        if (files[pFace].empty()) files[pFace] = findFile(FACES[pFace]);
        TTF_Font* font = TTF_OpenFont(files[pFace].c_str(), pPixelSize);
        if (!font) {
            Log::error("Cannot open the font {}: {}", FACES[pFace].pattern, TTF_GetError());
            return nullptr;
        }
        // Leaves widths in proportion to the size, so that lines break alike on every screen.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT_SUBPIXEL);
        TTF_SetFontScriptName(font, FACES[pFace].script);
        return font;
    }

    std::array<std::string, FACES.size()> files;
    std::map<std::pair<int, int>, std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>> fonts;
};

FontShelf& shelf() {
    static FontShelf fonts;
    return fonts;
}

TTF_Font* fontFor(const Fonts::Run& pRun, int pPixelSize) {
    TTF_Font* font = shelf().get(pRun.face, pPixelSize);
    if (font) TTF_SetFontDirection(font, pRun.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    return font;
}

} // namespace

std::optional<int> Fonts::faceFor(char32_t pCharacter) {
    if (pCharacter < 0x80) return 0;
    for (int face = 0; face < countOf(FACES); ++face) {
        TTF_Font* font = shelf().get(face, MEASURING_SIZE);
        if (font && TTF_GlyphIsProvided32(font, pCharacter)) return face;
    }
    return std::nullopt;
}

float Fonts::measure(const Run& pRun) {
    int width = 0;
    TTF_Font* font = fontFor(pRun, MEASURING_SIZE);
    if (font) TTF_SizeUTF8(font, Utf8::encode(pRun.characters).c_str(), &width, nullptr);
    return static_cast<float>(width) / MEASURING_SIZE;
}

Fonts::Rendering Fonts::render(const Run& pRun, int pPixelSize) {
    TTF_Font* font = fontFor(pRun, pPixelSize);
    if (!font) return {};
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, Utf8::encode(pRun.characters).c_str(), {255, 255, 255, 255});
    if (!surface) return {};

    Rendering rendering{Image(surface->w, surface->h), surface->h - TTF_FontAscent(font)};
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(surface->pixels) +
                          static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
        // The order of the colours does not matter: only the alpha, which comes last, is read.
        std::memcpy(static_cast<void*>(&rendering.image.at(0, y)), row, surface->w * sizeof(Color32));
    }
    SDL_FreeSurface(surface);
    return rendering;
}
