/*
 * Picks a picture, a node or a text for the current language when its component starts. The
 * language is read only in Start, so a later change does not reach what is already shown.
 */
#include "tables/localized.h"

#include "engine/node.h"
#include "engine/render/image.h"
#include "engine/text/label.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

template <class T>
T ByScript(T ko, T en, T ja, T zhs, T zht, T ar) {
    switch (TextManager::instance->language) {
        case Language::ko: return ko;
        case Language::ja: return ja;
        case Language::zhs: return zhs;
        case Language::zht: return zht;
        case Language::ar: return ar;
        default: return en;
    }
}

}  // namespace

void LanguageLogo::Start() {
    logo->sprite = std::string("title/logo_") + ByScript<const char*>("ko", "en", "ja", "zhs", "zht", "ar");
    logo->node().size = logo->sprite.Size();
}

void LanguageLogoObj::Start() {
    Node* own = ByScript(ko, en, ja, zhs, zht, ar);
    // A null own falls back to en; if that is null as well, nothing is activated.
    if (Node* shown = own ? own : en) shown->SetActive(true);
}

void LocalizeTextPieces::Start() {
    const std::string text = TextManager::instance->Text(textID);
    for (Label* label : texts) label->SetText(text);
}

}  // namespace tavern
