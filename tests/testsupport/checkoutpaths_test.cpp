#include "main/checkoutpaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

// The roots are compiled into one source of their own; a stale or foreign one would send every
// fixture, screenshot and built file of the tests to another tree.
TEST(CheckoutPaths, NameThisCheckoutAndTheBuildTreeOfTheRunningProgram)
{
    EXPECT_TRUE(QFileInfo::exists(marok::test::sourcePath(QStringLiteral("tests/main/checkoutpaths.h"))))
        << marok::test::sourcePath({}).toStdString();
    EXPECT_EQ(QDir(marok::test::buildPath(QStringLiteral("tests/bin"))).canonicalPath(),
              QDir(QCoreApplication::applicationDirPath()).canonicalPath());
}
