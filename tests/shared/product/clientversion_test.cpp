#include "shared/product/clientversion.h"

#include <gtest/gtest.h>

TEST(ClientVersion, FullTextJoinsVersionAndBuildNumber)
{
    EXPECT_EQ(marok::shared::fullVersionText(), QStringLiteral("13.10.12892"));
}

TEST(ClientVersion, VersionAndBuildNumber)
{
    EXPECT_EQ(marok::shared::CLIENT_VERSION, QStringLiteral("13.10"));
    EXPECT_EQ(marok::shared::BUILD_NUMBER, QStringLiteral("12892"));
}
