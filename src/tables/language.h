#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tavern {

// Saved as its number.
enum class Language : int { ko, en, ja, zhs, zht, de, fr, id, es, tr, ar };

inline constexpr int kLanguageCount = 11;

// The folders of data/text, in the order of Language.
inline constexpr std::array<std::string_view, kLanguageCount> kLanguageCodes = {
    "ko", "en", "ja", "zhs", "zht", "de", "fr", "id", "es", "tr", "ar"};

// The game's language for a locale such as "de", "ko_KR.UTF-8" or "zh-Hant"; English for any it does not
// speak.
Language LanguageOfLocale(std::string_view locale);

// One text in every language that has it.
class LocalText {
public:
    // English where the language lacks the text or is not one of Language.
    const std::string& In(Language language) const;
    bool Has(Language language) const;
    void Set(Language language, std::string text);

private:
    std::array<std::string, kLanguageCount> _texts;
    std::array<bool, kLanguageCount> _has{};
};

}  // namespace tavern
