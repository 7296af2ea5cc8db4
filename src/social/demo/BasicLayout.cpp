/*
 * Builds the social demo scene in code: one object with the managers, and one canvas with the
 * sign-in window, the tabs and a window of six pages. Most pages add their demo component first
 * and then create widgets, storing handles to them in the component's fields and giving the
 * buttons its methods. Lists start without rows; the component gets a template for them, built by
 * one of the row functions. The small helpers at the top fix the shared sizes, so a change there
 * moves several pages at once.
 */
#include "social/chat/ChatManager.h"
#include "social/core/SocialCore.h"
#include "social/demo/DemoCountries.h"
#include "social/demo/SocialDemoScenes.h"
#include "social/demo/basic/ChatDemo.h"
#include "social/demo/basic/SocialGuildDemo.h"
#include "social/demo/basic/SocialProfileDemo.h"
#include "social/demo/basic/SocialUIDemo.h"
#include "social/guild/GuildManager.h"
#include "social/share/FriendManager.h"
#include "social/share/ShareManager.h"
#include "social/ui/SocialScreenLayouts.h"
#include "theme/Popup.h"

namespace SocialServices::Demo {

using namespace Engine;
using namespace Theme;
using namespace Basic;
using Chat::ChatManager;
using Chat::ChatType;

namespace {

constexpr float pageWidth = 980;
constexpr float pageHeight = 1440;
constexpr float signInHeight = 1380;
// Leaves 60 on either side of a page: (980 - 860) / 2.
constexpr float innerWidth = 860;
// Leaves 26 more than the height of the 110-high buttons that SmallButton puts into a row.
constexpr float rowHeight = 136;
/// Leaves the guild page's lists clear of the frame under its two rows of fields and buttons.
constexpr float guildListHeight = 640;
// In characters. At four bytes at most to one, they stay within what the server takes.
constexpr int nameLimit = 25;
// By that rule the limits of 25, 40, 120 and 500 characters come to at most 100, 160, 480 and 2000
// bytes.
constexpr int guildNameLimit = 40;
constexpr int mottoLimit = 120;
constexpr int messageLimit = 500;

// Writes through the handle, so the field must have been created and assigned before.
void Limit(const Handle<InputField>& field, int characters) {
    field->characterLimit = characters;
}

/// A page of the window: a wooden panel that stacks its content from the top.
Widget Page(Widget window, std::string name) {
    // The caller gets the column, not the panel. It hangs from a point 60 below the panel's top
    // edge and grows downwards, so content added later does not move what is above it.
    const Widget panel = window.Group(std::move(name)).Sized(pageWidth, pageHeight);
    panel.Panel(pageWidth, pageHeight);
    return panel.Column(26).Pinned(Align::Top, 0, -60).Pivoted(Align::Top);
}

/// A sunken list that scrolls; returns the column that holds its rows.
Widget List(Widget parent, float height, std::string name = "List") {
    // The name goes to the well, because it is set before the inner group is made. The rows have
    // 860 - 2 * 16 = 828 to lie in, which is why a card of innerWidth - 40 = 820 fits.
    return parent.Well(innerWidth, height)
        .Named(std::move(name))
        .Group("Rows")
        .Stretched({16, 16, 16, 16})
        .ScrollingColumn(12);
}

/// Wraps onto a second line before it shrinks, so that a longer message stays as readable as a short one.
Widget Status(Widget parent) {
    // The box has a fixed height even while the text is empty, so a message that appears does not
    // push the widgets below it.
    return parent.Paragraph("", innerWidth, 40).Named("Status").Sized(innerWidth, 110);
}

/// A card for one row of a list, with its name on the left.
Widget RowCard(Object& root, float width = innerWidth - 40) {
    const Widget row = Widget(root).Sized(width, rowHeight);
    row.Card(width, rowHeight);
    // Half the width is added to the offset because the note is placed by its centre. On a card of
    // 820 the note is 400 wide and its centre lies at 40 + 200 = 240, so the text begins 40 from
    // the edge.
    row.Note("", 42)
        .Named("Name")
        .Sized(width - 420, 60)
        .Aligned(Align::Left)
        .Pinned(Align::Left, 40 + (width - 420) / 2, 2);
    return row;
}

// The handler is empty, since a template has no guild or member to act on yet; the row made from
// it needs one attached. The object's name is separate from the caption, so the caption can change
// without breaking a lookup by name.
void SmallButton(Widget row, std::string caption, Hue hue, std::string name) {
    row.Button(std::move(caption), hue, {}).Named(std::move(name)).Sized(180, 110);
}

/// One button of a choice, in a slot that carries its tick.
Handle<Button> Choice(Widget row, std::string caption, Hue hue, Handler handler, float width, float height) {
    // The slot must get the caption before the button does, because the button's call moves the
    // string away.
    const Widget slot = Advance::ChoiceSlot(row, caption, width, height);
    const Handle<Button> button = slot.Button(std::move(caption), hue, std::move(handler)).Sized(width, height);
    // The tick was made with the slot, before the button, and would lie beneath it. The slot must
    // have a part named "Chosen", as the result is used unchecked.
    slot->Find("Chosen")->BringToFront();
    return button;
}

// ---- Sign-in and tabs

void LayOutSignIn(SocialUIDemo& host, Widget screen) {
    // The buttons here name methods of the host, which sits on the screen above this window. The
    // window's handle goes to the host, so that it can reach the window after the layout is done.
    const Widget window = screen.Group("SignIn").Sized(pageWidth, signInHeight);
    host.signInWindow = window;
    window.Panel(pageWidth, signInHeight);
    const Widget column = window.Column(30);
    column.Picture("Icons/Avatar", 220);
    column.Paragraph("Sign in to try the leaderboard, guilds and chat.", 760, 48);
    column.Button("Guest", Green, &SocialUIDemo::SignInWithGuest).WithIcon("Glyphs/Person").Sized(640, 150);
    column.Button("Facebook", Blue, &SocialUIDemo::SignInWithFacebook).WithIcon("Glyphs/Link").Sized(640, 150);
    // Grey would read as a button that cannot be pressed.
    column.Button("Apple", Purple, &SocialUIDemo::SignInWithApple).WithIcon("Glyphs/Link").Sized(640, 150);
    column.Button("Last sign-in", Teal, &SocialUIDemo::SignInWithLast)
        .Named("Last")
        .WithIcon("Glyphs/Restart")
        .Sized(640, 150);
    column.TextButton("Test run: 15 guests push scores", &SocialUIDemo::AutoCreateAndPushLeaderboard)
        .Named("TestRun")
        .Sized(760, TouchSize);
}

void LayOutTabs(SocialUIDemo& host, Widget screen) {
    const Widget tab = screen.Row(10).Named("Tabs").Pinned(Align::Top, 0, -300);
    host.tab = tab;
    // A tab's position here is the number that ChangeTab gets: 0 for Profile up to 5 for Friends.
    // Inserting a tab shifts the numbers of those behind it, so the pages and the host have to
    // follow.
    const char* tabs[] = {"Profile", "Ranks", "Share", "Guild", "Chat", "Friends"};
    // The index is captured by value, because the loop variable is gone when a tab is pressed. The
    // host is captured by reference and must live as long as its tabs.
    for (int i = 0; i < std::ssize(tabs); ++i)
        Choice(
            tab, tabs[i], Purple, [&host, i] { host.ChangeTab(i); }, 160, 130);
}

// ---- The pages, in the order of the tabs

SocialProfileDemo& LayOutProfile(Widget window) {
    const Widget page = Page(window, "ProfilePage");
    auto& profile = page->Add<SocialProfileDemo>();
    page.Ribbon("Profile", Blue, 700);
    page.Note("Name", 44);
    profile.nameField = page.Field("Name", "Your name", innerWidth);
    Limit(profile.nameField, nameLimit);
    page.Note("Country", 44);
    auto& countries = page.Dropdown("Country", innerWidth).As<Dropdown>();
    // Only the codes become options, in the order of DemoCountries, so an option's index is also
    // the index of its country there. The names are left out.
    for (const auto& [code, name] : Advance::DemoCountries()) countries.options.push_back(code);
    profile.countryDropdown = countries;
    page.Button("Save", Green, &SocialProfileDemo::Save).WithIcon("Glyphs/Check");
    profile.statusText = Status(page);
    // Here, beside the other account actions, so that another player can sign in on this device.
    page.TextButton("Sign out", &SocialUIDemo::SignOut).Named("SignOut");
    page.TextButton("Delete account", &SocialProfileDemo::DeleteAccount).Named("DeleteAccount");
    // Returned so that the scene builder can hand the component to the host.
    return profile;
}

void LayOutRankRow(Object& root) {
    const Widget row = RowCard(root);
    // The medal and the number are pinned to the same point, so a row that shows both has them
    // overlapping.
    row.Picture("Icons/MedalGold", 100).Named("IndexImage").Pinned(Align::Left, 60, 4);
    row.Label("", 52).Named("IndexText").FixedDigits().Pinned(Align::Left, 60, 4);
    // Where RowCard puts it, the name would begin 40 from the left edge and run under the medal,
    // which is 100 wide around 60 and so reaches to 110.
    row->Find("Name")->SetPosition({-120, 2, 0});
    row.Label("", 50).Named("Score").FixedDigits().Sized(200, 60).Aligned(Align::Right).Pinned(Align::Right, -130, 2);
}

void LayOutLeaderboard(Widget window) {
    const Widget page = Page(window, "RanksPage");
    auto& board = page->Add<SocialLeaderboardDemo>();
    page.Ribbon("Leaderboard", Purple, 700);
    // The three buttons and their gaps take 300 + 260 + 260 + 2 * 16 = 852 of the 860 available,
    // so a wider caption has little room to grow.
    const Widget actions = page.Row(16);
    // The number is only caption text; the handler gets no amount from here.
    actions.Button("Push 250", Orange, &SocialLeaderboardDemo::OnPushClicked).Named("Push").Sized(300, 120);
    actions.Button("World", Blue, &SocialLeaderboardDemo::OnWorldClicked).Sized(260, 120);
    actions.Button("Country", Teal, &SocialLeaderboardDemo::OnCountryClicked).Sized(260, 120);
    board.leaderboardContent = List(page, 900);
    board.leaderboardItem = Template("RankRow", LayOutRankRow);
    // A line of text between groups of rows, not a card: it is 70 high where a row takes 136. It
    // goes into the field leaderboardTop10.
    board.leaderboardTop10 = Template("AroundYou", [](Object& root) {
        Widget(root).Sized(innerWidth - 40, 70).Note("- - -  around you  - - -", 38);
    });
    // Best medal first, with gold at index 0.
    board.topSprites = {Sprite("Icons/MedalGold"), Sprite("Icons/MedalSilver"), Sprite("Icons/MedalBronze")};
}

void LayOutShare(Widget window) {
    const Widget page = Page(window, "SharePage");
    auto& share = page->Add<SocialShareDemo>();
    page.Ribbon("Share", Orange, 700);
    page.Gap(60);
    page.Picture("Icons/Gift", 300);
    page.Paragraph("Invite a friend with a link to the game.", 760, 48);
    page.Button("Share link", Orange, &SocialShareDemo::ShareLink).Named("ShareLink").WithIcon("Glyphs/Link");
    share.statusText = Status(page);
}

void LayOutGuildRow(Object& root) {
    // Pivoted on its right edge, the group stays 20 from the card's edge and grows to the left.
    // Two buttons and their gap take 180 + 12 + 180 = 372.
    const Widget buttons = RowCard(root).Row(12).Pinned(Align::Right, -20, 6).Pivoted(Align::Right);
    SmallButton(buttons, "View", Blue, "View");
    SmallButton(buttons, "Apply", Green, "Apply");
}

void LayOutMemberRow(Object& root) {
    const Widget buttons = RowCard(root).Row(12).Pinned(Align::Right, -20, 6).Pivoted(Align::Right);
    // The caption reads "Admin", but the object is named "Update"; a lookup needs the latter.
    SmallButton(buttons, "Admin", Purple, "Update");
    SmallButton(buttons, "Kick", Red, "Kick");
}

void LayOutApplicationRow(Object& root) {
    const Widget buttons = RowCard(root).Row(12).Pinned(Align::Right, -20, 6).Pivoted(Align::Right);
    SmallButton(buttons, "Accept", Green, "Accept");
    SmallButton(buttons, "Deny", Red, "Deny");
}

/// A guild's name and motto side by side, each limited to what a guild may show.
void GuildInfoFields(Widget row, std::string prefix, Handle<InputField>& name, Handle<InputField>& motto) {
    // The prefix keeps the two pairs of fields apart: "Guild" gives GuildName and
    // GuildDescription, "New" gives NewName and NewDescription. The handles are references into
    // the component and must be assigned before the limits are set through them.
    name = row.Field(prefix + "Name", "Guild name", 330);
    motto = row.Field(prefix + "Description", "Motto", 300);
    Limit(name, guildNameLimit);
    Limit(motto, mottoLimit);
}

void LayOutOutsideGuild(SocialGuildDemo& guild, Widget body) {
    const Widget outside = body.Column(20).Named("Outside");
    // The handle covers the whole column, so the search, the creation fields and the list are
    // shown or hidden in one step.
    guild.unjoinUi = outside;
    const Widget create = outside.Row(16);
    GuildInfoFields(create, "Guild", guild.createNameField, guild.createDescriptionField);
    create.Button("Create", Green, &SocialGuildDemo::CreateGuild).Sized(200, 120);
    const Widget find = outside.Row(16);
    guild.searchField = find.Field("Search", "Name starts at...", 430);
    find.Button("Search", Blue, &SocialGuildDemo::OnSearchClicked).Sized(200, 120);
    find.Button("All", Teal, &SocialGuildDemo::LoadGuildList).Named("List").Sized(200, 120);
    guild.guildListContent = List(outside, guildListHeight);
    guild.guildItem = Template("GuildRow", LayOutGuildRow);
}

void LayOutInsideGuild(SocialGuildDemo& guild, Widget body) {
    const Widget inside = body.Column(20).Named("Inside");
    guild.joinedUi = inside;
    const Widget edit = inside.Row(16);
    GuildInfoFields(edit, "New", guild.updateNameField, guild.updateDescriptionField);
    edit.Button("Save", Green, &SocialGuildDemo::UpdateGuildInfo).Named("SaveInfo").Sized(200, 120);
    const Widget show = inside.Row(16);
    show.Button("Members", Blue, &SocialGuildDemo::LoadGuildMembers).Sized(300, 120);
    show.Button("Requests", Teal, &SocialGuildDemo::LoadGuildApplications).Named("Applications").Sized(300, 120);
    show.Button("Leave", Red, &SocialGuildDemo::LeaveGuild).Sized(220, 120);
    // Both lists fill this one area, so only one of them should be visible at a time. The members
    // come first; the applications start hidden.
    const Widget lists = inside.Group("Lists").Sized(innerWidth, guildListHeight);
    const Widget members = lists.Group("MemberList").Stretched();
    guild.memberList = members;
    // The inner well and the group around it have different names, "Members" and "MemberList". The
    // component gets the group to show or hide, and the column of rows to fill.
    guild.memberListContent = List(members, guildListHeight, "Members");
    const Widget applications = lists.Group("ApplicationList").Stretched().Hidden();
    guild.applicationList = applications;
    guild.applicationListContent = List(applications, guildListHeight, "Applications");
    guild.memberItem = Template("MemberRow", LayOutMemberRow);
    guild.applicationItem = Template("ApplicationRow", LayOutApplicationRow);
}

void LayOutGuild(Widget window) {
    const Widget page = Page(window, "GuildPage");
    auto& guild = page->Add<SocialGuildDemo>();
    const Widget title = page.Group("Title").Sized(innerWidth, 190);
    title.Ribbon("Guild", Teal, 560);
    title.IconButton("Restart", Teal, &SocialGuildDemo::OnRefreshClicked)
        .Named("Refresh")
        .Pinned(Align::Right, -50, 10);
    // Placed outside the body, so messages stay visible whichever of the two layouts is shown.
    guild.statusText = Status(page);
    // Either layout needs two rows of 120-high buttons, two gaps of 20 and the list: 240 + 40 +
    // 640 = 920 of the 980 given here.
    const Widget body = page.Group("Body").Sized(innerWidth, guildListHeight + 340);
    LayOutOutsideGuild(guild, body);
    LayOutInsideGuild(guild, body);
    // Whether the player has a guild is not known while the page is being built, so neither layout
    // shows at first. These lines must follow the two calls above, which assign the handles.
    guild.unjoinUi->SetActive(false);
    guild.joinedUi->SetActive(false);
}

void LayOutMessageRow(Object& root) {
    const Widget row = Widget(root).Sized(innerWidth - 40, 130);
    row.Card(innerWidth - 40, 130);
    // The message takes 16 to 72 from the card's top and the timestamp 78 to 118, so the two lines
    // stay 6 apart on a card of 130.
    row.Note("", 40).Named("Message").Sized(innerWidth - 120, 56).Aligned(Align::Left).Pinned(Align::Top, 0, -44);
    row.Note("", 30).Named("Timestamp").Sized(innerWidth - 120, 40).Aligned(Align::Left).Pinned(Align::Bottom, 0, 32);
    row.Button("Donate", Gold, {}).Sized(180, 90).Pinned(Align::Right, -110, 0);
}

// Lays out one chat for a component type that must have the fields and methods used below. Inside
// this function, Page means that type and hides the function Page above.
template <class Page>
Widget LayOutChatWindow(Widget parent, std::string name, ChatType type) {
    const Widget window = parent.Column(20).Named(std::move(name)).Pinned(Align::Top).Pivoted(Align::Top);
    // Each window has a manager of its own, so the two kinds of chat share no state through it.
    // Its type is set before the page component gets hold of it.
    auto& manager = window->Add<ChatManager>();
    manager._chatType = type;
    auto& chat = window->Add<Page>();
    chat.manager = manager;
    const Widget controls = window.Row(16);
    chat.connectButton = controls.Button("Connect", Green, &Page::Connect).Sized(300, 120);
    chat.disconnectButton = controls.Button("Disconnect", Orange, &Page::Disconnect).Sized(300, 120);
    // With the two rows of controls and the gaps, the window comes to 120 + 20 + 660 + 20 + 120 =
    // 940, within the body of 1000 that LayOutChat gives it.
    chat.chatListContent = List(window, 660, "Messages");
    chat.chatItem = Template("MessageRow", LayOutMessageRow);
    const Widget send = window.Row(16);
    chat.sendMessageText = send.Field("Message", "Say something nice", 600);
    Limit(chat.sendMessageText, messageLimit);
    chat.sendButton = send.Button("Send", Blue, &Page::SendPublicMessage).WithIcon("Glyphs/Chat").Sized(240, 120);
    return window;
}

void LayOutChat(Widget window) {
    const Widget page = Page(window, "ChatPage");
    auto& switcher = page->Add<SocialChatDemo>();
    page.Ribbon("Guild chat", Green, 700);
    const Widget kinds = page.Row(16);
    switcher._realtimeChatButton = Choice(kinds, "Realtime", Purple, &SocialChatDemo::OnRealtimeClicked, 360, 110);
    switcher._cloudDocumentChatButton =
        Choice(kinds, "Documents", Purple, &SocialChatDemo::OnCloudDocumentClicked, 360, 110);
    // Both windows are pinned to the top of this body and lie over each other. Neither is hidden
    // here, so showing one at a time is left to the holder of the two handles.
    const Widget body = page.Group("Body").Sized(innerWidth, 1000);
    const Widget realtime = LayOutChatWindow<RealtimeChatDemo>(body, "Realtime", ChatType::Realtime);
    // Found by the name that LayOutChatWindow gives its list. The text goes into the well itself,
    // beside the column of rows and not among them, so it is not one of the messages.
    realtime.Part("Messages").Paragraph("The realtime chat is switched off. Try the document chat.", 640, 44);
    switcher._realtimeChatWindow = realtime;
    switcher._cloudDocumentChatWindow =
        LayOutChatWindow<CloudDocumentChatDemo>(body, "Documents", ChatType::CloudDocument);
}

// The only page without a component: nothing on it reacts or needs a handle.
void LayOutFriends(Widget window) {
    const Widget page = Page(window, "FriendsPage");
    page.Ribbon("Friends", Red, 700);
    page.Gap(120);
    page.Picture("Icons/Heart", 300);
    page.Paragraph("Friend lists are on their way. Meet players in a guild meanwhile.", 760, 48);
}

}  // namespace

void BuildSocialBasicScene() {
    Widget(Scene::Create("Scenery")).Stretched().Canvas("Backdrop", Layer::Screen).Backdrop("Scenes/Home");
    Object& social = Scene::Create("Social");
    // The managers get an object of their own, made before the pages that use them.
    AddSocialCore(social);
    social.Add<LeaderboardManager>();
    social.Add<GuildManager>();
    social.Add<ShareManager>();
    social.Add<FriendManager>();

    const Widget screen = Widget(Scene::Create("Basic")).Stretched().Canvas("Basic", Layer::Screen).SafeArea();
    // Added before the layout functions run, because they store their handles in it.
    auto& host = screen->Add<SocialUIDemo>();
    screen.Ribbon("Social basics", Green, 860).Pinned(Align::Top, 0, -130);

    LayOutSignIn(host, screen);
    LayOutTabs(host, screen);
    // The offset places the window by its centre: 1440 / 2 + 40 = 760 above the bottom, which
    // leaves 40 free below its lower edge.
    const Widget window =
        screen.Group("Window").Sized(pageWidth, pageHeight).Pinned(Align::Bottom, 0, pageHeight / 2 + 40);
    host.window = window;
    host.profileUI = LayOutProfile(window);
    LayOutLeaderboard(window);
    LayOutShare(window);
    LayOutGuild(window);
    LayOutChat(window);
    LayOutFriends(window);
}

}  // namespace SocialServices::Demo
