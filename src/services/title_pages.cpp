/*
 * Builds the notices that can stand between the title and the game: update, failed login, failed
 * cloud, the choice between two saves, and the pages of other editions. BuildTitlePages makes each
 * of them once under one host and keeps the pointers in TitleParts. A builder asks BuildNotice for
 * the frame, fills the text and the extra room, then adds buttons that lead to the managers or to
 * the page's own component. SDKManager::instance must be set beforehand, since WayIn reads it
 * while a page is being built.
 */
#include "services/title_pages.h"

#include "engine/node.h"
#include "flow/title_manager.h"
#include "services/cloud_pages.h"
#include "services/notice_layout.h"
#include "services/outside.h"
#include "services/sdk_manager.h"
#include "tables/text_manager.h"
#include "widgets/basics.h"
#include "widgets/words.h"

namespace tavern {
namespace {

using widgets::Tone;

// A notice reserves the sum of what its extra room holds. The login page takes 62 for the hint at
// the top and 60 for the link at the foot, 122 in all.
constexpr float kHintHeight = 62;
constexpr float kLinkHeight = 60;
constexpr float kColumnWidth = 262;
// The facts start below the icon, which ends at 102, and the heading, which ends at 140.
constexpr float kColumnHead = 150;
constexpr float kFactHeight = 62;

// Hides the page, then acts.
widgets::OnClick Closing(const Notice& page, widgets::OnClick action) {
    // Keeps the node and not the notice, which is a local of the builder. Hiding comes first
    // because the action may show this page again, as a failed login retry does; hiding afterwards
    // would close it.
    return [&node = page.node, action = std::move(action)] {
        node.SetActive(false);
        action();
    };
}

// A lesser button, at the foot of the notice's extra room.
Node& AddLink(const Notice& page, const char* name, std::string_view textKey, widgets::OnClick onTap) {
    Node& link = page.extra.AddChild(name).Pin(anchor::bottom, {0, -2}, {330, kLinkHeight - 10});
    widgets::Card(link, theme::kPaper, Shape::kRound);
    widgets::Text(link.AddChild("Text").Fill({16, 4, 16, 4}), Tr(textKey),
                  {.size = theme::kSmallSize, .color = theme::kInk});
    widgets::Tappable(link, WithClick(std::move(onTap)));
    return link;
}

// Says what it means to start without the cloud, and returns the button that does so.
NoticeButton WayIn(const Notice& page, void (SDKManager::*start)()) {
    // The hint fills the top kHintHeight of the extra room, so a page that uses this must have
    // reserved it. The login page passes StartWithoutCloud; the cloud pages pass ForceStart, which
    // logs the choice and then does the same.
    widgets::Text(page.extra.AddChild("Hint").Top(0, kHintHeight), Tr("Login_ForceStart"),
                  {.size = theme::kSmallSize, .color = theme::kWood, .wrap = true});
    return {"Start", "Login_NoLogin", Tone::plain,
            Closing(page, std::bind_front(start, SDKManager::instance))};
}

// Neither the link nor the button goes through Closing, so the page stays up after a link has been
// opened.
Node& BuildUpdateVersionPopup(Node& host) {
    const Notice page = BuildNotice(
        host, "UpdateVersionPopup",
        {.title = "TitleP_V_Title", .picture = "velka/cheer", .textHeight = 110, .extraHeight = kLinkHeight});
    page.text.SetText(Tr("TitleP_V_Context"));
    AddLink(page, "NoUpdate", "TitleP_V_NoUpdate", [] { outside::OpenLink("links.no_update"); });
    page.AddButtons({{"Update", "TitleP_V_Btn", Tone::buy, [] { outside::OpenLink("links.store"); }}});
    return page.node;
}

Node& BuildLoginPopup(Node& host) {
    const Notice page = BuildNotice(host, "LoginPopup",
                                    {.title = "Login_Title",
                                     .picture = "ui/profile",
                                     .textHeight = 70,
                                     .extraHeight = kHintHeight + kLinkHeight});
    page.text.SetText(Tr("Login_Failed"));
    AddLink(page, "Help", "Login_Help", [] {
        // The language is read at the tap, so a change made after the page was built still counts.
        outside::OpenLink(TextManager::instance->language == Language::ko ? "links.login_help_ko"
                                                                          : "links.login_help");
    });
    // Retrying with false makes the sign-in interactive, and another failure opens this popup
    // again.
    page.AddButtons(
        {WayIn(page, &SDKManager::StartWithoutCloud),
         {"Retry", "Btn_Retry", Tone::buy, Closing(page, [] { SDKManager::instance->TryLogin(false); })}});
    return page.node;
}

CloudOpenPopup& BuildCloudOpenPopup(Node& host) {
    Notice page = BuildNotice(host, "CloudOpenPopup",
                              {.title = "OpenFailed_Title",
                               .picture = "velka/sad",
                               .textHeight = 96,
                               .extraHeight = kHintHeight + kLinkHeight});
    auto& self = page.Add<CloudOpenPopup>();
    // The text is left for the component to fill. Retry is not wrapped in Closing either, so
    // hiding the page is up to OnRetry.
    self.context = &page.text;
    self.help = &AddLink(page, "Help", "Cfg_Support", [&self] { self.OnHelp(); });
    page.AddButtons({WayIn(page, &SDKManager::ForceStart),
                     {"Retry", "Btn_Retry", Tone::buy, [&self] { self.OnRetry(); }}});
    return self;
}

CloudTextPopup& BuildCloudTextPopup(Node& host) {
    Notice page = BuildNotice(host, "CloudTextPopup",
                              {.title = "Cfg_Load", .picture = "velka/sad", .extraHeight = kHintHeight});
    auto& self = page.Add<CloudTextPopup>();
    self.context = &page.text;
    const auto buttons = page.AddButtons({WayIn(page, &SDKManager::ForceStart),
                                          {"Confirm", "Btn_Retry", Tone::buy, [&self] { self.OnBtn(); }}});
    // The component can reword this caption. It is found by position, so Confirm must stay last in
    // the list.
    self.btnText = buttons.back()->caption;
    return self;
}

CloudChoicePage::Column BuildColumn(const Notice& page, bool isCloud, bool hasName) {
    Node& card =
        page.extra.AddChild(isCloud ? "CloudSave" : "LocalSave")
            .Pin(isCloud ? anchor::topLeft : anchor::topRight, {}, {kColumnWidth - 6, page.extra.Size().y});
    widgets::Card(card, isCloud ? Color::Hex(0xdcefff) : theme::kPaper);
    widgets::Picture(card.AddChild("Icon").Pin(anchor::top, {0, 10}, {92, 92}),
                     isCloud ? "ui/cloud" : "ui/tab_build");
    widgets::Text(card.AddChild("Head").Top(102, 38, 10, 10), Tr(isCloud ? "Select_Server" : "Select_Local"),
                  {.size = theme::kNameSize, .color = theme::kInk});

    // Each fact moves y down by 62. With a name the rows start at 150, 212, 274 and 336; without
    // one, Rebirth takes 150 and the rest move up.
    float y = kColumnHead;
    const auto fact = [&](const char* name, std::string_view labelKey) {
        Node& row = card.AddChild(name).Top(y, kFactHeight - 6, 12, 12);
        y += kFactHeight;
        widgets::Panel(row, theme::kWhite.WithAlpha(0.65f), 12);
        widgets::Text(row.AddChild("Label").Top(2, 22, 8, 8), Tr(labelKey),
                      {.size = 16, .color = theme::kWood});
        return &widgets::Text(row.AddChild("Value").Bottom(2, 32, 8, 8), {},
                              {.size = theme::kNameSize, .color = theme::kInk});
    };
    // A braced list is evaluated from left to right, which is what stacks the facts in this order.
    // The name is null on pages without one, so code that fills a column must allow for that.
    return {hasName ? fact("Name", "Conflit_Name") : nullptr, fact("Rebirth", "Select_Rebirth"),
            fact("Day", "Select_Day"), fact("Time", "Select_Time")};
}

// Both choice pages share this layout, so Page must offer the two columns, the confirm fields and
// the handlers used here. Names appear only when Page is CloudConflitSave.
template <class Page>
Page& BuildChoicePage(Node& host, const char* name, std::string_view titleKey, std::string_view textKey) {
    constexpr bool hasNames = std::same_as<Page, CloudConflitSave>;
    Notice page = BuildNotice(host, name,
                              {.title = titleKey,
                               .textHeight = 110,
                               .extraHeight = kColumnHead + (hasNames ? 4 : 3) * kFactHeight + 8});
    auto& self = page.Add<Page>();
    page.text.SetText(Tr(textKey));
    self.cloudColumn = BuildColumn(page, true, hasNames);
    self.localColumn = BuildColumn(page, false, hasNames);
    widgets::MirrorForArabic(page.extra);
    // The flag tells OnPopup which side was tapped, true for the cloud. The question built below
    // then has its own answers, OnNo and OnYes.
    page.AddButtons({{"Cloud", "Select_Select_Cloud", Tone::plain, [&self] { self.OnPopup(true); }},
                     {"Local", "Select_Select_Local", Tone::buy, [&self] { self.OnPopup(false); }}});

    // The question is a child of the page, so hiding the page takes it along. Its text is left
    // empty here and handed to the component.
    const Notice question = BuildNotice(
        page.node, "Question", {.title = "TitleP_NG_Title", .picture = "ui/warning", .textHeight = 150});
    const auto buttons = question.AddButtons({{"No", "Btn_No", Tone::plain, [&self] { self.OnNo(); }},
                                              {"Yes", "Btn_Yes", Tone::buy, [&self] { self.OnYes(); }}});
    self.confirm = &question.node;
    self.confirmText = &question.text;
    // No is first and Yes is last in the list above, and these captions rely on that order.
    self.noText = buttons.front()->caption;
    self.yesText = buttons.back()->caption;
    return self;
}

// Beside Velka, one line and one button is all that the other editions' pages have.
Node& BuildEditionPage(Node& host, const char* name, std::string_view textKey, std::string_view buttonKey,
                       widgets::OnClick onTap) {
    const Notice page = BuildNotice(host, name, {.title = "Title_Noti", .picture = "velka/sad"});
    page.text.SetText(Tr(textKey));
    page.AddButtons({{"Confirm", buttonKey, Tone::buy, Closing(page, std::move(onTap))}});
    return page.node;
}

}  // namespace

void BuildTitlePages(Node& host, TitleParts& title) {
    title.updatePopup = &BuildUpdateVersionPopup(host);
    title.loginPopup = &BuildLoginPopup(host);
    title.cloudOpenPopup = &BuildCloudOpenPopup(host);
    title.cloudTextPopup = &BuildCloudTextPopup(host);
    title.selectSave =
        &BuildChoicePage<CloudSelectSave>(host, "CloudSelectSave", "Select_Title", "Select_Context");
    title.conflictPopup =
        &BuildChoicePage<CloudConflitSave>(host, "CloudConflitSave", "Conflit_Title", "Conflit_Context");

    // Each of these pages has one way on: an offline start, another login or another try at the
    // cloud. Their managers are looked up at the tap, unlike the one in WayIn.
    title.oskaLoginPopup = &BuildEditionPage(host, "OskaLoginPopup", "Login_Failed", "Login_NoLogin",
                                             [] { TitleManager::instance->StartOfflineMode(); });
    title.qxLoginRetryPopup = &BuildEditionPage(host, "QxLoginRetryPopup", "Login_Failed", "Btn_Retry",
                                                [] { SDKManager::instance->StartLogin(); });
    title.qxCloudRetryPopup = &BuildEditionPage(host, "QxCloudRetryPopup", "OpenFailed_Context2", "Btn_Retry",
                                                [] { CloudSaveManager::instance->GlobalCloudOpen(); });
}

}  // namespace tavern
