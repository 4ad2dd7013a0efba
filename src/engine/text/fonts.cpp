#include "engine/text/fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "engine/problems.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/font_face.h"
#include "engine/text/utf8.h"

namespace tavern {
namespace {

enum Font { kMain, kKorean, kArabic, kJapanese, kSimplified, kTraditional, kSymbols, kFontCount };

constexpr std::array<FontName, kFontCount> kNames{{
    {"M PLUS 1", "Bold", "fonts-mplus"},
    {"NanumSquareRound", "Bold", "fonts-nanum", 0.022f},  // Its bold is lighter than the others'.
    {"Noto Sans Arabic", "Bold", "fonts-noto-core"},
    {"Noto Sans CJK JP", "Bold", "fonts-noto-cjk"},
    {"Noto Sans CJK SC", "Bold", "fonts-noto-cjk"},
    {"Noto Sans CJK TC", "Bold", "fonts-noto-cjk"},
    {"Noto Sans Symbols2", "Regular", "fonts-noto-core"},
}};

FontPreference gPreference = FontPreference::latin;

FontFace* Face(Font font) {
    static std::array<std::optional<std::unique_ptr<FontFace>>, kFontCount> faces;
    if (!faces[font]) faces[font] = FontFace::Open(kNames[font]);
    return faces[font]->get();
}

// Han characters and the punctuation that is set with them.
bool IsHan(char32_t code) {
    return (code >= 0x2E80 && code <= 0x303F) || (code >= 0x3400 && code <= 0x9FFF) ||
           (code >= 0xF900 && code <= 0xFAFF) || (code >= 0xFF00 && code <= 0xFF60) || code >= 0x20000;
}

// Chinese sets these as wide as a character.
bool IsSharedPunctuation(char32_t code) {
    return std::u32string_view(U"—“”…").find(code) != std::u32string_view::npos;
}

Font FirstChoice(char32_t code) {
    if (ArabicShaper::IsArabic(code)) return kArabic;
    // The main font gives the middle dot no width.
    if (code == U'·') return kKorean;
    const bool isChinese = IsHan(code) || IsSharedPunctuation(code);
    // The main font has only the Han characters of Japan, and mixing two fonts in a Chinese word shows.
    switch (gPreference) {
        case FontPreference::japanese: return kMain;
        case FontPreference::simplifiedChinese: return isChinese ? kSimplified : kMain;
        case FontPreference::traditionalChinese: return isChinese ? kTraditional : kMain;
        default: return IsHan(code) ? kSimplified : kMain;
    }
}

FontFace* FindFace(char32_t code) {
    for (const Font font : {FirstChoice(code), kMain, kKorean, kJapanese, kArabic, kSymbols}) {
        FontFace* face = Face(font);
        if (face && face->Has(code)) return face;
    }
    return nullptr;
}

}  // namespace

void Fonts::SetPreference(FontPreference preference) {
    gPreference = preference;
}

FontPreference Fonts::Preference() {
    return gPreference;
}

bool Fonts::HasCharacter(char32_t character) {
    return IsInvisible(character) || FindFace(character);
}

bool Fonts::HasCharacters(std::string_view text) {
    return std::ranges::all_of(DecodeUtf8(text), HasCharacter);
}

FontFace* Fonts::FaceFor(char32_t character) {
    FontFace* face = FindFace(character);
    // A missing font has been named once already; each of its characters would only repeat that.
    if (!face && Face(FirstChoice(character))) {
        ReportProblem(fmt::format("Missing glyph: no font has U+{:04X} ({})",
                                  static_cast<unsigned>(character), EncodeUtf8({&character, 1})));
    }
    return face;
}

bool Fonts::IsInvisible(char32_t character) {
    constexpr char32_t kSoftHyphen = 0xAD;
    constexpr char32_t kByteOrderMark = 0xFEFF;
    const auto within = [character](char32_t first, char32_t last) {
        return character >= first && character <= last;
    };
    return character < U' ' || within(0x7F, 0x9F) || character == kSoftHyphen || within(0x200B, 0x200F) ||
           within(0x2028, 0x202E) || within(0x2060, 0x2069) || within(0xFE00, 0xFE0F) ||
           character == kByteOrderMark;
}

}  // namespace tavern
