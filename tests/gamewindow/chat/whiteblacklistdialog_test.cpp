// The white/blacklist dialog with its real view over a real chat filter and real client options:
// rows are copied on opening and reach the filter only on OK, without unnamed rows and with one
// entry per name whatever its letter case.
#include "dialogviewfixture.h"

#include "chat/whiteblacklist.h"
#include "config/clientoptions.h"
#include "gameactions/gameaction.h"
#include "gamewindow/chat/whiteblacklistdialogcontroller.h"

#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace whiteblacklistdialog_test {

using marok::chat::TWhiteBlacklist;
using marok::chat::TWhiteBlacklistEntry;
using marok::gamewindow::TWhiteBlacklistDialogController;
using marok::gamewindow::TWhiteBlacklistQmlEntry;

// Name and permanent flag, the filter's entries in comparable form.
std::vector<std::pair<QString, bool>> whiteBlacklistPairs(const std::vector<TWhiteBlacklistEntry>& entries)
{
    std::vector<std::pair<QString, bool>> pairs;
    for (const TWhiteBlacklistEntry& entry : entries)
        pairs.emplace_back(entry.name, entry.permanent);
    return pairs;
}

// The index must lie within the rows and the object there must be a TWhiteBlacklistQmlEntry,
// because the cast's result is dereferenced at once.
TWhiteBlacklistQmlEntry& whiteBlacklistRow(const QList<QObject*>& rows, int index)
{
    return *qobject_cast<TWhiteBlacklistQmlEntry*>(rows.at(index));
}

class WhiteBlacklistDialogTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // Troll is handed over before annoyer, and by character code a capital T also sorts before
        // a small a. Finding annoyer in row 0 later therefore shows an order that ignores case.
        m_pFilter->setLists({{QStringLiteral("Troll"), true}, {QStringLiteral("annoyer"), false}},
                            {{QStringLiteral("Friend"), true}});
        m_pDialog = std::make_unique<TWhiteBlacklistDialogController>(&engine(), m_pDialogPlaceholder, m_pFilter);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog was given the engine and the placeholder of the base fixture, so it is
        // destroyed before that fixture is taken down.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Opens the dialog by the action it listens for, not by a direct call; a call while the dialog
    // is open fills the rows from the filter again.
    void open() { m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionSimple>(154)); }
    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }
    void click(const QString& objectName) { clickItem(item(objectName)); }

    // Must stay declared before m_pFilter, whose initialiser reads it; members are initialised in
    // the order of declaration.
    std::shared_ptr<marok::config::TClientOptions> m_pOptions = std::make_shared<marok::config::TClientOptions>();
    std::shared_ptr<TWhiteBlacklist> m_pFilter = std::make_shared<TWhiteBlacklist>(m_pOptions);
    std::unique_ptr<TWhiteBlacklistDialogController> m_pDialog;
};

TEST_F(WhiteBlacklistDialogTest, TheViewShowsTheFilterAndAddingTwiceWithoutNamingChangesNothing)
{
    const auto blacklistBefore = whiteBlacklistPairs(m_pFilter->getBlacklist());
    const auto whitelistBefore = whiteBlacklistPairs(m_pFilter->getWhitelist());
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(m_pDialog->dialogItem()->property("caption").toString(), englishText("white_black_list_caption"));
    const std::pair<const char*, const char*> labels[] = {{"blacklistActiveCheckBox", "activate_blacklist_list"},
                                                          {"ignoreYellingCheckBox", "ignore_yelling"},
                                                          {"ignorePrivateMessagesCheckBox", "ignore_private_messages"},
                                                          {"whitelistActiveCheckBox", "activate_whitelist_list"},
                                                          {"allowVipsCheckBox", "allow_vip_messages"},
                                                          {"blacklistPermanent0", "ignore_permanently"},
                                                          {"whitelistPermanent0", "allow_permanently"}};
    for (const auto& [objectName, textId] : labels) {
        SCOPED_TRACE(objectName);
        ASSERT_NE(item(QString::fromLatin1(objectName)), nullptr);
        EXPECT_EQ(item(QString::fromLatin1(objectName))->property("text").toString(), englishText(textId));
    }
    EXPECT_EQ(item("blacklistList")->property("count").toInt(), 2);
    EXPECT_EQ(item("whitelistList")->property("count").toInt(), 1);
    // The filter's order: by name, whatever the case.
    EXPECT_EQ(whiteBlacklistRow(m_pDialog->blacklistEntries(), 0).name(), QStringLiteral("annoyer"));
    EXPECT_FALSE(whiteBlacklistRow(m_pDialog->blacklistEntries(), 0).permanently());

    click(QStringLiteral("blacklistAddButton"));
    click(QStringLiteral("blacklistAddButton"));
    // Two entries and two additions make four rows, the new ones at 2 and 3. Adding row 3 ended
    // the editing of row 2.
    ASSERT_EQ(m_pDialog->blacklistEntries().size(), 4);
    EXPECT_FALSE(whiteBlacklistRow(m_pDialog->blacklistEntries(), 2).editmodeEnabled())
        << "only the newest row is edited";
    EXPECT_TRUE(whiteBlacklistRow(m_pDialog->blacklistEntries(), 3).editmodeEnabled());
    click(QStringLiteral("whitelistAddButton"));
    EXPECT_EQ(item("blacklistList")->property("count").toInt(), 4);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("white-blacklist"));
    click(QStringLiteral("okButton"));

    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // OK left out the two unnamed rows of the blacklist and the one of the whitelist, so the
    // filter holds two entries and one, as before.
    EXPECT_EQ(whiteBlacklistPairs(m_pFilter->getBlacklist()), blacklistBefore);
    EXPECT_EQ(whiteBlacklistPairs(m_pFilter->getWhitelist()), whitelistBefore);
}

// Tab enters the filter at its first switch and goes once round both lists: their switches, each
// row's check box and the add button, and delete once a row is chosen, which a row's box chooses
// when it takes the focus; then ok and cancel.
TEST_F(WhiteBlacklistDialogTest, TabGoesRoundBothListsAndARowsBoxChoosesTheRowDeleteRemoves)
{
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("blacklistActiveCheckBox"))->hasActiveFocus());
    // The last name is the switch the round began at, so the keyboard is back there afterwards and
    // the presses below count from it.
    expectTabRoundBothWays({"ignoreYellingCheckBox", "ignorePrivateMessagesCheckBox", "blacklistPermanent0",
                            "blacklistPermanent1", "blacklistAddButton", "blacklistDeleteButton",
                            "whitelistActiveCheckBox", "allowVipsCheckBox", "whitelistPermanent0", "whitelistAddButton",
                            "whitelistDeleteButton", "okButton", "cancelButton", "blacklistActiveCheckBox"});
    // The presses go over ignoreYellingCheckBox and ignorePrivateMessagesCheckBox to the box of
    // row 0, annoyer.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("blacklistPermanent0"))->hasActiveFocus());
    // The next three go to the box of row 1, to add and to delete. Row 1 took the choice when its
    // box had the focus, so delete removes Troll and annoyer stays.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item(QStringLiteral("blacklistDeleteButton"))->hasActiveFocus());
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("white-blacklist-delete-focus"));
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_EQ(m_pDialog->blacklistEntries().size(), 1);

    // Delete, off now, leaves the keyboard beside it at add; the row added is named there, and
    // Tab goes on to its box.
    ASSERT_TRUE(item(QStringLiteral("blacklistAddButton"))->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Space);
    // With one entry left, the added row is number 1. Its name field gets the keyboard once the
    // view has made the row, so the typing has to wait for the focus.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QQuickItem* pInput = item(QStringLiteral("blacklistNameInput1"));
        return pInput != nullptr && pInput->hasActiveFocus();
    }));
    for (const char character : {'R', 'a', 't'})
        QTest::keyClick(&window(), character);
    QTest::keyClick(&window(), Qt::Key_Tab);
    EXPECT_TRUE(item(QStringLiteral("blacklistPermanent1"))->hasActiveFocus());
    // Return on a check box confirms the dialog, whereas Return in a name field merely ends the
    // editing of that row.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    // Rat was never marked permanent, yet it reaches the filter: the flag is carried along with
    // the name and does not decide whether OK takes the row.
    EXPECT_EQ(
        whiteBlacklistPairs(m_pFilter->getBlacklist()),
        (std::vector<std::pair<QString, bool>>{{QStringLiteral("annoyer"), false}, {QStringLiteral("Rat"), false}}));
}

// Each list says in its own words that it is empty; the words go with its first row.
TEST_F(WhiteBlacklistDialogTest, EmptyListsSaySoInTheirOwnWords)
{
    // Emptied before opening, because the dialog copies the filter's entries at that moment.
    m_pFilter->setLists({}, {});
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    const std::pair<const char*, const char*> words[] = {{"blacklist", "blacklist_empty_caption"},
                                                         {"whitelist", "whitelist_empty_caption"}};
    for (const auto& [list, textId] : words) {
        SCOPED_TRACE(list);
        QQuickItem* pWords = item(QString::fromLatin1(list) + QStringLiteral("EmptyText"));
        ASSERT_NE(pWords, nullptr);
        EXPECT_TRUE(pWords->isVisible());
        EXPECT_EQ(pWords->property("text").toString(), englishText(textId));
    }
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("white-blacklist-empty"));
    click(QStringLiteral("blacklistAddButton"));
    // The blacklist's words disappear after the view has taken in the new row, hence the wait; the
    // whitelist, still empty, keeps its own.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !item(QStringLiteral("blacklistEmptyText"))->isVisible(); }));
    EXPECT_TRUE(item(QStringLiteral("whitelistEmptyText"))->isVisible());
}

TEST_F(WhiteBlacklistDialogTest, RowsOfOneNameInAnyCaseEndAsOneEntryTheLowerRowWinning)
{
    // Rows 0 and 1 are annoyer and Troll from the filter, so the two additions become rows 2 and
    // 3.
    open();
    m_pDialog->addNewBlacklistEntry();
    whiteBlacklistRow(m_pDialog->blacklistEntries(), 2).setName(QStringLiteral("troll"));
    m_pDialog->addNewBlacklistEntry();
    whiteBlacklistRow(m_pDialog->blacklistEntries(), 3).setName(QStringLiteral("Aardvark"));
    whiteBlacklistRow(m_pDialog->blacklistEntries(), 3).setPermanently(true);
    m_pDialog->onOkClicked();

    // Row 1, Troll and permanent, gives way to row 2, troll and not permanent: the surviving entry
    // takes both spelling and flag from the lower row. Aardvark was added last but comes first, as
    // the filter sorts by name.
    const std::vector<std::pair<QString, bool>> expected{
        {QStringLiteral("Aardvark"), true}, {QStringLiteral("annoyer"), false}, {QStringLiteral("troll"), false}};
    EXPECT_EQ(whiteBlacklistPairs(m_pFilter->getBlacklist()), expected);
}

TEST_F(WhiteBlacklistDialogTest, RemovingOutOfRangeChangesNothingButHandsTheListAgain)
{
    open();
    // The signal belongs to the QML item, which C++ knows merely as a QQuickItem, so the spy has
    // to name it as a string.
    QSignalSpy handedOver(m_pDialog->dialogItem(), SIGNAL(blacklistSourceChanged()));
    // Rows 0 and 1 exist, so 2 is the first index past the end and -1 lies before the start.
    for (const int index : {-1, 2}) {
        SCOPED_TRACE(index);
        handedOver.clear();
        m_pDialog->removeEntryAtIndexFromBlacklist(index);
        EXPECT_EQ(m_pDialog->blacklistEntries().size(), 2);
        EXPECT_EQ(handedOver.count(), 1);
    }
    // A selected row goes with the delete button.
    click(QStringLiteral("blacklistRow0"));
    click(QStringLiteral("blacklistDeleteButton"));
    ASSERT_EQ(m_pDialog->blacklistEntries().size(), 1);
    EXPECT_EQ(whiteBlacklistRow(m_pDialog->blacklistEntries(), 0).name(), QStringLiteral("Troll"));
    EXPECT_EQ(item("blacklistList")->property("count").toInt(), 1);
}

TEST_F(WhiteBlacklistDialogTest, CancelKeepsTheFilterAndASecondOpeningRebuildsTheRowsButKeepsTheSwitches)
{
    open();
    // Takes the row out of the dialog's copy; the filter still has Friend after Escape, as the
    // size of 1 shows.
    m_pDialog->removeEntryAtIndexFromWhitelist(0);
    click(QStringLiteral("ignoreYellingCheckBox"));
    EXPECT_TRUE(m_pDialog->ignoreYelling());
    QSignalSpy aborted(m_pDialog.get(), &TWhiteBlacklistDialogController::abort);
    QTest::keyClick(&window(), Qt::Key_Escape);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    EXPECT_FALSE(m_pFilter->isBlockAllYells());
    EXPECT_EQ(m_pFilter->getWhitelist().size(), 1u);

    // After a cancel the rows and the switch come from the filter again: one whitelist entry, and
    // yelling not ignored although the box was ticked before Escape.
    open();
    EXPECT_EQ(m_pDialog->whitelistEntries().size(), 1);
    EXPECT_FALSE(item("ignoreYellingCheckBox")->property("checked").toBool());

    // The second opening re-reads the filter into the rows; the check boxes keep what they show.
    click(QStringLiteral("ignoreYellingCheckBox"));
    m_pDialog->addNewWhitelistEntry();
    // The dialog is still open this time. The unnamed row goes, two rows becoming one, while the
    // ticked box stays ticked.
    open();
    EXPECT_EQ(m_pDialog->whitelistEntries().size(), 1);
    EXPECT_EQ(item("whitelistList")->property("count").toInt(), 1);
    EXPECT_TRUE(item("ignoreYellingCheckBox")->property("checked").toBool());
}

TEST_F(WhiteBlacklistDialogTest, ANonPermanentEntryFiltersNowAndIsNotKeptForTheNextLogin)
{
    open();
    // The new row takes the keys: its name as typed, Return ends editing.
    click(QStringLiteral("blacklistAddButton"));
    // Two entries were there before, so the new row's field is number 2; keys sent before it has
    // the focus would go elsewhere.
    ASSERT_TRUE(QTest::qWaitFor([this] {
        QQuickItem* pInput = item(QStringLiteral("blacklistNameInput2"));
        return pInput != nullptr && pInput->hasActiveFocus();
    }));
    typeLatin1(QStringLiteral("Spammer"));
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_pDialog->blacklistEntries().size(), 3);
    EXPECT_EQ(whiteBlacklistRow(m_pDialog->blacklistEntries(), 2).name(), QStringLiteral("Spammer"));
    EXPECT_FALSE(whiteBlacklistRow(m_pDialog->blacklistEntries(), 2).editmodeEnabled());
    EXPECT_TRUE(m_pDialog->isDialogOpen()) << "Return in a row does not close the dialog";
    m_pDialog->addNewBlacklistEntry();
    // Row 3 differs from row 2 in its permanent flag, which is what decides below between being
    // kept and being lost.
    whiteBlacklistRow(m_pDialog->blacklistEntries(), 3).setName(QStringLiteral("Griefer"));
    whiteBlacklistRow(m_pDialog->blacklistEntries(), 3).setPermanently(true);
    m_pDialog->onOkClicked();
    // Typed as Spammer and asked for as spammer: the filter matches names without regard to case.
    EXPECT_TRUE(m_pFilter->isBlocked(QStringLiteral("spammer")));

    // A second filter over the same options knows just what OK wrote to them, as after a new
    // login. Griefer is read back; Spammer lived in the first filter's memory.
    TWhiteBlacklist nextLogin(m_pOptions);
    nextLogin.loadFromClientOptions();
    EXPECT_FALSE(nextLogin.isBlacklisted(QStringLiteral("Spammer")));
    EXPECT_TRUE(nextLogin.isBlacklisted(QStringLiteral("Griefer")));
}

}  // namespace whiteblacklistdialog_test
