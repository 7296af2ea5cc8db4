/*
 * Builds the leaderboard popup, the profile popup and two small button parts from theme widgets,
 * and stores the widgets in the handles of the component that drives them. The layout and the
 * logic meet in those handles and in part names such as "Chosen", "Text" and "IndexImage", which
 * other code looks up as strings. Renaming a part here therefore breaks a lookup at run time, not
 * at compile time.
 */
#include "social/ui/NotificationDot.h"
#include "social/ui/SocialLeaderboardLayer.h"
#include "social/ui/SocialScreenLayouts.h"
#include "social/ui/SocialSetupProfileManager.h"

namespace SocialServices::Demo::Advance {

using namespace Engine;
using namespace Theme;

namespace {

constexpr float listWidth = 800;
constexpr float listHeight = 1040;
// The 1040 of the list leave 200 at the top for the filter row, whose buttons are 140 high.
constexpr float bodyHeight = 1240;
// The list's 800 less a margin of 20 on both sides.
constexpr float rowWidth = 760;
constexpr float rowHeight = 124;

// One rank row with placeholder content. UpdateItemInfo and ShowPlace fetch the parts by these
// names through PartOf, which throws when one is missing. IndexImage and IndexText share a
// position because ShowPlace has just one of them active at a time.
void LayOutRow(Object& root) {
    const Widget row = Widget(root).Sized(rowWidth, rowHeight);
    row.Card(rowWidth, rowHeight).Named("Bg");
    row.Picture("Icons/MedalGold", 104).Named("IndexImage").Pinned(Align::Left, 70, 4);
    row.Label("4", 54).Named("IndexText").FixedDigits().Pinned(Align::Left, 70, 4);
    const Widget flag = row.Plate(96, 64, Teal.main).Named("Flag").Pinned(Align::Left, 184, 2);
    flag.Label("", 34).Named("FlagCode").Outlined(Teal.dark);
    row.Note("", 44).Named("Name").Sized(330, 60).Aligned(Align::Left).Pinned(Align::Left, 420, 2);
    row.Label("0", 50).Named("Score").FixedDigits().Sized(170, 60).Aligned(Align::Right).Pinned(Align::Right, -110, 2);
}

void LayOutSeparator(Object& root) {
    const Widget separator = Widget(root).Sized(rowWidth, 80);
    separator.Note("- - -  around you  - - -", 38);
}

/// A picture and a sentence over the list, for when it has nothing to show.
Widget Cover(Widget list, std::string name, Art icon, std::string text) {
    const Widget cover = list.Group(std::move(name)).Stretched().Solid();
    cover.Well(0, 0).Stretched();
    const Widget column = cover.Column(30);
    column.Picture(std::move(icon), 220);
    column.Paragraph(std::move(text), 640, 48);
    return cover;
}

}  // namespace

// The layer uses its panels, filter buttons and locked text without null checks once it runs, so
// these handles have to be filled before it is first enabled.
SocialLeaderboardLayer& LayOutLeaderboardLayer(Object& root, Action onClose) {
    const Popup popup(root, "Leaderboard", {.height = 1560, .hue = Purple, .spacing = 24});
    auto& layer = popup->Add<SocialLeaderboardLayer>();
    popup.CloseButton(std::move(onClose));

    const Widget body = popup.Group("Body").Sized(listWidth, bodyHeight);
    const Widget main = body.Group("Main").Stretched();
    layer.MainLayerLeaderBoard = main;
    const Widget filters = main.Row(30).Pinned(Align::Top, 0, -75);
    layer.playerLB_ButtonWorld = ChoiceSlot(filters, "Filter", 370, 140)
                                     .Button("World", Blue, &SocialLeaderboardLayer::OnWorldClicked)
                                     .WithIcon("Glyphs/Globe")
                                     .Sized(370, 140);
    const Widget country = ChoiceSlot(filters, "Filter", 370, 140)
                               .Button("My country", Teal, &SocialLeaderboardLayer::OnMyCountryClicked)
                               .Named("MyCountry")
                               .WithIcon("Glyphs/Person")
                               .Sized(370, 140);
    layer.playerLB_ButtonMyCountry = country;
    layer.playerLB_TextMyCountry = country.Caption();
    // The tick was added to its slot before the button, so without this the button would be drawn
    // over it.
    for (const Handle<Button>& button : {layer.playerLB_ButtonWorld, layer.playerLB_ButtonMyCountry})
        button->Owner().Parent()->Find("Chosen")->BringToFront();

    const Widget list = main.Well(listWidth, listHeight).Pinned(Align::Bottom, 0, listHeight / 2);
    layer.playerLB_Content = list.Group("Rows").Stretched({20, 20, 20, 20}).ScrollingColumn(14);
    // This cover lies inside the list, after the rows, so it hides them but leaves the filter
    // buttons in reach.
    layer.LoadingLayer = Cover(list, "Loading", "Icons/Clock", "Loading...");
    // The sentence is found by its part name, because the layer rewrites it to tell signing in,
    // loading and failure apart.
    layer.LoadingLayer_Text = layer.LoadingLayer->Find("Text")->Require<Text>();

    // The locked and offline covers are siblings of "Main", since ShowCover switches "Main" off
    // while one of them shows. The layer replaces @level with the required level.
    layer.LockedLayer = Cover(body, "Locked", "Icons/Lock", "Reach level @level to join the leaderboard.");
    layer.LockedLayer_Text = layer.LockedLayer->Find("Text")->Require<Text>();
    layer.NoInternetLayer =
        Cover(body, "NoInternet", "Icons/Cloud", "No connection. The leaderboard comes back when you are online.");

    layer.playerLB_Item = Template("LeaderboardRow", LayOutRow);
    layer.playerLB_Top10 = Template("AroundYou", LayOutSeparator);
    // Indexed by 0-based place: 0 is gold, 1 silver, 2 bronze. Place 3 has no badge and shows the
    // number 4.
    layer.playerLB_topSprites = {Sprite("Icons/MedalGold"), Sprite("Icons/MedalSilver"), Sprite("Icons/MedalBronze")};
    layer.playerLB_NormalSprite = Sprite("Kit/Card");
    layer.playerLB_MyLeaderSprite = Sprite("Kit/FaceGold");
    return layer;
}

SocialSetupProfileManager& LayOutSetupProfile(Object& root) {
    // Switched off before the component is added, and returned that way, so the popup is not shown
    // until something activates it.
    root.SetActive(false);
    const Popup popup(root, "Your profile", {.hue = Blue});
    auto& profile = popup->Add<SocialSetupProfileManager>();
    profile.ButtonClose = popup.CloseButton(&SocialSetupProfileManager::OnCloseButtonClicked);

    const Widget card = popup.Well(760, 250);
    card.Picture("Icons/Avatar", 150).Pinned(Align::Left, 110, 0);
    card.Paragraph("Pick the name and the country that others see beside your score.", 520, 42)
        .Pinned(Align::Right, -290, 0);
    popup.Note("Name", 44);
    profile.nameField = popup.Field("Name", "Your name", 760);
    const Widget country = popup.Column(16).Named("CountryChoice");
    country.Note("Country", 44);
    profile.countryDropdown = country.Dropdown("Country", 760);
    // The whole column, so that switching it takes the caption along with the dropdown.
    profile.countryDropdownParent = country;
    profile.ButtonSave = popup.Button("Save", Green, &SocialSetupProfileManager::Save).WithIcon("Glyphs/Check");
    return profile;
}

// An empty slot with a hidden tick. MarkChosen finds the tick through the button's parent, so the
// button has to be a direct child of the slot.
Widget ChoiceSlot(Widget row, std::string name, float width, float height) {
    const Widget slot = row.Group(std::move(name)).Sized(width, height);
    // A height of 140 gives 84, the upper limit; a height of 100 gives 60.
    const float tick = std::min(84.f, height * 0.6f);
    slot.Picture("Icons/Tick", tick).Named("Chosen").Pinned(Align::TopRight, -10, -10).Hidden();
    return slot;
}

// The new dot has type Nope and no condition, which means it shows until the caller sets a key or
// a condition on it.
Widget NotificationMark(Widget button) {
    const Widget mark = button.Badge("!", Red, 72).Named("Dot").Pinned(Align::TopRight, -10, -10);
    mark->Add<NotificationDot>();
    return mark;
}

}  // namespace SocialServices::Demo::Advance
