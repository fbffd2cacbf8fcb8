/*
 * Checks that a dot joins version and build number: 13.10 plus 12892.
 */
#include "shared/product/clientversion.h"

#include <gtest/gtest.h>

TEST(ClientVersion, FullTextJoinsVersionAndBuildNumber)
{
    EXPECT_EQ(marok::shared::fullVersionText(), QStringLiteral("13.10.12892"));
}
