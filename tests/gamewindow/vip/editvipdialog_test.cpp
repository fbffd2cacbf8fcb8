// The edit VIP dialog with its real view: what it shows of the entry and its groups, and when ok
// reports a change or nothing changed.
#include "dialogviewfixture.h"

#include "gamewindow/vip/editvipdialogcontroller.h"
#include "gamewindow/vip/vipgroupinfo.h"
#include "main/checkoutpaths.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <vector>

namespace editvipdialog_test {

using marok::creatures::TVipData;
using marok::creatures::TVipGroup;
using marok::gamewindow::TEditVipDialogController;

// Group 1 "beta" and group 2 "Alpha": listed Alpha first.
std::map<quint8, TVipGroup> vipTestGroups()
{
    // The key repeats the id of its group. The dialog numbers its rows by name, not by id: row 0
    // is group 3, as "<" sorts before letters, row 1 is group 2 and row 2 is group 1. Clicks on
    // "groupCheckBox0" below therefore mean group 3.
    return {{1, TVipGroup{1, QStringLiteral("beta"), true}},
            {2, TVipGroup{2, QStringLiteral("Alpha"), true}},
            {3, TVipGroup{3, QStringLiteral("<b>Guild</b>"), false}}};
}

// The tests vary the groups alone; the rest stays fixed, so the checks can name icon 2, the set
// notice and the description. The angle brackets in the name would show up any reading of it as
// markup.
TVipData vipTestEntry(std::vector<quint8> groups)
{
    TVipData vip;
    vip.characterId = 4711;
    vip.name = QStringLiteral("Mira <the bold>");
    vip.description = QStringLiteral("sells runes");
    vip.icon = 2;
    vip.notifyOnLogin = true;
    vip.groups = std::move(groups);
    return vip;
}

class EditVipDialogViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        // The base comes first, as the engine and the placeholder it provides go into the dialog
        // below.
        DialogViewTest::SetUp();
        // Without a translation qtTrId returns the bare id, and the check of the caption would
        // prove little.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialog = std::make_unique<TEditVipDialogController>(&engine(), m_pDialogPlaceholder);
        // Keeps a copy of the reported entry, so that a test can look at it after the dialog has
        // closed. The lambdas hold this fixture, which must outlive the dialog.
        QObject::connect(m_pDialog.get(), &TEditVipDialogController::vipDataUpdated,
                         [this](const TVipData& vip) { m_updates.push_back(vip); });
        QObject::connect(m_pDialog.get(), &TEditVipDialogController::abort, [this] { ++m_aborts; });
        showWindow();
    }

    void TearDown() override
    {
        // The dialog goes before the base is taken down, since it was built on the base's engine
        // and placeholder.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    // Looks in the dialog's own item, so a dialog has to be shown first. The result can be null
    // for a name that is not there.
    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }

    void click(const QString& objectName) { clickItem(item(objectName)); }

    std::unique_ptr<TEditVipDialogController> m_pDialog;
    std::vector<TVipData> m_updates;
    int m_aborts = 0;
};

TEST_F(EditVipDialogViewTest, ShowsTheEntryWithItsGroupsByName)
{
    m_pDialog->showDialogWithVipData(vipTestEntry({1}), vipTestGroups());
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item("captionText")->property("text").toString(), qtTrId("edit_vip_caption"));
    EXPECT_EQ(item("vipNameText")->property("text").toString(), QStringLiteral("Mira <the bold>"));
    // Plain text keeps the "<the bold>" in the name visible as typed.
    EXPECT_EQ(item("vipNameText")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_EQ(item("descriptionArea")->property("text").toString(), QStringLiteral("sells runes"));
    EXPECT_TRUE(item("notifyCheckBox")->property("checked").toBool());
    const QStringList expectedNames{QStringLiteral("<b>Guild</b>"), QStringLiteral("Alpha"), QStringLiteral("beta")};
    // The entry is in group 1 alone, which is "beta" in the last row.
    const std::vector<bool> expectedChecks{false, false, true};
    for (int row = 0; row < expectedNames.size(); ++row) {
        QQuickItem* pBox = item(QStringLiteral("groupCheckBox%1").arg(row));
        ASSERT_NE(pBox, nullptr) << row;
        EXPECT_EQ(pBox->property("text").toString(), expectedNames[row]) << row;
        EXPECT_EQ(pBox->property("checked").toBool(), expectedChecks[size_t(row)]) << row;
    }
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-vip"));
}

// Runs the same dialog through the cases: ok must close it and give exactly one of two signals,
// vipDataUpdated when something differs or abort when nothing does.
TEST_F(EditVipDialogViewTest, OkReportsAChangeAndAbortsWithoutOne)
{
    struct TVipCase
    {
        const char* name;
        std::vector<quint8> storedGroups;
        // What the player clicks before ok, if anything.
        const char* clicked;
        bool changed;
        // These two are looked at only when changed is true; the first case leaves them empty and
        // 0.
        std::vector<quint8> reportedGroups;
        int reportedIcon;
    };
    // Groups are reported in row order, so 2 comes before 1. Stored as {2, 1} they compare equal
    // and nothing is reported; stored as {1, 2} they come back as {2, 1} and count as a change
    // without a click. Ticking row 0 adds group 3 at the front: {3, 2, 1}.
    const std::vector<TVipCase> cases{
        {"nothing touched", {2, 1}, nullptr, false, {}, 0},
        {"same groups, stored in another order", {1, 2}, nullptr, true, {2, 1}, 2},
        {"another icon", {2, 1}, "iconButton7", true, {2, 1}, 7},
        {"one more group", {2, 1}, "groupCheckBox0", true, {3, 2, 1}, 2},
    };
    for (const TVipCase& vipCase : cases) {
        // Dialog and counters are shared by the cases, so what the last one left must go first.
        m_updates.clear();
        m_aborts = 0;
        m_pDialog->showDialogWithVipData(vipTestEntry(vipCase.storedGroups), vipTestGroups());
        if (vipCase.clicked != nullptr)
            click(QString::fromLatin1(vipCase.clicked));
        click(QStringLiteral("okButton"));
        EXPECT_FALSE(m_pDialog->isDialogOpen()) << vipCase.name;
        EXPECT_EQ(m_aborts, vipCase.changed ? 0 : 1) << vipCase.name;
        // Fatal on a wrong count, because m_updates[0] is read below.
        ASSERT_EQ(m_updates.size(), vipCase.changed ? 1U : 0U) << vipCase.name;
        if (!vipCase.changed)
            continue;
        EXPECT_EQ(m_updates[0].characterId, 4711U) << vipCase.name;
        EXPECT_EQ(m_updates[0].groups, vipCase.reportedGroups) << vipCase.name;
        EXPECT_EQ(m_updates[0].icon, vipCase.reportedIcon) << vipCase.name;
        // What the player did not touch has to come through unchanged.
        EXPECT_EQ(m_updates[0].description, QStringLiteral("sells runes")) << vipCase.name;
    }
    m_pDialog->showDialogWithVipData(vipTestEntry({}), vipTestGroups());
    QTest::keyClick(&window(), Qt::Key_Escape);
    // The last case reported a change and left the count at 0, so this 1 comes from Escape.
    EXPECT_EQ(m_aborts, 1);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
}

// Tab enters the dialog at its icons and goes once round them, the description, the notice and
// the groups to the buttons; the arrows choose the icon, Tab leaves the description without
// typing into it, and Return keeps what the dialog shows.
TEST_F(EditVipDialogViewTest, TabGoesRoundTheEntryAndTheArrowsChooseTheIconReturnKeeps)
{
    m_pDialog->showDialogWithVipData(vipTestEntry({1}), vipTestGroups());
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    QTest::keyClick(&window(), Qt::Key_Tab);
    QQuickItem* pIcons = item(QStringLiteral("iconRow"));
    ASSERT_TRUE(pIcons != nullptr && pIcons->hasActiveFocus()) << "Tab enters the dialog at its icons";
    // The list ends with "iconRow", so the focus is back on the icons afterwards, where the arrow
    // keys below need it.
    expectTabRoundBothWays({"descriptionArea", "notifyCheckBox", "groupCheckBox0", "groupCheckBox1", "groupCheckBox2",
                            "okButton", "cancelButton", "iconRow"});
    // From the stored icon 2 the keys go to 3, to 4 and back to 3, which is the icon expected
    // below.
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Left);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-vip-icon-focus"));
    // The first Tab goes to the description and the second one leaves it for the notice.
    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    EXPECT_TRUE(item(QStringLiteral("notifyCheckBox"))->hasActiveFocus());
    // Space unticks the notice, which the entry had set. Return then confirms while the focus is
    // still on the check box, not on the ok button.
    QTest::keyClick(&window(), Qt::Key_Space);
    QTest::keyClick(&window(), Qt::Key_Return);
    ASSERT_EQ(m_updates.size(), 1U);
    EXPECT_EQ(m_updates[0].icon, 3);
    EXPECT_FALSE(m_updates[0].notifyOnLogin);
    EXPECT_EQ(m_updates[0].description, QStringLiteral("sells runes")) << "Tab typed nothing";
}

}  // namespace editvipdialog_test
