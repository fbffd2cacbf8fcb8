// The one main of every test executable: a QApplication on the offscreen platform, then
// GoogleTest. Tests that need the event loop spin it through QTest::qWait or QSignalSpy::wait.
#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include <ctime>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // What tests must not inherit from the machine they run on: its time zone and its locale.
    // A test about zones or locales sets and restores its own.
    qputenv("TZ", "UTC");
    tzset();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("marok-tests"));
    QApplication::setApplicationName(QStringLiteral("marok-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
