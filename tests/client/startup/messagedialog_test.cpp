/*
 * Shows a message through the dialog controller, inspects the QML item it creates and then answers
 * it, following the button's identifier from the item back to the controller's signals.
 */
#include "client/qmlresources.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace marok::gamewindow {
namespace {

class MessageDialogTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { marok::client::initClientQmlResources(); }

    QQmlEngine m_engine;
    QQuickItem m_parentItem;
};

TEST_F(MessageDialogTest, ShowsCaptionTextAndReportsTheClickedButton)
{
    TMessageDialogController controller(&m_engine, &m_parentItem);
    QSignalSpy clickedSpy(&controller, &TMessageDialogController::buttonClicked);
    QSignalSpy acceptSpy(&controller, &TMessageDialogController::acceptClicked);
    // Lets the click below close the dialog as well; the last check depends on it.
    controller.closeOnButtonClick = true;

    controller.showMessage(QStringLiteral("Caption"), QStringLiteral("<b>not markup</b>"), createOkButtons());
    QQuickItem* dialog = controller.dialogItem();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->parentItem(), &m_parentItem);
    EXPECT_EQ(dialog->property("caption").toString(), QStringLiteral("Caption"));
    const QVariantList buttons = dialog->property("buttons").toList();
    // Stops here on a wrong count, since first() needs an entry.
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.first().toMap().value(QStringLiteral("identifier")).toInt(),
              int(EMessageDialogButtonIdentifier::OK));

    // Raises the click by name on the dialog item, with the identifier as a plain int because that
    // is how it crosses from QML.
    QMetaObject::invokeMethod(dialog, "buttonClicked", Q_ARG(int, int(EMessageDialogButtonIdentifier::OK)));
    ASSERT_EQ(clickedSpy.count(), 1);
    EXPECT_EQ(clickedSpy.first().first().value<EMessageDialogButtonIdentifier>(), EMessageDialogButtonIdentifier::OK);
    // OK also counts as accepting, so one click gives both the general signal and the specific
    // one.
    EXPECT_EQ(acceptSpy.count(), 1);
    // The controller has let go of the item by now, so the dialog pointer must not be used after
    // the click.
    EXPECT_EQ(controller.dialogItem(), nullptr);
}

}  // namespace
}  // namespace marok::gamewindow
