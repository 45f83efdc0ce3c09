/*
 * Loads each `.json` asset and starts each `.abc` score in the mixer, which takes the score's path
 * without its extension and must not answer 0.
 */
#include <gtest/gtest.h>

#include "platform/format.h"
#include "platform/json.h"
#include "platform/mixer.h"
#include "support/test_host.h"

namespace platform {
namespace {

TEST(Assets, EveryJsonFileParsesAndEveryScorePlays) {
    TestHost host;
    const auto scores = ListFiles(AssetPath("sound"), ".abc");
    ASSERT_FALSE(scores.empty());
    for (const std::string& score : scores) {
        EXPECT_NE(host.GetMixer().Play(ReplaceAll(score, ".abc", "")), 0u) << score;
    }
    for (const std::string& file : ListFilesRecursive(AssetPath(), ".json")) JsonView::LoadAsset(file);
}

}  // namespace
}  // namespace platform
