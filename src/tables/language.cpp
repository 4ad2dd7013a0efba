/*
 * Maps locale strings to the game's languages and stores one text per language, with English as
 * the fallback. LanguageOfLocale splits a locale into lowercase parts and looks the first one up,
 * except that Chinese needs a later part to choose its script.
 */
#include "tables/language.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tavern {
namespace {

size_t Slot(Language language) {
    return static_cast<size_t>(language);
}

// "zh_TW.UTF-8" gives zh, tw, utf, 8.
std::vector<std::string> LocaleParts(std::string_view locale) {
    std::vector<std::string> parts(1);
    for (const char c : locale) {
        if (c == '_' || c == '-' || c == '.' || c == '@') {
            parts.emplace_back();
        } else {
            parts.back() += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return parts;
}

// The script decides, or else the region. With neither there is no telling which one the player reads.
Language ChineseOf(const std::vector<std::string>& parts) {
    // The first part that matches wins, so in "zh-Hant-CN" the script is met before the region and
    // gives zht.
    for (const std::string& part : parts) {
        if (part == "hans" || part == "cn" || part == "sg") return Language::zhs;
        if (part == "hant" || part == "tw" || part == "hk" || part == "mo") return Language::zht;
    }
    return Language::en;
}

}  // namespace

Language LanguageOfLocale(std::string_view locale) {
    const std::vector<std::string> parts = LocaleParts(locale);
    if (parts.front() == "zh") return ChineseOf(parts);
    const auto code = std::ranges::find(kLanguageCodes, parts.front());
    return code == kLanguageCodes.end() ? Language::en : static_cast<Language>(code - kLanguageCodes.begin());
}

const std::string& LocalText::In(Language language) const {
    // If English was never set either, this is an empty string.
    return _texts[Slot(Has(language) ? language : Language::en)];
}

bool LocalText::Has(Language language) const {
    // A negative number turns into a huge size_t here, so it fails the bound like one that is too
    // large.
    return Slot(language) < _has.size() && _has[Slot(language)];
}

void LocalText::Set(Language language, std::string text) {
    // For a language out of range, at throws before the flag is touched.
    _texts.at(Slot(language)) = std::move(text);
    _has[Slot(language)] = true;
}

}  // namespace tavern
