// The two dialogs the store opens after a purchase that needs the player's choice: the new main
// character and a new hireling's name and sex, each with its real view.
#include "dialogviewfixture.h"

#include "creatures/creaturesex.h"
#include "gamewindow/store/hirelingconfigurationdialogcontroller.h"
#include "gamewindow/store/maincharacterchangedialogcontroller.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace storeconfigurationdialogs_test {

using marok::creatures::ECreatureSex;
using marok::gamewindow::THirelingConfigurationDialogController;
using marok::gamewindow::TMainCharacterChangeDialogController;
using marok::store::TPossibleMainCharacterInformation;

// Drives both dialogs by mouse and keyboard and checks what their controllers signal. SetUp
// creates the two controllers on one engine and one placeholder, and each test opens one of them
// with an offer id that must come back in the confirming signal along with the player's choice.
// Buying stays disabled until there is a choice or a name. Confirming signals first and closes
// afterwards, while cancelling closes without a signal.
class StoreConfigurationDialogsTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // If this fails, both pointers stay null, the test body is skipped and TearDown resets
        // them without effect.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        m_pMainCharacter = std::make_unique<TMainCharacterChangeDialogController>(&engine(), m_pDialogPlaceholder);
        m_pHireling = std::make_unique<THirelingConfigurationDialogController>(&engine(), m_pDialogPlaceholder);
        showWindow();
    }

    void TearDown() override
    {
        // Both controllers were given the fixture's engine, so they go before the base is torn
        // down.
        m_pMainCharacter.reset();
        m_pHireling.reset();
        DialogViewTest::TearDown();
    }

    static QString textOf(QQuickItem* pItem)
    {
        return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing>");
    }

    std::unique_ptr<TMainCharacterChangeDialogController> m_pMainCharacter;
    std::unique_ptr<THirelingConfigurationDialogController> m_pHireling;
};

TEST_F(StoreConfigurationDialogsTest, TheChosenMainCharacterIsConfirmedBeforeTheDialogCloses)
{
    // The second name contains markup on purpose, to show that the view prints it literally.
    const std::vector<TPossibleMainCharacterInformation> candidates{
        {QStringLiteral("Ilsa Varn"), QStringLiteral("Kestrel"), QStringLiteral("Druid"), 212},
        {QStringLiteral("<i>Odo</i> Brenn"), QStringLiteral("Lorvik"), QStringLiteral("Knight"), 48}};
    m_pMainCharacter->showDialog(77, candidates);
    QQuickItem* pDialogItem = m_pMainCharacter->dialogItem();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pMainCharacter));
    EXPECT_EQ(textOf(findItem(pDialogItem, QStringLiteral("captionText"))), englishText("maincharacterchange_caption"));
    EXPECT_FALSE(findItem(pDialogItem, QStringLiteral("noCharacterText"))->isVisible());
    QQuickItem* pBuy = findItem(pDialogItem, QStringLiteral("buyButton"));
    ASSERT_NE(pBuy, nullptr);
    EXPECT_EQ(textOf(pBuy), englishText("store_buy_now"));
    EXPECT_FALSE(pBuy->isEnabled()) << "nothing selected yet";
    // A name is plain text.
    QQuickItem* pSecondRow = findItem(pDialogItem, QStringLiteral("candidateRow1"));
    ASSERT_NE(pSecondRow, nullptr);
    QStringList rowTexts;
    // The cells are the children of the row's first child, so the walk goes down two levels.
    for (QQuickItem* pChild : pSecondRow->childItems().first()->childItems()) {
        // property() gives an invalid value for an item without a text property, so decoration
        // between the cells is skipped.
        if (!pChild->property("text").isValid())
            continue;
        rowTexts << pChild->property("text").toString();
        EXPECT_EQ(pChild->property("textFormat").toInt(), int(Qt::PlainText));
    }
    // The cells follow the order of the candidate's fields, with the level 48 shown as text.
    EXPECT_EQ(rowTexts,
              QStringList({QStringLiteral("<i>Odo</i> Brenn"), QStringLiteral("Lorvik"), QStringLiteral("Knight"),
                           QStringLiteral("48")}));

    clickItem(pSecondRow);
    EXPECT_TRUE(pBuy->isEnabled());
    // The click selected row 1, so Up moves to row 0. The confirmation must then name Ilsa Varn,
    // which shows that the keyboard and the mouse share one selection.
    QTest::keyClick(&window(), Qt::Key_Up);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("main-character-change"));

    // The dialog is still open while its owner hears the choice.
    std::vector<bool> openWhenConfirmed;
    QObject::connect(m_pMainCharacter.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed,
                     [this, &openWhenConfirmed](marok::store::TOfferID offerId, const QString& name) {
                         EXPECT_EQ(offerId, 77U);
                         EXPECT_EQ(name, QStringLiteral("Ilsa Varn")) << "Up moved to the first row";
                         // Each signal adds one entry, so the later comparison with a single true
                         // checks two things: the signal came exactly once, and the dialog was
                         // still open at that moment.
                         openWhenConfirmed.push_back(m_pMainCharacter->isDialogOpen());
                     });
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(openWhenConfirmed, std::vector<bool>{true});
    EXPECT_FALSE(m_pMainCharacter->isDialogOpen());
    // Closing also clears the candidates, so none are left over for a later offer.
    EXPECT_TRUE(m_pMainCharacter->mainCharInfos().isEmpty());
}

TEST_F(StoreConfigurationDialogsTest, WithoutCandidatesTheMainCharacterDialogSaysSoAndCannotBuy)
{
    int confirmed = 0;
    QObject::connect(m_pMainCharacter.get(), &TMainCharacterChangeDialogController::mainCharChangeConfirmed,
                     [&confirmed] { ++confirmed; });
    m_pMainCharacter->showDialog(5, {});
    QQuickItem* pDialogItem = m_pMainCharacter->dialogItem();
    QQuickItem* pNoCharacter = findItem(pDialogItem, QStringLiteral("noCharacterText"));
    ASSERT_NE(pNoCharacter, nullptr);
    EXPECT_TRUE(pNoCharacter->isVisible());
    EXPECT_EQ(textOf(pNoCharacter), englishText("maincharacterchange_message_nocharacteravailable"));
    EXPECT_FALSE(findItem(pDialogItem, QStringLiteral("buyButton"))->isEnabled());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("main-character-change-empty"));

    // With no candidates there is no selection to confirm or move, so neither key may close the
    // dialog or emit the signal.
    QTest::keyClick(&window(), Qt::Key_Return);
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_TRUE(m_pMainCharacter->isDialogOpen());
    clickItem(findItem(pDialogItem, QStringLiteral("cancelButton")));
    EXPECT_FALSE(m_pMainCharacter->isDialogOpen());
    EXPECT_EQ(confirmed, 0);
}

TEST_F(StoreConfigurationDialogsTest, TheHirelingsNameAndSexAreSentBeforeTheDialogCloses)
{
    m_pHireling->showDialog(91);
    QQuickItem* pDialogItem = m_pHireling->dialogItem();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pHireling));
    EXPECT_EQ(textOf(findItem(pDialogItem, QStringLiteral("captionText"))),
              englishText("hirelingconfiguration_caption"));
    EXPECT_EQ(textOf(findItem(pDialogItem, QStringLiteral("descriptionText"))),
              englishText("hirelingconfiguration_description"));
    QQuickItem* pBuy = findItem(pDialogItem, QStringLiteral("buyButton"));
    ASSERT_NE(pBuy, nullptr);
    EXPECT_FALSE(pBuy->isEnabled()) << "no name yet";
    QQuickItem* pNameField = findItem(pDialogItem, QStringLiteral("nameField"));
    ASSERT_NE(pNameField, nullptr);
    // The field takes its limit from the controller, so the view and the controller cannot
    // disagree on the longest name.
    EXPECT_EQ(pNameField->property("maximumLength").toInt(), m_pHireling->maximumNameLength());

    // The text goes in without a click first, because the dialog opens with the name field
    // focused.
    typeLatin1(QStringLiteral("Tamsin"));
    EXPECT_TRUE(pBuy->isEnabled());
    clickItem(findItem(pDialogItem, QStringLiteral("femaleButton")));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("hireling-configuration"));

    std::vector<bool> openWhenDone;
    QObject::connect(m_pHireling.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
                     [this, &openWhenDone](marok::store::TOfferID offerId, const QString& name, ECreatureSex sex) {
                         EXPECT_EQ(offerId, 91U);
                         EXPECT_EQ(name, QStringLiteral("Tamsin"));
                         EXPECT_EQ(sex, ECreatureSex::FEMALE);
                         // This records the state as in the main character test: one entry per
                         // signal, true while the dialog is open.
                         openWhenDone.push_back(m_pHireling->isDialogOpen());
                     });
    clickItem(pBuy);
    EXPECT_EQ(openWhenDone, std::vector<bool>{true});
    EXPECT_FALSE(m_pHireling->isDialogOpen());
}

TEST_F(StoreConfigurationDialogsTest, TheHirelingDialogCancelsWithEscapeAndRefusesAnUnknownSex)
{
    int done = 0;
    QObject::connect(m_pHireling.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
                     [&done] { ++done; });
    m_pHireling->showDialog(3);
    // The sex arrives as a plain number, and 0 and 3 are both refused. The dialog stays open and
    // no signal is sent, although the name itself would do.
    m_pHireling->requestHireling(QStringLiteral("Tamsin"), 0);
    m_pHireling->requestHireling(QStringLiteral("Tamsin"), 3);
    EXPECT_TRUE(m_pHireling->isDialogOpen());
    // These are 36 letters, more than the field takes, so the text is cut at the controller's
    // maximum.
    typeLatin1(QStringLiteral("Abcdefghijklmnopqrstuvwxyzabcdefghij"));
    EXPECT_EQ(findItem(m_pHireling->dialogItem(), QStringLiteral("nameField"))->property("text").toString().size(),
              m_pHireling->maximumNameLength());
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_FALSE(m_pHireling->isDialogOpen());
    EXPECT_EQ(done, 0);
}

// The hireling dialog opens in its name field; Tab goes once round the field, both sexes and the
// buttons that can act, each drawing its focus, and Space chooses the sex that Return then buys.
TEST_F(StoreConfigurationDialogsTest, TabGoesRoundTheHirelingDialogAndTheKeyboardAloneBuys)
{
    struct TNameCase
    {
        const char* name;
        const char* typed;
        // The stops are listed in Tab order from the first one after the name field, and end with
        // the name field itself, where the round closes.
        QStringList stops;
    };
    // Without a name the buy button is disabled and Tab passes over it, which gives four stops; a
    // typed name makes it the fifth.
    const TNameCase cases[] = {
        {"no name yet", "", {"maleButton", "femaleButton", "cancelButton", "nameField"}},
        {"a name", "Tamsin", {"maleButton", "femaleButton", "buyButton", "cancelButton", "nameField"}},
    };
    for (const TNameCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_pHireling->showDialog(91);
        ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pHireling));
        // Focus may arrive only after some events have run. Typing before that could send the
        // letters elsewhere.
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return findItem(m_pHireling->dialogItem(), QStringLiteral("nameField"))->hasActiveFocus(); }));
        typeLatin1(QString::fromLatin1(testCase.typed));
        // Because the round ends where it began, the name field has the focus again afterwards,
        // and the steps after the loop count on that.
        expectTabRoundBothWays(testCase.stops);
    }
    std::vector<std::pair<QString, ECreatureSex>> done;
    // The dialog is still open from the last case, with "Tamsin" typed. Connecting only now means
    // that just the final purchase is recorded.
    QObject::connect(
        m_pHireling.get(), &THirelingConfigurationDialogController::hirelingConfigurationDone,
        [&done](marok::store::TOfferID, const QString& name, ECreatureSex sex) { done.emplace_back(name, sex); });
    // From the name field the first Tab reaches maleButton and the second femaleButton, which
    // Space then checks.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(findItem(m_pHireling->dialogItem(), QStringLiteral("femaleButton"))->property("checked").toBool());
    // The two sexes exclude each other, so choosing one must clear the other.
    EXPECT_FALSE(findItem(m_pHireling->dialogItem(), QStringLiteral("maleButton"))->property("checked").toBool());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("hireling-configuration-sex-focus"));
    // Return buys although the focus is on a sex button and not on the buy button.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_EQ(done, (std::vector<std::pair<QString, ECreatureSex>>{{QStringLiteral("Tamsin"), ECreatureSex::FEMALE}}));
    EXPECT_FALSE(m_pHireling->isDialogOpen());
}

}  // namespace storeconfigurationdialogs_test
