// The level in progress, as the game finds it under "gameData" at the start of a level.

#include "FuzzSupport.h"
#include "engine/core/Log.h"
#include "level/board/SavedBoard.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Engine::Log::SetEnabled(false);
    const std::optional<SavedBoard> board = SavedBoard::Parse(Fuzz::Text(data, size));
    if (!board) return 0;
    // What the game saves of a board that it took must read back as the same board.
    const std::string text = board->Text();
    const std::optional<SavedBoard> again = SavedBoard::Parse(text);
    Fuzz::Check(again.has_value(), "a board that was taken does not read back");
    Fuzz::Check(again->Text() == text, "a board reads back differently");
    return 0;
}
