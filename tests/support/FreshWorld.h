#pragma once

#include <gtest/gtest.h>

/// Puts back, before every test, what a test may have changed in the process and not undone: the stored settings and
/// their folder, the device and its reachability, the screen, the clocks, the random source, the input, the log, and
/// the statics of a run (engine/core/RunStatics.h), such as the sandbox outcomes. The test programs' main registers it,
/// so that a program passes whole and shuffled as well as one test per process, and a new test need do nothing for it.
class FreshWorld : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override;
};
