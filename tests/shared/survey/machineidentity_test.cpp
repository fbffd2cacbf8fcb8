/*
 * Checks the identifier derived from a machine's network adapters and the numeric codes for
 * operating systems. The identifier is tested from three sides: its form on the real machine, its
 * change with the address list, and its exact value against a hash computed by python. The
 * real-machine test also ties machineIdentifier to machineIdentifierFromHardwareAddresses by
 * giving the latter the addresses Qt reports. The code tests run a table of product and kernel
 * names and then ask for the current system.
 */
#include "shared/survey/machineidentity.h"

#include "main/testsupport.h"

#include <QNetworkInterface>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

TEST(MachineIdentity, IsAStableFortyDigitHexTextOfThisMachinesAdapters)
{
    const QString identifier = shared::machineIdentifier();
    // SHA-1 gives 20 bytes, hence 40 hex digits, and the pattern admits lower case alone.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f]{40}$")).match(identifier).hasMatch());
    EXPECT_EQ(shared::machineIdentifier(), identifier);
    QStringList addresses;
    // The addresses go in unfiltered and in Qt's order. They are joined before hashing, so another
    // order would give another identifier.
    for (const QNetworkInterface& networkInterface : QNetworkInterface::allInterfaces())
        addresses << networkInterface.hardwareAddress();
    EXPECT_EQ(shared::machineIdentifierFromHardwareAddresses(addresses), identifier);
}

TEST(MachineIdentity, ChangesWithTheAdapters)
{
    const QStringList one{QStringLiteral("00:11:22:33:44:55")};
    const QStringList two{QStringLiteral("00:11:22:33:44:55"), QStringLiteral("66:77:88:99:AA:BB")};
    EXPECT_NE(shared::machineIdentifierFromHardwareAddresses(one), shared::machineIdentifierFromHardwareAddresses(two));
    EXPECT_NE(shared::machineIdentifierFromHardwareAddresses({}), shared::machineIdentifierFromHardwareAddresses(one));
}

TEST(MachineIdentity, IsTheSha1OfSaltAndAddressesWithoutSeparators)
{
    // The salt alone is the identifier of a machine without adapters; python derives the others.
    const marok::test::TProcessResult result = marok::test::runPython(
        QStringLiteral("import hashlib, sys\n"
                       "salt = '7c2f4e1a-93b5-4d08-b6e2-5a1c8f03d9e7'\n"
                       "print(hashlib.sha1(salt.encode()).hexdigest())\n"
                       "print(hashlib.sha1((salt + ''.join(sys.argv[1:])).encode()).hexdigest())\n"),
        {QStringLiteral("00:11:22:33:44:55"), QString(), QStringLiteral("66:77:88:99:AA:BB")});
    ASSERT_EQ(result.exitCode, 0) << result.standardError.constData();
    // Trimming removes the final newline, which would otherwise add an empty third entry to the
    // split.
    const QList<QByteArray> lines = result.standardOutput.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(shared::machineIdentifierFromHardwareAddresses({}), QString::fromLatin1(lines[0]));
    // The empty address in the middle adds nothing to the joined text, just as in python's join.
    EXPECT_EQ(shared::machineIdentifierFromHardwareAddresses(
                  {QStringLiteral("00:11:22:33:44:55"), QString(), QStringLiteral("66:77:88:99:AA:BB")}),
              QString::fromLatin1(lines[1]));
}

// productType also names the test, so it must be unique in the table and consist of letters,
// digits or underscores.
struct TOperatingSystemCase
{
    const char* productType;
    const char* kernelType;
    quint8 expectedCode;
};
MAROK_PRINT_CASE_AS(TOperatingSystemCase, testCase.productType)

class OperatingSystemCodes : public ::testing::TestWithParam<TOperatingSystemCase>
{
};

// "debian" gets its 3 through the kernel name "linux", "osx" and "darwin" share 2, and a pair that
// matches nothing gives 0.
TEST_P(OperatingSystemCodes, FollowProductThenKernel)
{
    EXPECT_EQ(shared::operatingSystemCode(QLatin1String(GetParam().productType), QLatin1String(GetParam().kernelType)),
              GetParam().expectedCode);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, OperatingSystemCodes,
    ::testing::Values(TOperatingSystemCase{"windows", "winnt", 1}, TOperatingSystemCase{"osx", "darwin", 2},
                      TOperatingSystemCase{"darwin", "darwin", 2}, TOperatingSystemCase{"debian", "linux", 3},
                      TOperatingSystemCase{"freebsd", "freebsd", 0}),
    [](const ::testing::TestParamInfo<TOperatingSystemCase>& info) { return std::string(info.param.productType); });

TEST(OperatingSystem, ThisMachineIsLinux)
{
    // Holds on Linux alone, so this test ties the suite to that platform.
    EXPECT_EQ(shared::currentOperatingSystem(), 3);
}

}  // namespace
