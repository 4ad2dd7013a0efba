/*
 * Looks up words by key or index in the table rows and prepares them for display in the current
 * language. Text, Dialog and Speech all fetch through WordsOf and pass the result to ForDisplay,
 * which shapes Arabic. TextNoArabic stops before that step. The public `language` field steers the
 * lookup, the shaping and the fonts.
 */
#include "tables/text_manager.h"

#include <fmt/format.h>

#include "engine/problems.h"
#include "engine/text/arabic_shaper.h"
#include "engine/text/fonts.h"
#include "tables/content_tables.h"

namespace tavern {
namespace {

FontPreference FontsFor(Language language) {
    switch (language) {
        case Language::ko: return FontPreference::korean;
        case Language::ja: return FontPreference::japanese;
        case Language::zhs: return FontPreference::simplifiedChinese;
        case Language::zht: return FontPreference::traditionalChinese;
        case Language::ar: return FontPreference::arabic;
        default: return FontPreference::latin;
    }
}

// The caller names the Row, and the kind of key is deduced. A missing row yields only the error
// text; the key itself goes into the problem report.
template <class Row, class Key>
std::string WordsOf(Key key, Language language, std::string_view errorText) {
    if (const Row* row = Row::GetEntity(key)) return row->text.In(language);
    ReportProblem(fmt::format("Missing text: {} ({})", key, errorText));
    return std::string(errorText);
}

constexpr std::string_view kTextError = "Text Error";
constexpr std::string_view kDialogError = "Dialog Text Error";
constexpr std::string_view kSpeechError = "Speech Text Error";

}  // namespace

// The system's language is kept apart from `language`, so a saved choice does not hide it.
TextManager::TextManager(std::optional<Language> saved, std::string_view systemLocale)
    : language(saved.value_or(LanguageOfLocale(systemLocale))),
      _systemLanguage(LanguageOfLocale(systemLocale)) {}

void TextManager::OnAdded() {
    Singleton::OnAdded();
    // A manager that is not the instance after the base has run leaves the fonts alone.
    if (instance == this) SetTextAsset();
}

std::string TextManager::Text(std::string_view key) const {
    return ForDisplay(TextNoArabic(key));
}

std::string TextManager::TextNoArabic(std::string_view key) const {
    return WordsOf<TransText>(key, language, kTextError);
}

std::string TextManager::Dialog(int index) const {
    return ForDisplay(WordsOf<DialogData>(index, language, kDialogError));
}

std::string TextManager::Dialog(std::string_view scene) const {
    return ForDisplay(WordsOf<DialogData>(scene, language, kDialogError));
}

std::string TextManager::Speech(int index) const {
    return ForDisplay(WordsOf<SpeechText>(index, language, kSpeechError));
}

// Reads `language` at the moment of the call, so assigning that field does not by itself change
// the font preference.
void TextManager::SetTextAsset() const {
    Fonts::SetPreference(FontsFor(language));
}

std::string TextManager::ForDisplay(std::string text) const {
    if (IsArabic()) return ArabicShaper::Shape(text);
    return text;
}

}  // namespace tavern
