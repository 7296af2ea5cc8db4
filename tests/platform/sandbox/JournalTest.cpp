/*
 * Shows that a journal reopened for each of 20 runs keeps only its newest entries, spread over two
 * files.
 */
#include "platform/sandbox/Journal.h"

#include "engine/core/TextForms.h"
#include "engine/system/Files.h"
#include "support/ScenePlay.h"

using JournalTest = ScenePlay;

TEST_F(JournalTest, KeepsTheLatestWholeLinesWithinItsCapAcrossRuns) {
    constexpr std::size_t cap = 200;
    for (int run = 0; run < 20; ++run) Platform::Journal("log", cap).Append({{"run", run}});

    std::vector<int> runs;
    // The rolled-over file holds the older lines, so reading it first gives the runs in ascending
    // order.
    for (const char* name : {"log.1", "log"}) {
        const std::string text = Engine::Files::Read(folder.Path() / name).value();
        EXPECT_LE(text.size(), cap);
        // Trimming removes the final line break, which would otherwise yield an empty piece. A
        // line cut in the middle would not parse.
        for (const auto& line : Engine::TextForms::Split(Engine::TextForms::Trim(text), '\n'))
            runs.push_back(Json::parse(line)["run"]);
    }
    EXPECT_THAT(runs, testing::ElementsAre(14, 15, 16, 17, 18, 19));
}
