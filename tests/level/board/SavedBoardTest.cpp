/*
 * Checks the JSON text of a saved board, both as written and as read back. The exact text is
 * compared, so key order and number format are fixed too. Damaged boards must be refused as a
 * whole.
 */
#include "level/board/SavedBoard.h"

#include <gtest/gtest.h>

TEST(SavedBoard, KeepsItsKeysInOrderAndReadsWhatItWrote) {
    const SavedBoard::Entry toy{{1.5f, 2, -3}, {0, 180, 10}, 7, true, false};
    const std::string entry =
        R"({"posx":1.5,"posy":2.0,"posz":-3.0,"rotx":0.0,"roty":180.0,"rotz":10.0,"index":7,"isHold":true,"isEventObject":false})";
    const std::string text = SavedBoard{12.25f, 60, 9, {toy, toy}}.Text();
    EXPECT_EQ(text,
              R"({"remainTime":12.25,"maxTime":60.0,"starCount":9,"dragableObjs":[)" + entry + "," + entry + "]}");
    EXPECT_EQ(SavedBoard::Parse(text).value().Text(), text);
}

// An absent key reads as zero, so two empty entries form a pair of index 0. Two toys with the
// indices 1 and 2 can never be matched, which makes that board impossible to finish.
TEST(SavedBoard, MissingKeysAreZeroButABoardThatCannotBeFinishedIsRefused) {
    EXPECT_TRUE(SavedBoard::Parse(R"({"dragableObjs":[{},{}]})"));
    // Among these, 1e39 is too large for a float, while 1e30 fits and is refused as a remaining
    // time.
    for (const char* text : {
             "",
             R"({"dragableObjs":[{},{})",
             "[1,2]",
             R"({"remainTime":5})",
             R"({"dragableObjs":[{"index":1},{"index":2}]})",
             R"({"dragableObjs":[{"index":-1},{"index":-1}]})",
             R"({"dragableObjs":[{"posx":null},{}]})",
             R"({"dragableObjs":[{"roty":1e39},{}]})",
             R"({"remainTime":"NaN","dragableObjs":[{},{}]})",
             R"({"remainTime":1e30,"dragableObjs":[{},{}]})",
         }) {
        EXPECT_FALSE(SavedBoard::Parse(text)) << text;
    }
}

TEST(SavedBoard, KeepsARunningFreezeLastAndReadsABoardWithoutOneAsNoFreeze) {
    const SavedBoard::Entry toy{{0, 0.5f, 0}, {0, 180, 0}, 2, false, false};
    const std::string unfrozen = SavedBoard{80, 300, 3, {toy, toy}}.Text();
    // A board without a freeze is written without the key, and reading it gives 0.
    EXPECT_EQ(unfrozen.find("freeze"), std::string::npos);
    EXPECT_EQ(SavedBoard::Parse(unfrozen).value().freezeRemainTime, 0);

    const std::string frozen = SavedBoard{80, 300, 3, {toy, toy}, 6.5f}.Text();
    EXPECT_TRUE(frozen.ends_with(R"(],"freezeRemainTime":6.5})")) << frozen;
    EXPECT_EQ(SavedBoard::Parse(frozen).value().Text(), frozen);

    // A freeze that has run out, or a damaged one, is no freeze; a board that would stay frozen for ever is refused.
    const std::string pair = R"("dragableObjs":[{},{}])";
    // The negative time is dropped on reading, so both texts come out the same.
    EXPECT_EQ(SavedBoard::Parse("{" + pair + R"(,"freezeRemainTime":-2})").value().Text(),
              SavedBoard::Parse("{" + pair + "}").value().Text());
    EXPECT_FALSE(SavedBoard::Parse("{" + pair + R"(,"freezeRemainTime":"soon"})"));
    EXPECT_FALSE(SavedBoard::Parse("{" + pair + R"(,"freezeRemainTime":1e30})"));
}
