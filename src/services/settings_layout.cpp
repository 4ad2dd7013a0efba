/*
 * Builds the settings popup as a column of lines, each divided into equal cells that hold buttons.
 * BuildConfig creates the ConfigPopup component first, and each section then wires its buttons to
 * that component and stores the nodes and labels it needs. BuildSettings is the way in: it builds
 * this popup and then the reset, profile and power saving screens.
 */
#include "engine/text/rich_text.h"
#include "engine/ui/stack.h"
#include "engine/ui/text_field.h"
#include "flow/game_manager.h"
#include "flow/layouts.h"
#include "platform/platform.h"
#include "services/config_popup.h"
#include "services/notice_layout.h"
#include "services/settings_layouts.h"
#include "tables/text_manager.h"

namespace tavern {
namespace {

using namespace widgets;

// Serves twice: between the lines of the stack, and as half on either side of each cell, so
// neighbouring cells are 7 apart as well.
constexpr float kGap = 7;
constexpr float kButtonHeight = 66;
constexpr float kCaptionSize = 20;

// Each line asks for the top at 0 and brings only its height. The Stack on the body puts them one
// below another in the order they are added.
Node& Line(Node& body, const char* name, float height = kButtonHeight) {
    return body.AddChild(name).Top(0, height);
}

// One of `count` equal places across a line, in reading order.
Node& Cell(Node& line, std::string_view name, int index, int count) {
    // Index 0 of 4 takes the span from 0 to 0.25 of the line, or from 0.75 to 1 when reading right
    // to left. The place is a float, so the divisions below keep their fractions.
    const float place = IsRightToLeft() ? count - 1 - index : index;
    Node& cell = line.AddChild(std::string(name)).Fill({kGap / 2, 0, kGap / 2, 0});
    cell.anchorMin.x = place / count;
    cell.anchorMax.x = (place + 1) / count;
    return cell;
}

PushButton& SmallButton(Node& cell, std::string_view text, Tone tone, OnClick onClick) {
    PushButton& button = TextButton(cell, text, tone, std::move(onClick));
    button.caption->size = kCaptionSize;
    return button;
}

PushButton& PictureButton(Node& cell, Sprite icon, std::string_view text, Tone tone, OnClick onClick) {
    PushButton& button = SmallButton(cell, text, tone, std::move(onClick));
    // The icon covers 9 to 49 from the left, so a caption starting at 52 stays clear of it by 3.
    button.caption->node().Fill({52, 4, 6, 0});
    button.icon =
        &Picture(button.face->AddChild("Icon").Pin(anchor::left, {9, 2}, {40, 40}), std::move(icon));
    // Comes after the caption and the icon have been placed, so that both are there to be
    // mirrored.
    MirrorForArabic(*button.face);
    return button;
}

// The icon ends at 44 and the text starts at 52. Mirroring again comes last, once both are on the
// plate.
void Heading(Node& body, Sprite icon, std::string_view key) {
    Node& plate = Line(body, "Heading", 46).AddChild("Plate").Fill({4, 8, 4, 0});
    Panel(plate, theme::kPaper, Shape::kRound);
    Picture(plate.AddChild("Icon").Pin(anchor::left, {2, 0}, {42, 42}), std::move(icon));
    Text(plate.AddChild("Text").Fill({52, 0, 12, 0}), Tr(key),
         {.size = theme::kNameSize, .color = theme::kWood, .align = Align::start});
    MirrorForArabic(plate);
}

Label& SmallPrint(Node& line, std::string_view text) {
    return Text(line, text, {.size = 16, .color = theme::kWood, .wrap = true});
}

// The four switches start with an empty caption, and ConfigPopup reaches them through the stored
// pointers. The callbacks capture only self, itself a reference to the component, so they stay
// valid after this function returns for as long as the component lives.
void BuildSwitches(Node& body, ConfigPopup& self) {
    Node& sound = Line(body, "Sound");
    self.bgmI = &PictureButton(Cell(sound, "Bgm", 0, 2), "ui/music", {}, Tone::jade, [&] { self.SetBGM(); });
    self.effectI =
        &PictureButton(Cell(sound, "Effect", 1, 2), "ui/sound", {}, Tone::jade, [&] { self.SetEffect(); });

    Node& effects = Line(body, "Effects");
    self.productI = &PictureButton(Cell(effects, "ProductEffect", 0, 2), "ui/hotteok", {}, Tone::jade,
                                   [&] { self.SetProductEffect(); });
    self.ingameI = &PictureButton(Cell(effects, "IngameEffect", 1, 2), "ui/heart", {}, Tone::jade,
                                  [&] { self.SetIngameEffect(); });

    Node& power = Line(body, "Power");
    // Only the caption is kept, as that is the part of this button ConfigPopup holds on to.
    self.frameText = PictureButton(Cell(power, "Frame", 0, 2), "ui/speed", {}, Tone::plain, [&] {
                         self.SetFrame();
                     }).caption;
    PictureButton(Cell(power, "SavingMode", 1, 2), "ui/moon", Tr("Cfg_SavingMode"), Tone::plain,
                  [&] { self.CallPowerSavingMode(); });
}

void BuildLanguages(Node& body, ConfigPopup& self) {
    constexpr int kColumns = 4;
    Heading(body, "ui/globe", "Cfg_Language");
    Node* line = nullptr;
    for (int i = 0; i < kLanguageCount; ++i) {
        // A new line starts at every fourth language, so nine would give lines of 4, 4 and 1. A
        // short last line keeps cells a quarter wide.
        if (i % kColumns == 0) line = &Line(body, "Languages", 58);
        const auto language = static_cast<Language>(i);
        // The current language is marked when the popup is built, and nothing here updates the
        // tone later.
        const Tone tone = language == TextManager::instance->language ? Tone::selected : Tone::plain;
        // The language is captured by value because it is a local of this pass of the loop, while
        // the click comes much later.
        SmallButton(Cell(*line, kLanguageCodes[i], i % kColumns, kColumns), OwnName(language), tone,
                    [&self, language] { self.SetLanguage(language); });
    }
}

// SetLanguage has two forms: the language buttons pass the language picked, and these two pass the
// player's answer to the question. The name label starts empty and is stored for ConfigPopup to
// fill.
void BuildLanguageQuestion(Node& page, ConfigPopup& self) {
    const Notice notice =
        BuildNotice(page, "LanguageConfirm",
                    {.title = "Title_Noti", .picture = "ui/globe", .textHeight = 90, .extraHeight = 56});
    notice.text.SetText(Tr("Cfg_Context"));
    notice.AddButtons({{"No", "Btn_No", Tone::plain, [&self] { self.SetLanguage(false); }},
                       {"Yes", "Btn_Yes", Tone::buy, [&self] { self.SetLanguage(true); }}});
    self.cover = &notice.node;
    self.coverLanguage = &Text(notice.extra, {}, {.size = theme::kTitleSize, .color = theme::kRose});
}

void BuildCloud(Node& body, ConfigPopup& self) {
    Heading(body, "ui/cloud", "Cfg_Data");
    self.guideText = &Paragraph(Line(body, "Account", 56));
    self.guideText->size = 19;
    SmallPrint(Line(body, "Folder", 46), Tr("Cfg_Cloud_Guide"));

    Node& line = Line(body, "Cloud", 72);
    // Save and Login get the same first place of three, so they overlap if both are active. The
    // stored pointers are to the cells, so hiding one takes its button along.
    self.saveBtn = &Cell(line, "Save", 0, 3);
    SmallButton(*self.saveBtn, Tr("Cfg_Save"), Tone::buy, [&] { self.SetSave(); });
    self.loginBtn = &Cell(line, "Login", 0, 3);
    SmallButton(*self.loginBtn, Tr("LoginN_Retry"), Tone::buy, WithClick([&] { self.RetryLogin(); }));
    SmallButton(Cell(line, "Load", 1, 3), Tr("Cfg_Load"), Tone::buy, [&] { self.SetLoad(); });
    SmallButton(Cell(line, "CopyId", 2, 3), Tr("Cfg_CopyId"), Tone::plain,
                WithClick([&] { self.Clipboard(); }));
}

void BuildLinks(Node& body, ConfigPopup& self) {
    Panel(Line(body, "Rule", 14).AddChild("Stroke").Fill({4, 5, 4, 5}), theme::kPaper, Shape::kRound);
    Node& line = Line(body, "Links", 72);
    SmallButton(Cell(line, "News", 0, 4), Tr("Cfg_Cafe"), Tone::plain, [&] { self.Cafe(); });
    SmallButton(Cell(line, "Social", 1, 4), Tr("Cfg_Social"), Tone::plain, [&] { self.Twitter(); });
    SmallButton(Cell(line, "Terms", 2, 4), Tr("Cfg_Terms"), Tone::plain, [&] { self.OpenTerms(); });
    SmallButton(Cell(line, "Support", 3, 4), Tr("Cfg_Support"), Tone::plain, [&] { self.Support(); });
}

void BuildFoot(Node& body, ConfigPopup& self) {
    Node& line = Line(body, "Foot");
    const SDKManager& services = *SDKManager::instance;
    // Read once, while building, so the consent region has to be known before the settings are
    // built. A later change would not add or remove the button.
    const bool hasPrivacy = services.HasPrivacyOptions();
    if (hasPrivacy) {
        // Where both kinds of privacy rule apply, the GDPR caption wins.
        SmallButton(Cell(line, "Privacy", 0, 2), services.IsGdprRegion() ? "GDPR Setting" : "AD Privacy",
                    Tone::plain, WithClick([] { GameManager::instance->ShowPrivacyOptionsForm(); }));
    }
    Node& reset = Cell(line, "Reset", 1, 2);
    // Without a privacy button the reset button would stand alone in one half. These anchors
    // replace the ones from Cell and centre it over 56 percent of the line, which looks the same
    // in either reading direction.
    if (!hasPrivacy) {
        reset.anchorMin.x = 0.22f;
        reset.anchorMax.x = 0.78f;
    }
    PictureButton(reset, "ui/warning", Tr("Cfg_resetTitle"), Tone::selected, [&] { self.SetReset(); });

    SmallPrint(Line(body, "Version", 22), LiteralText("ver " + Platform::Current().device.AppVersion()));
    if (TextManager::instance->IsArabic()) SmallPrint(Line(body, "Thanks", 26), Tr("Cfg_Thanks"));
}

void BuildConfig(GameManager& hub) {
    PopupFrame popup =
        Popup(*hub.screen.popups, "Config", {.title = "Cfg_Config", .width = 608, .height = 1044});
    auto& self = popup.Add<ConfigPopup>();
    // Has to be on the body for the lines of the sections below, whose calls follow the order down
    // the page.
    popup.body.Add<Stack>(StackLayout{.gap = kGap});
    BuildSwitches(popup.body, self);
    BuildLanguages(popup.body, self);
    BuildCloud(popup.body, self);
    BuildLinks(popup.body, self);
    BuildFoot(popup.body, self);
    // Goes on the popup's node, not its body, so the stack does not lay it out as one more line.
    BuildLanguageQuestion(popup.node, self);
}

}  // namespace

// The typed text and the hint share one size and colour, so the box looks the same when typing
// replaces the hint.
TextField& InputBox(Node& node, float textSize) {
    Card(node, theme::kWhite, theme::kButtonCorner);
    auto& field = node.AddChild("Input").Fill({14, 4, 14, 4}).Add<TextField>();
    field.touchMargin = 10;
    field.label().size = field.hint().size = textSize;
    field.label().color = field.hint().color = theme::kInk;
    return field;
}

// The screen's hosts for popups, end popups and covers must exist by now, because the builders
// dereference them.
void BuildSettings(GameManager& hub) {
    BuildConfig(hub);
    BuildResetConfirm(hub);
    BuildProfile(hub);
    BuildPowerSaving(hub);
}

}  // namespace tavern
