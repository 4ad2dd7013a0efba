#pragma once

#include <string>

#include "engine/node.h"

// Buttons and pages of the QX and iOS editions. This edition builds them and never shows them.
namespace tavern {

class GameManager;

// Btn_AppTagOpen and BtnIosVip: a button that hides itself outside its own edition.
class EditionOnly : public Component {
public:
    void Awake() override { node().SetActive(false); }
};

// Makes room for the bar of the page that hosts the QX edition, which grows with the screen's ratio.
class BtnQXWebMover : public Component {
public:
    void SetPosition(float screenSize);

private:
    float _pos = 0;
};

// Offers to share a recording, and goes away by itself.
class Btn_QX_Share : public Component {
public:
    void OnEnable() override;
    void OnShare() { node().SetActive(false); }

private:
    void Close();
};

class QxVipPopup : public Component {
public:
    // Puts the publisher's name on the clipboard.
    void CopyText();
};

void BuildEditionPages(GameManager& hub);

}  // namespace tavern
