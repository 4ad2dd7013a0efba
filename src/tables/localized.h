#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"

namespace tavern {

class Image;
class Label;

// Shows the game's logo in the script of the current language, at the picture's own size.
class LanguageLogo : public Component {
public:
    explicit LanguageLogo(Image& image) : logo(&image) {}

    void Start() override;

    Image* logo;
};

// Shows one of six hidden nodes by the script of the current language. One left out counts as `en`.
class LanguageLogoObj : public Component {
public:
    void Start() override;

    Node* ko = nullptr;
    Node* en = nullptr;
    Node* ja = nullptr;
    Node* zhs = nullptr;
    Node* zht = nullptr;
    Node* ar = nullptr;
};

// Gives labels the text of one key.
class LocalizeTextPieces : public Component {
public:
    LocalizeTextPieces(std::string key, std::vector<Label*> labels)
        : textID(std::move(key)), texts(std::move(labels)) {}

    void Start() override;

    std::string textID;
    std::vector<Label*> texts;
};

}  // namespace tavern
