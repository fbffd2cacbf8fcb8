// The one main of every test executable: a QApplication on the offscreen platform, then
// GoogleTest. Tests that need the event loop spin it through QTest::qWait or QSignalSpy::wait.
#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("marok-tests"));
    QApplication::setApplicationName(QStringLiteral("marok-tests"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
