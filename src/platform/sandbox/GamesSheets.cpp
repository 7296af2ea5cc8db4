/*
 * Builds the sign-in sheet and the leaderboard sheet. Each opens a Sheet, gives its buttons
 * callbacks that close it, and answers the caller only after that. The leaderboard merges the
 * player into a fixed list of rivals, draws a row for each standing through AddRow and then
 * scrolls to the player's place.
 */
#include "platform/sandbox/GamesSheets.h"

#include "engine/core/TextForms.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "platform/sandbox/Sheet.h"

namespace Platform {
namespace {

using namespace Engine;
using namespace Theme;

constexpr char defaultName[] = "Player";
constexpr int longestName = 16;

struct Standing {
    std::string name;
    std::int64_t score = 0;
    /// 0 for the player.
    char32_t face = 0;
};

// Must stay sorted from the highest score down, since the leaderboard inserts the player before
// the first lower score and numbers the rows in order. No rival may have a face of 0, which would
// draw the row as the player's.
const Standing rivals[] = {
    {"Olive Owl", 480, U'🦉'}, {"Fern Fox", 310, U'🦊'},     {"Bramble Bear", 205, U'🐻'}, {"Pip Panda", 140, U'🐼'},
    {"Kiki Koala", 90, U'🐨'},    {"Rowan Raccoon", 55, U'🦝'}, {"Hazel Hamster", 32, U'🐹'}, {"Finn Frog", 18, U'🐸'},
    {"Bonnie Bunny", 9, U'🐰'},   {"Milo Mouse", 3, U'🐭'},
};

void AddRow(Widget list, int rank, const Standing& standing) {
    constexpr Hue medals[] = {Gold, Grey, Orange};
    const bool isPlayer = standing.face == 0;
    const Widget row = isPlayer ? list.Card(730, 140, Green) : list.Card(730, 140);
    const auto write = [&](std::string text, float size) {
        return isPlayer ? row.Label(text, size) : row.Note(text, size);
    };

    // Ranks 1 to 3 take medals[0] to medals[2], and later ones are Blue. Without a score, a dash
    // replaces both the rank and the points.
    row.Badge(standing.score > 0 ? std::to_string(rank) : "-", rank <= std::ssize(medals) ? medals[rank - 1] : Blue, 80)
        .Pinned(Align::Left, 66, 4);
    row.Picture(isPlayer ? Sprite("Icons/Avatar") : Sprite::Emoji(standing.face), 96).Pinned(Align::Left, 172, 4);
    write(standing.name, 44).Sized(330, 70).Aligned(Align::Left).Pinned(Align::Left, 402, 4);
    write(standing.score > 0 ? std::to_string(standing.score) : "-", 54)
        .Sized(125, 70)
        .Aligned(Align::Right)
        .Pinned(Align::Right, -94, 4);
}

}  // namespace

void ShowGamesSignIn(std::function<void(const std::optional<std::string>&)> onAnswer) {
    Sheet& sheet = Sheet::Open();
    const auto answer = [&sheet, onAnswer](const std::optional<std::string>& name) {
        sheet.Close();
        onAnswer(name);
    };
    sheet.onBack = [answer] { answer({}); };

    const Popup form = sheet.Popup("Sign in", {.hue = Blue});
    const Widget emblem = form.Group().Sized(280, 280);
    emblem.Rays(440);
    emblem.Picture("Icons/Trophy", 260);
    form.Paragraph("Pick a name for the leaderboard.\nIt stays on this device.", 780, 44);
    auto& field = form.Field("Name", defaultName).As<InputField>();
    field.characterLimit = longestName;
    // A blank field gives the default name, so the caller never gets an empty one, which
    // GamesSandbox reads as having no account.
    const auto signIn = [answer, &field] {
        answer(TextForms::IsBlank(field.Value()) ? defaultName : TextForms::Trim(field.Value()));
    };
    form.Button("Sign in", Green, signIn).Named("Accept");
    form.TextButton("Not now", sheet.onBack).Named("Decline");
}

void ShowGamesLeaderboard(const std::string& playerName, std::int64_t score, Action onClosed) {
    Sheet& sheet = Sheet::Open();
    sheet.onBack = [&sheet, onClosed] {
        sheet.Close();
        onClosed();
    };

    std::vector standings(std::begin(rivals), std::end(rivals));
    // Looks for a strictly lower score, so on a tie the player stands below the rival. A score of
    // 100 lands before the 90, at index 4, and is drawn as rank 5. When no rival is beaten this is
    // end(), and the player goes last.
    const auto firstBeaten =
        std::ranges::find_if(standings, [score](const auto& rival) { return rival.score < score; });
    // Must be taken before the insert, which invalidates firstBeaten.
    const auto place = firstBeaten - standings.begin();
    standings.insert(firstBeaten, {playerName, score});

    const Popup board = sheet.Popup("Leaderboard", {.hue = Blue, .spacing = 20});
    board.CloseButton(sheet.onBack);
    board.Note(score > 0 ? "Highest level reached" : "Clear a level to enter!", 48);
    const Widget window = board.Well(780, 1000).Group("Window").Stretched(Insets::All(14));
    const Widget list = window.ScrollingColumn(10);
    for (int rank = 0; const Standing& standing : standings) AddRow(list, ++rank, standing);
    board.Note("Your rivals are made up.", 36);

    Ui::Arrange(sheet.Owner());
    // With ten rivals, place runs from 0 to 10, so the position goes from 1 for the first row down
    // to 0 for the last; place 4 gives 0.6.
    window.As<ScrollView>().SetVerticalPosition(1 - float(place) / float(std::size(rivals)));
}

}  // namespace Platform
