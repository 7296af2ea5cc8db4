/*
 * Checks that missing assets are reported by name and that paths cannot reach beyond the asset
 * folder.
 */
#include "engine/resources/Assets.h"

#include <gmock/gmock.h>

namespace {

using namespace Engine;
using namespace testing;

TEST(Assets, AMissingAssetIsNamed) {
    EXPECT_THAT([] { Assets::ReadText("Packs/Nowhere.json"); },
                ThrowsMessage<std::runtime_error>(HasSubstr("\"Packs/Nowhere.json\" is missing")));
    EXPECT_THAT(Assets::List("Nowhere"), IsEmpty());
    EXPECT_TRUE(Assets::Setting("no.such.setting").is_null());
}

TEST(Assets, NoPathLeadsOutOfTheFolder) {
    EXPECT_TRUE(Assets::Exists("settings.json"));
    // The same file by its full path is refused, so only relative names work.
    EXPECT_FALSE(Assets::Exists(Assets::Path("settings.json").string()));
    EXPECT_FALSE(Assets::Exists("../CMakeLists.txt"));
    // The path starts inside a real folder, but its two steps up lead out again.
    EXPECT_FALSE(Assets::Exists("Sounds/../../CMakeLists.txt"));
    EXPECT_THAT(Assets::List(".."), IsEmpty());
}

}  // namespace
