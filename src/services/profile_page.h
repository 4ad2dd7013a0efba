#pragma once

#include <vector>

#include "engine/pixels.h"
#include "engine/tween.h"

namespace tavern {

class Image;
class Label;
class TextField;

// The profile card: the living tavern in a coloured frame, with the player's name and records, to be
// photographed and shared.
class ProfilePage : public Component {
public:
    void OnProfile();
    void Close();

    void ChangeName() { editIcon->SetActive(false); }
    void SetName();
    void ChangeBgColor();
    void GetReward();
    // The card's picture, or else an invitation.
    void OnShare(bool isProfile);
    void OnShareStart(bool isProflie);
    void OffSharePage();

    bool isProfileOn = false;

    // What a picture shows, and what it leaves out.
    Node* card = nullptr;
    std::vector<Node*> controls;
    // What takes the chosen colour.
    std::vector<Color*> bg;
    TextField* nameInput = nullptr;
    Node* editIcon = nullptr;
    Image* goldIcon = nullptr;
    // Takes in the battlefield's fever meter while the card is up.
    Node* like = nullptr;
    // Every counter on one sheet, which only the Korean card has.
    Node* statistics = nullptr;

    Label* rebirthText = nullptr;
    Label* bestStageText = nullptr;
    Label* bestIncText = nullptr;
    Label* bestGoldText = nullptr;
    Label* cashText = nullptr;
    Label* giftsText = nullptr;
    Label* achieveText = nullptr;
    Label* guestText = nullptr;
    Label* rewardText = nullptr;
    Label* touchText = nullptr;
    Label* loginText = nullptr;

    // Stands anywhere in its parent; its child floats.
    Node* bubble = nullptr;
    Node* bubbleBtn = nullptr;

    Node* sharePanel = nullptr;
    Node* invitePanel = nullptr;
    Image* sharePicture = nullptr;

private:
    void FrameTavern(bool isOn);
    void SetColor(bool isRandom);
    void SetChangedText();
    Routine RefreshRecords();
    void SetBubbleBtn();
    void ShowControls(bool isOn);
    Routine TakePicture();
    void OnSharePage(bool isShare);

    int _currentColor = 0;
    bool _isSharing = false;
    Pixels _texture;
    Tween _bubbleAnim;
};

}  // namespace tavern
