// The important balancing news with its real view: what it shows of its data file, what ok
// remembers in the options, a damaged file, and the login dialogs opening it.
#include "dialogviewfixture.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gamewindow/logindialogs/authenticationdialogs.h"
#include "gamewindow/logindialogs/emergencydialogcontroller.h"

#include <QFile>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace balancingnews_test {

using marok::config::EClientOption;
using marok::gamewindow::TEmergencyDialogController;

// Both tests of intact news write this to disk. The id 7 is the number ok may store in the
// options, and the two monsters give the list its count. The angle brackets in the first race name
// stand beside real markup in the prefix, so a view that treated both alike would fail.
const char* const kBalancingNewsJson = R"({
    "id": 7,
    "prefixText": "<b>Loot and experience</b> of some monsters changed. <a href=\"https://example.invalid/news\">More</a>",
    "postfixText": "<i>Thank you for playing.</i>",
    "compareDate": "2026-12-01",
    "monsters": [
        {"race": 21, "raceName": "Cave <Rat>", "dropChanceChange": "+20%", "dropChanceChangeBefore": "10%",
         "xpChange": 12, "xpChangeBefore": 5},
        {"race": 35, "raceName": "Marsh Troll", "dropChanceChange": "-5%", "dropChanceChangeBefore": "30%",
         "xpChange": 40, "xpChangeBefore": 60}
    ]
})";

class BalancingNewsViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // The caption is compared with its English wording, so the translation has to be in place
        // before a dialog is built. A fatal failure in SetUp also keeps the test body from
        // running.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow();
    }

    // Each call writes to the same path, and Truncate drops what a longer earlier content left
    // there. The QFile closes as it leaves the scope, so the content is on disk before the caller
    // gets to open the path.
    QString writeNewsFile(const QByteArray& content)
    {
        const QString path = m_directory.filePath(QStringLiteral("news.json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    // Builds the controller from the written file, then its item, then shows it. The caller owns
    // the controller, while the options are shared with the fixture, so the test can read what ok
    // stored.
    std::unique_ptr<TEmergencyDialogController> openNews(const QByteArray& content)
    {
        auto pDialog = std::make_unique<TEmergencyDialogController>(&engine(), m_pDialogPlaceholder, m_pOptions,
                                                                    writeNewsFile(content));
        pDialog->createDialogItem();
        pDialog->showDialog();
        return pDialog;
    }

    static QQuickItem* itemOf(const TEmergencyDialogController& dialog, const QString& objectName)
    {
        return findItem(dialog.dialogItem(), objectName);
    }

    // Each test has its own fixture object and so its own directory, which is deleted with its
    // files when the fixture goes.
    QTemporaryDir m_directory;
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
};

TEST_F(BalancingNewsViewTest, ShowsTheNewsAndRemembersItsIdOnlyWhenNotToComeAgain)
{
    struct TNewsCase
    {
        const char* name;
        bool tickDontShowAgain;
        int storedVersion;
    };
    // The same news is closed twice with ok: unticked, the option stays at 0; ticked, it goes from
    // 0 to the file's id 7.
    for (const TNewsCase& newsCase : {TNewsCase{"shown again", false, 0}, TNewsCase{"not again", true, 7}}) {
        // Both rounds share one options object, so each has to start from a known value.
        m_pOptions->setIntOption(EClientOption::EmergencyDialogVersion, 0);
        const auto pDialog = openNews(kBalancingNewsJson);
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*pDialog)) << newsCase.name;
        EXPECT_EQ(pDialog->getDialogId(), 7) << newsCase.name;
        EXPECT_EQ(itemOf(*pDialog, QStringLiteral("captionText"))->property("text").toString(),
                  QStringLiteral("Important Balancing News"));
        // The prefix brings its own markup and link and must be rich text, whereas the race name
        // below must stay plain to keep its brackets.
        EXPECT_EQ(itemOf(*pDialog, QStringLiteral("prefixText"))->property("textFormat").toInt(), int(Qt::RichText));
        EXPECT_EQ(itemOf(*pDialog, QStringLiteral("monsterList"))->property("count").toInt(), 2);
        // The row number is part of the object name, so this is the first monster, race 21. The
        // null check stops the test before the pointer is used.
        QQuickItem* pFirstRace = itemOf(*pDialog, QStringLiteral("raceName0"));
        ASSERT_NE(pFirstRace, nullptr);
        EXPECT_EQ(pFirstRace->property("text").toString(), QStringLiteral("Cave <Rat>"));
        EXPECT_EQ(pFirstRace->property("textFormat").toInt(), int(Qt::PlainText));
        if (newsCase.tickDontShowAgain) {
            clickItem(itemOf(*pDialog, QStringLiteral("dontShowAgainCheckBox")));
            EXPECT_FALSE(pDialog->getShowAgain());
            saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("balancing-news"));
        }
        // Spy and handler are attached before the click because the signal comes while the click
        // is handled. The handler holds newsCase by reference, which is sound because the dialog,
        // and the connection with it, ends with the loop round.
        QSignalSpy closed(pDialog.get(), &TEmergencyDialogController::dialogClosed);
        QObject::connect(pDialog.get(), &TEmergencyDialogController::dialogClosed, [this, &newsCase] {
            EXPECT_EQ(m_pOptions->getIntOption(EClientOption::EmergencyDialogVersion), newsCase.storedVersion)
                << "the option is written before the dialog says it closed";
        });
        clickItem(itemOf(*pDialog, QStringLiteral("closeButton")));
        // This count also proves that the handler above ran; its expectation would pass unnoticed
        // if the signal never came.
        EXPECT_EQ(closed.count(), 1) << newsCase.name;
        EXPECT_FALSE(pDialog->isDialogOpen()) << newsCase.name;
        EXPECT_EQ(m_pOptions->getIntOption(EClientOption::EmergencyDialogVersion), newsCase.storedVersion)
            << newsCase.name;
    }
}

TEST_F(BalancingNewsViewTest, ADamagedOrMissingFileGivesEmptyNewsWithIdZero)
{
    // The contents are an object cut off in the middle, an array where an object is expected, and
    // an object whose id and monsters have the wrong types.
    for (const QByteArray& content : {QByteArray("{\"id\": 3, \"monsters\": ["), QByteArray("[1, 2]"),
                                      QByteArray("{\"id\": \"x\", \"monsters\": 5}")}) {
        const auto pDialog = openNews(content);
        // The cut-off text does contain an id of 3, so 0 shows that nothing is taken from a file
        // that can't be parsed.
        EXPECT_EQ(pDialog->getDialogId(), 0) << content.constData();
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*pDialog)) << content.constData();
        EXPECT_EQ(itemOf(*pDialog, QStringLiteral("monsterList"))->property("count").toInt(), 0) << content.constData();
        // The item still exists without a text; it is only hidden.
        EXPECT_FALSE(itemOf(*pDialog, QStringLiteral("prefixText"))->isVisible()) << content.constData();
    }
    // No item is created for this one: id and data can be read as soon as the controller is
    // constructed.
    TEmergencyDialogController missing(&engine(), m_pDialogPlaceholder, m_pOptions,
                                       m_directory.filePath(QStringLiteral("absent.json")));
    EXPECT_EQ(missing.getDialogId(), 0);
    EXPECT_TRUE(missing.getDialogData().toMap().isEmpty());
}

TEST_F(BalancingNewsViewTest, TheLoginDialogsShowOurNewsAndReportItClosedOnce)
{
    // No news path is passed here, so the dialogs choose the news themselves.
    marok::gamewindow::TAuthenticationDialogs dialogs(&engine(), m_pDialogPlaceholder, m_pOptions);
    // The spy sits on the owner of the dialog, so it counts only if the controller's closing is
    // passed on.
    QSignalSpy closed(&dialogs, &marok::gamewindow::TAuthenticationDialogs::emergencyMessageClosed);
    dialogs.showEmergencyMessage();
    ASSERT_NE(dialogs.emergencyDialog(), nullptr);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*dialogs.emergencyDialog()));
    EXPECT_EQ(closed.count(), 0);
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(closed.count(), 1);
    // The controller outlives its closing and can still be asked for its state.
    EXPECT_FALSE(dialogs.emergencyDialog()->isDialogOpen());
}

// Tab enters the news at its check box and goes round it and close; Space ticks the box, and
// Return then keeps the news from coming again.
TEST_F(BalancingNewsViewTest, TabGoesRoundTheCheckBoxAndCloseAndSpaceTicksWhatReturnKeeps)
{
    m_pOptions->setIntOption(EClientOption::EmergencyDialogVersion, 0);
    const auto pDialog = openNews(kBalancingNewsJson);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*pDialog));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(itemOf(*pDialog, QStringLiteral("dontShowAgainCheckBox"))->hasActiveFocus());
    // The round starts from the check box, so the box comes last in the list. Focus is back on it
    // afterwards, which the Space below relies on.
    expectTabRoundBothWays({"closeButton", "dontShowAgainCheckBox"});
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_FALSE(pDialog->getShowAgain());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("balancing-news-checkbox-focus"));
    // Return is pressed with the focus on the check box and must close the dialog, not toggle the
    // box.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(pDialog->isDialogOpen());
    EXPECT_EQ(m_pOptions->getIntOption(EClientOption::EmergencyDialogVersion), 7);
}

}  // namespace balancingnews_test
