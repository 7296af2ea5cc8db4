#pragma once

#include <vector>

#include "common/Json.h"

/// A saved board with a few toys side by side: stored under "gameData", it makes a level that is quick to play.
struct SmallBoard {
    std::vector<int> lying{0, 0};
    std::vector<int> held;
    double remainTime = 100;
    int stars = 0;

    std::string Text() const {
        Json toys = Json::array();
        for (const int type : lying) {
            const int place = int(toys.size());
            toys.push_back({{"posx", place % 4 * 2 - 3}, {"posy", 0.6}, {"posz", place / 4 * 2 - 2}, {"index", type}});
        }
        for (const int type : held) toys.push_back({{"index", type}, {"isHold", true}});
        return Json{{"remainTime", remainTime}, {"maxTime", 300}, {"starCount", stars}, {"dragableObjs", toys}}.dump();
    }
};
