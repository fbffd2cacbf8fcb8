// The inspection dialogs' tables and edge cases with their real views: the details table's
// spacing and escaping, copies of several objects, the player's eleven entries and an empty
// inspection.
#include "dialogviewfixture.h"

#include "gameactions/clipboardactions.h"
#include "gamewindow/inspect/inspectobjectdialogcontroller.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "gamewindow/inspect/inspectplayerdialogcontroller.h"

#include <QTest>

#include <gtest/gtest.h>

namespace inspectdialogs_view_test {

using marok::gamewindow::TInspectObjectData;
using marok::gamewindow::TInspectObjectDialogController;
using marok::gamewindow::TInspectObjectQMLData;
using marok::gamewindow::TInspectPlayerDialogController;

// Sets no appearance instance, so an entry made from this data has a name and details but no
// picture, count or colours of its own. The details keep the order in which they are passed, which
// is also the order of the table's rows.
TInspectObjectData record(const QString& name, int position, std::vector<std::pair<QString, QString>> details = {})
{
    TInspectObjectData data;
    data.name = name;
    data.inventoryPosition = position;
    data.details = std::move(details);
    return data;
}

TEST(InspectObjectQMLDataTest, TheTableSpacesEveryRowButTheFirstAndEscapesTheServersTexts)
{
    // The second value carries markup and the third label a %1. If the table were filled by one
    // QString::arg call after another, that %1 would be taken for a placeholder and swallow the
    // next text.
    const TInspectObjectQMLData entry(record(QStringLiteral("Rod"), 99,
                                             {{QStringLiteral("A"), QStringLiteral("1")},
                                              {QStringLiteral("B"), QStringLiteral("<i>2</i>")},
                                              {QStringLiteral("C%1"), QStringLiteral("3")}}));
    const QString table = entry.getObjectInformation();
    EXPECT_TRUE(table.startsWith(QStringLiteral("<table width=\"100%\"><tr>  <td width=\"150\" "
                                                "style=\"text-align:right; padding-right:5px; padding-top:0px\">A:</td>"
                                                "  <td style=\"padding-top:0px\">1</td></tr>")))
        << table.toStdString();
    // The first row has 0px, the rows B and C have 5px in both of their cells: 2 rows x 2 cells =
    // 4.
    EXPECT_EQ(table.count(QStringLiteral("padding-top:5px")), 4);
    EXPECT_TRUE(table.contains(QStringLiteral(">&lt;i&gt;2&lt;/i&gt;</td>")));
    EXPECT_TRUE(table.contains(QStringLiteral(">C%1:</td>"))) << "a server's %1 is no placeholder";
    EXPECT_TRUE(table.endsWith(QStringLiteral("</table>")));
    // The clipboard text is plain, so the markup stays as it came. Every detail line ends in a
    // line break, the last one included.
    EXPECT_EQ(entry.getClipboardReadyText(),
              qtTrId("inspect_inspecting").arg(QStringLiteral("Rod"))
                  + QStringLiteral("\nA: 1\nB: <i>2</i>\nC%1: 3\n"));
    EXPECT_EQ(TInspectObjectQMLData(record(QStringLiteral("Rod"), 99)).getObjectInformation(),
              QStringLiteral("<table width=\"100%\"></table>"));
}

TEST(InspectObjectQMLDataTest, AnEntryWithoutAnInstanceIsAnEmptySlot)
{
    const TInspectObjectQMLData emptySlot(3);
    const TInspectObjectQMLData withoutInstance(record("Rod", 99));
    // The loop runs over pointers because the entries are QObjects and can't be copied into a
    // list.
    for (const TInspectObjectQMLData* pEntry : {&emptySlot, &withoutInstance}) {
        const TInspectObjectQMLData& entry = *pEntry;
        EXPECT_EQ(entry.getAppearanceID(), 0u);
        // An empty slot counts as 1, not 0, while its appearance ID and tier are 0.
        EXPECT_EQ(entry.getObjectCount(), 1u);
        EXPECT_EQ(entry.getObjectUpgradeTier(), 0u);
        EXPECT_FALSE(entry.getHeadColor().isValid());
        EXPECT_FALSE(entry.getDetailColor().isValid());
        EXPECT_FALSE(entry.getFirstAddOn() || entry.getSecondAddOn());
        EXPECT_FALSE(entry.isOutfit());
    }
    EXPECT_TRUE(TInspectObjectQMLData(99).getBackgroundImageUrl().isEmpty());
}

TEST(InspectPlayerEntriesTest, ElevenEntriesTheLaterSlotRecordWinsAndOnlyAnOutfitFillsTheLast)
{
    // Position p goes to row p - 1: Helm (1) to row 0, Blade and then Bow (5) to row 4. Ring (12)
    // has no row among the eleven and is dropped. The record at 99 belongs to the last row, but
    // without an outfit instance its name is not taken over.
    const QList<QObject*> entries = marok::gamewindow::inspectPlayerEntries(
        {record("Blade", 5), record("Helm", 1), record("Ring", 12), record("Bow", 5), record("Not an outfit", 99)});
    // Fatal on failure, since the checks below index the list up to row 10.
    ASSERT_EQ(entries.size(), 11);
    const auto name = [&entries](int row) {
        return static_cast<TInspectObjectQMLData*>(entries[row])->getObjectName();
    };
    EXPECT_EQ(name(0), QStringLiteral("Helm"));
    EXPECT_EQ(name(4), QStringLiteral("Bow"));
    EXPECT_TRUE(name(10).isEmpty());
    EXPECT_EQ(static_cast<TInspectObjectQMLData*>(entries[10])->getInventoryPosition(), 99);
    for (int row : {1, 2, 3, 5, 6, 7, 8, 9})
        EXPECT_TRUE(name(row).isEmpty()) << row;
    qDeleteAll(entries);
    // No records give no rows at all, rather than eleven empty ones.
    EXPECT_TRUE(marok::gamewindow::inspectPlayerEntries({}).isEmpty());
}

class InspectDialogsViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // Without a translation qtTrId returns the bare ID, so the views would show IDs as texts.
        // A fatal failure here ends the set-up before the window is shown, and the test body
        // doesn't run.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        showWindow();
    }

    // Shared ownership keeps a published action alive after the signal has returned, so the tests
    // can look into it later.
    std::vector<std::shared_ptr<marok::gameactions::IGameAction>> m_published;
};

TEST_F(InspectDialogsViewTest, TwoObjectsCopyTheirTextsJoinedDirectly)
{
    // The first argument is the client options. The dialog has to work with null there and then
    // reports smooth filtering as off.
    TInspectObjectDialogController dialog(nullptr, &engine(), m_pDialogPlaceholder);
    QObject::connect(
        &dialog, &TInspectObjectDialogController::publishGameAction,
        [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    EXPECT_FALSE(dialog.getClientSettingSmoothFiltering());
    dialog.showDialog({record("Rod", 99, {{"Weight", "1 oz"}}), record("Net", 99, {{"Uses", "3"}})});
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog));
    EXPECT_EQ(findItem(dialog.dialogItem(), QStringLiteral("inspectEntry1"))->isVisible(), true);
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("copyButton")));
    ASSERT_EQ(m_published.size(), 1u);
    const auto* pCopy = dynamic_cast<const marok::gameactions::TGameActionCopyTextToClipboard*>(m_published[0].get());
    ASSERT_NE(pCopy, nullptr);
    // No separator is put between the two texts. None is needed, as the first already ends with
    // the line break after "Weight: 1 oz".
    EXPECT_EQ(pCopy->getText(), dialog.entry(0)->getClipboardReadyText() + dialog.entry(1)->getClipboardReadyText());
    saveScreenshot(QStringLiteral("inspect"), QStringLiteral("object-dialog-two"));
    QTest::keyClick(&window(), Qt::Key_Escape);
    // Escape closes the dialog at once, so the check needs no wait.
    EXPECT_EQ(dialog.dialogItem(), nullptr);
}

TEST_F(InspectDialogsViewTest, AnEmptyPlayerInspectionOpensEmptyAndItsButtonsPublishNothing)
{
    TInspectPlayerDialogController dialog(nullptr, &engine(), m_pDialogPlaceholder);
    QObject::connect(
        &dialog, &TInspectPlayerDialogController::publishGameAction,
        [this](std::shared_ptr<marok::gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    dialog.showDialog({}, 7);
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(dialog));
    EXPECT_EQ(dialog.entryCount(), 0);
    EXPECT_FALSE(dialog.getShowCharacterInfoButton());
    EXPECT_FALSE(findItem(dialog.dialogItem(), QStringLiteral("characterInfoButton"))->isVisible());
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("skillWheelButton")));
    // Publishing happens within the click, as the copy button's test shows by reading its action
    // without a wait. An empty list right after the click therefore means that nothing was
    // published.
    EXPECT_TRUE(m_published.empty()) << "no session, no list: no skill wheel";
    saveScreenshot(QStringLiteral("inspect"), QStringLiteral("player-dialog-empty"));
    clickItem(findItem(dialog.dialogItem(), QStringLiteral("okButton")));
    EXPECT_EQ(dialog.dialogItem(), nullptr);
}

}  // namespace inspectdialogs_view_test
