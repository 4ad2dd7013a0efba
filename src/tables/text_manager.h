#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "tables/language.h"
#include "tables/text_format.h"

namespace tavern {

// Turns keys into the words that the player reads. Each scene has its own, which settles the language.
// A text that is missing comes back as an error text and is reported as a problem.
class TextManager : public Singleton<TextManager> {
public:
    // The language of the save if it has one, or else that of the system's locale.
    explicit TextManager(std::optional<Language> saved = {}, std::string_view systemLocale = "en");

    // Ready for a label: Arabic comes shaped.
    std::string Text(std::string_view key) const;
    // For what the system shows, such as a notification, which does its own shaping.
    std::string TextNoArabic(std::string_view key) const;

    // Text with its {0}, {1}, ... filled in.
    template <class... Arguments>
    std::string Format(std::string_view key, const Arguments&... arguments) const {
        return tavern::Format(Text(key), arguments...);
    }

    // The DialogData row at an index, or the first line of a scene.
    std::string Dialog(int index) const;
    std::string Dialog(std::string_view scene) const;
    std::string Speech(int index) const;

    bool IsArabic() const { return language == Language::ar; }
    // The language of the system, whatever the player chose.
    Language GetCurrentLanguage() const { return _systemLanguage; }
    // Puts the fonts of `language` first.
    void SetTextAsset() const;

    // Nothing on screen follows a change; the next scene does.
    Language language;

protected:
    void OnAdded() override;

private:
    std::string ForDisplay(std::string text) const;

    Language _systemLanguage;
};

}  // namespace tavern
