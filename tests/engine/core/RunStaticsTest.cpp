#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/RunStatics.h"

namespace {

using namespace Engine;

// As the game keeps them: initialised where they are defined, the keeper after them.
int launches = 0;
std::optional<std::string> signedIn;
std::map<std::string, int> limits{{"daily", 3}};
const bool kept = RunStatics::Keep(launches, signedIn, limits);

TEST(RunStatics, WhatARunChangedIsPutBackAsTheRunFoundIt) {
    ASSERT_TRUE(kept);
    launches = 4;
    signedIn = "guest";
    limits["daily"] = 0;
    limits["weekly"] = 1;

    RunStatics::PutBack();
    EXPECT_EQ(launches, 0);
    EXPECT_EQ(signedIn, std::nullopt);
    EXPECT_EQ(limits, (std::map<std::string, int>{{"daily", 3}}));
}

}  // namespace
