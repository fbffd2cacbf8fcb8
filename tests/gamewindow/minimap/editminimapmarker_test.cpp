// The minimap marker dialog with its real view over the real marker storage: what the create and
// edit requests open with, and what ok and cancel leave in the storage.
#include "dialogviewfixture.h"

#include "gamewindow/minimap/editminimapmarkerdialogcontroller.h"
#include "main/checkoutpaths.h"
#include "minimap/minimapmarker.h"
#include "minimap/minimapmarkergameactions.h"
#include "minimap/minimapmarkerstorage.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace editminimapmarker_test {

using marok::gamewindow::TEditMinimapMarkerDialogController;
using marok::worldmap::TWorldMapCoordinate;

// Only x differs between the markers of these tests; y and the floor are fixed.
TWorldMapCoordinate markerField(int x)
{
    return TWorldMapCoordinate(::shared::TCoordinate(x, 2000, 7));
}

class EditMinimapMarkerViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    void SetUp() override
    {
        DialogViewTest::SetUp();
        // When this fails, gtest skips the test body but still calls TearDown(), which copes with
        // a dialog that was never made.
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        // The symbols come from the graphics resources' strip.
        provideDialogImages(marok::test::graphicsResourcesFile());
        // The fixture shares the storage with the controller, so a test can put markers in
        // beforehand and read what the dialog left there.
        m_pStorage = std::make_shared<marok::minimap::TMinimapMarkerStorage>();
        m_pDialog = std::make_unique<TEditMinimapMarkerDialogController>(m_pStorage, &engine(), m_pDialogPlaceholder);
        showWindow();
    }

    void TearDown() override
    {
        // The dialog goes while the base class's engine and placeholder, on which it was built,
        // are still in use.
        m_pDialog.reset();
        DialogViewTest::TearDown();
    }

    QQuickItem* item(const QString& objectName) const { return findItem(m_pDialog->dialogItem(), objectName); }

    void click(const QString& objectName) { clickItem(item(objectName)); }

    std::shared_ptr<marok::minimap::TMinimapMarkerStorage> m_pStorage;
    std::unique_ptr<TEditMinimapMarkerDialogController> m_pDialog;
};

TEST_F(EditMinimapMarkerViewTest, ANewMarkerTakesTheTypedTextAndTheChosenSymbol)
{
    m_pDialog->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionShowDialogCreateMinimapMarker>(markerField(1000)));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    EXPECT_EQ(item("captionText")->property("text").toString(), qtTrId("editminimapmark_caption"));
    EXPECT_EQ(item("textField")->property("text").toString(), QString());
    // A new marker opens with the first symbol chosen and no text.
    EXPECT_EQ(m_pDialog->dialogItem()->property("symbolID").toInt(), 0);
    // Typed without clicking the field first, so the field must take the focus when the dialog
    // opens.
    typeLatin1(QStringLiteral("Cave"));
    click(QStringLiteral("symbolButton5"));
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-minimap-marker"));
    // Return confirms even though the last click was on a symbol and not in the text field.
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    const auto pMarker = m_pStorage->getMarker(markerField(1000));
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->description, QStringLiteral("Cave"));
    EXPECT_EQ(pMarker->icon, 5);
    // A marker made in the dialog is stored with the epoch as its time, not with the current time.
    EXPECT_EQ(pMarker->lastModified.toSecsSinceEpoch(), 0);
}

TEST_F(EditMinimapMarkerViewTest, TabGoesRoundTheTextTheSymbolsAndTheButtonsAndTheArrowsChooseASymbol)
{
    m_pDialog->handleGameAction(
        std::make_shared<marok::gameactions::TGameActionShowDialogCreateMinimapMarker>(markerField(1000)));
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pDialog));
    // The focus may arrive a little after the dialog shows. The rounds below are counted from this
    // field, so they must not start earlier.
    ASSERT_TRUE(QTest::qWaitFor([&] { return item("textField")->hasActiveFocus(); }));
    // The stops after the text field, which closes the round. The grid counts as one stop, not one
    // for each symbol. Backwards from the same start the order is cancelButton, okButton,
    // symbolGrid, textField.
    const QStringList stops{"symbolGrid", "okButton", "cancelButton", "textField"};
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "Tab" : "Shift+Tab");
        const QStringList expected = forward ? stops : backwardRound(stops);
        QStringList names;
        // A round has to end on the text field again, or the next one, and the single Tab after
        // the loop, would start from the wrong place.
        for (const TTabStop& stop : tabRound(forward)) {
            names.append(stop.name);
            EXPECT_TRUE(stop.focusDrawn) << stop.name.toStdString() << " draws no focus";
        }
        EXPECT_EQ(names, expected);
    }
    // The keyboard alone chooses a symbol: the arrows move in the grid of ten a row.
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(item("symbolGrid")->hasActiveFocus());
    // From symbol 0, Right leads to 1 and Down adds a row of ten, which gives 11. The later Left
    // goes back to 10, the icon that is stored.
    QTest::keyClick(&window(), Qt::Key_Right);
    QTest::keyClick(&window(), Qt::Key_Down);
    EXPECT_EQ(m_pDialog->dialogItem()->property("symbolID").toInt(), 11);
    saveScreenshot(QStringLiteral("dialogs"), QStringLiteral("edit-minimap-marker-symbol-focus"));
    QTest::keyClick(&window(), Qt::Key_Left);
    QTest::keyClick(&window(), Qt::Key_Return);
    EXPECT_FALSE(m_pDialog->isDialogOpen());
    const auto pMarker = m_pStorage->getMarker(markerField(1000));
    ASSERT_NE(pMarker, nullptr);
    EXPECT_EQ(pMarker->icon, 10);
}

TEST_F(EditMinimapMarkerViewTest, EditingOpensWithTheMarkerAndReplacesItOnlyOnOk)
{
    marok::minimap::TMinimapMarker old;
    old.coordinate = markerField(1001);
    old.icon = 3;
    old.description = QStringLiteral("Depot");
    m_pStorage->setMarker(old);

    struct TMarkerCase
    {
        const char* name;
        const char* button;
        QString storedText;
        int storedIcon;
    };
    // Cancel has to run first: it must find the stored marker untouched, while the ok case changes
    // it to "Depot!" and 7 for good.
    for (const TMarkerCase& markerCase :
         {TMarkerCase{"cancel", "cancelButton", "Depot", 3}, TMarkerCase{"ok", "okButton", "Depot!", 7}}) {
        m_pDialog->handleGameAction(std::make_shared<marok::gameactions::TGameActionShowDialogEditMinimapMarker>(old));
        EXPECT_EQ(item("textField")->property("text").toString(), QStringLiteral("Depot")) << markerCase.name;
        EXPECT_EQ(m_pDialog->dialogItem()->property("symbolID").toInt(), 3) << markerCase.name;
        // Expected to give "Depot!", so the cursor must stand behind the old text with nothing
        // selected.
        typeLatin1(QStringLiteral("!"));
        click(QStringLiteral("symbolButton7"));
        click(QString::fromLatin1(markerCase.button));
        EXPECT_FALSE(m_pDialog->isDialogOpen()) << markerCase.name;
        const auto all = m_pStorage->getAllMarkers();
        // Still one marker after ok: the edited one takes the old one's place at the same
        // coordinate and is not added beside it.
        ASSERT_EQ(all.size(), 1U) << markerCase.name;
        EXPECT_EQ(all[0]->description, markerCase.storedText) << markerCase.name;
        EXPECT_EQ(all[0]->icon, markerCase.storedIcon) << markerCase.name;
    }
}

}  // namespace editminimapmarker_test
