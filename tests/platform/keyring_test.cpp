#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/credentials.h"

namespace platform {
namespace {

// The test named "keyring" runs this one inside a private bus that has a real keyring.
TEST(Keyring, KeepsOnePasswordPerDataFolder) {
    if (!std::getenv("PAWLIND_TEST_KEYRING")) GTEST_SKIP() << "needs a keyring of its own";
    const auto lookUp = [](const char* scope) {
        const auto credentials = Credentials::Keyring(scope);
        const PasswordLookup lookup = credentials->Get(20);
        EXPECT_TRUE(credentials->Await(20) && lookup.IsDone());
        return lookup.Password();
    };
    const auto credentials = Credentials::Keyring("/one");
    credentials->Set("first");
    credentials->Set("second");
    ASSERT_TRUE(credentials->Await(20));
    EXPECT_EQ(lookUp("/one"), "second");
    EXPECT_FALSE(lookUp("/other"));

    credentials->Clear();
    ASSERT_TRUE(credentials->Await(20));
    EXPECT_FALSE(lookUp("/one"));
}

}  // namespace
}  // namespace platform
