/*
 * Turns a board in progress into JSON text and back. Parse reads through a NumberReader, which
 * remembers any unfit number, and then asks IsPlayable whether the level could still be finished;
 * failing either gives no board at all instead of a repaired one. The flat keys, such as posx, are
 * spelled separately for reading and for writing and have to stay alike.
 */
#include "level/board/SavedBoard.h"

#include <map>

#include "common/JsonRead.h"

using namespace Engine;

namespace {

// No level comes near these. Beyond them the clock could not be counted down, nor the pile simulated.
constexpr float longestTime = 24 * 60 * 60;
constexpr float farthestPosition = 1e6f;

/// Remembers whether any number that it read was unfit.
class NumberReader {
public:
    float Float(const Json& object, const std::string& key) { return Read(object, key, JsonRead::AsFloat); }
    int Int(const Json& object, const std::string& key) { return Read(object, key, JsonRead::AsInt); }
    Vec3 Vector(const Json& object, const std::string& stem) {
        return {Float(object, stem + "x"), Float(object, stem + "y"), Float(object, stem + "z")};
    }

    bool allFit = true;

private:
    template <class Number>
    Number Read(const Json& object, const std::string& key, std::optional<Number> (*convert)(const Json&)) {
        // An absent key is fit and reads as 0. A value that does not convert also reads as 0 but
        // spoils allFit, and so does one that is not finite.
        if (!object.contains(key)) return 0;
        const std::optional<Number> number = convert(object[key]);
        allFit = allFit && number && std::isfinite(double(*number));
        return number.value_or(0);
    }
};

bool IsPlayable(const SavedBoard& board) {
    std::map<int, int> counts;
    for (const SavedBoard::Entry& entry : board.dragableObjs) {
        // A NaN would slip past the distance comparison, which is why Parse requires allFit as
        // well.
        if (entry.index < 0 || glm::length(entry.position) > farthestPosition) return false;
        ++counts[entry.index];
    }
    // Toys leave in twos, so the indices 3, 3, 7 are refused: the 7 would have no match.
    const auto isPaired = [](const auto& count) { return count.second % 2 == 0; };
    const bool fitsADay = board.remainTime <= longestTime && board.freezeRemainTime <= longestTime;
    return !counts.empty() && std::ranges::all_of(counts, isPaired) && fitsADay;
}

}  // namespace

std::optional<SavedBoard> SavedBoard::Parse(std::string_view text) {
    const std::optional<Json> json = JsonRead::Parse(text);
    if (!json) return std::nullopt;
    NumberReader read;
    SavedBoard board{read.Float(*json, "remainTime"), read.Float(*json, "maxTime"), read.Int(*json, "starCount")};
    for (const Json& entry : JsonRead::Array(*json, "dragableObjs")) {
        board.dragableObjs.push_back({read.Vector(entry, "pos"), read.Vector(entry, "rot"), read.Int(entry, "index"),
                                      JsonRead::Bool(entry, "isHold"), JsonRead::Bool(entry, "isEventObject")});
    }
    // A negative freeze counts as none instead of making the board unfit.
    board.freezeRemainTime = std::max(read.Float(*json, "freezeRemainTime"), 0.0f);
    if (!read.allFit || !IsPlayable(board)) return std::nullopt;
    return board;
}

std::string SavedBoard::Text() const {
    Json json{{"remainTime", remainTime}, {"maxTime", maxTime}, {"starCount", starCount}};
    for (const Entry& entry : dragableObjs) {
        // The list comes into being with its first toy, so a board without toys is written without
        // the key, and Parse refuses it because the counts are empty.
        json["dragableObjs"].push_back({{"posx", entry.position.x},
                                        {"posy", entry.position.y},
                                        {"posz", entry.position.z},
                                        {"rotx", entry.rotation.x},
                                        {"roty", entry.rotation.y},
                                        {"rotz", entry.rotation.z},
                                        {"index", entry.index},
                                        {"isHold", entry.isHold},
                                        {"isEventObject", entry.isEventObject}});
    }
    // Written only while a freeze runs, so that every other board reads as the earlier build wrote it.
    if (freezeRemainTime > 0) json["freezeRemainTime"] = freezeRemainTime;
    return JsonRead::Dump(json);
}
