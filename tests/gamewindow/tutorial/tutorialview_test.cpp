// The tutorial's hint dialog and overlay with their real views: the six picture hints, and the
// overlay over a window of markers, which highlights the visible markers with their hints, lets
// the mouse through over them alone, demonstrates the mouse between two of them, and leaves
// nothing behind when the tutorial ends.
#include "dialogviewfixture.h"

#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "gameactions/tutorialactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/tutorial/tutorialhintdialogcontroller.h"
#include "gamewindow/tutorial/tutorialoverlaycontroller.h"
#include "gamewindow/tutorial/tutorialpart.h"
#include "input/eventfiltermanager.h"
#include "main/checkoutpaths.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QQmlComponent>
#include <QQuickImageProvider>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tutorialview_test {

using namespace marok::gamewindow;
using namespace marok::gameactions;

// Marker 1 lies above marker 2, which it overlaps; marker 3 sits under a hidden parent. A mouse
// area under all of them counts the clicks that reach the window.
constexpr const char* MARKERS_QML = R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Item {
    width: 800; height: 600
    property int clicks: 0
    MouseArea { anchors.fill: parent; onClicked: parent.clicks += 1 }
    MarokTutorialMarker { objectName: "marker1"; markerID: 1; z: 1; x: 100; y: 100; width: 50; height: 40 }
    MarokTutorialMarker { objectName: "marker2"; markerID: 2; x: 120.6; y: 120.4; width: 100; height: 100; visible: false }
    Item {
        objectName: "hiddenParent"; visible: false
        MarokTutorialMarker { markerID: 3; x: 400; y: 300; width: 32; height: 32 }
    }
}
)";

// Sets up the tutorial part over a window of markers. Tests publish actions through the router, as
// the game does, and then look at the dialog, the overlay items, the mouse filters and the trail.
// The overlay is not left to follow the markers by itself: after moving, showing or hiding one, a
// test calls updateOverlayItems, directly or through setVisible, and can check the result at once.
class TutorialViewTest : public marok::gamewindow::test::DialogViewTest
{
protected:
    // The base comes first because the engine, the window and the dialog placeholder used below
    // are its own. A failed ASSERT in here keeps the test body from running, so the bodies can
    // rely on the markers being there.
    void SetUp() override
    {
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        // The cursor controller is a global that the overlay reaches by itself, so each test gets
        // a fresh one before the part is made, and no entered region carries over.
        mouseCursorControllerInstance = std::make_shared<TMouseCursorController>(
            nullptr, std::make_shared<marok::config::TClientOptions>());
        m_pRoot = createItemInWindow(MARKERS_QML);
        ASSERT_NE(m_pRoot, nullptr);
        m_pOverlayParent = new QQuickItem(contentItem());
        m_pOverlayParent->setSize(QSizeF(800, 600));
        // The overlay's items lie above the markers, so that its mouse filters get a click before
        // the counting mouse area does. The dialog placeholder is higher still, which keeps the OK
        // button within reach.
        m_pOverlayParent->setZ(10);
        m_pDialogPlaceholder->setZ(20);
        // The part puts its items below m_pOverlayParent and finds its markers below m_pRoot. A
        // marker added by a test must therefore go under m_pRoot to be noticed.
        m_pPart = std::make_unique<TTutorialPart>(
            TFeaturePartContext{&engine(), m_pDialogPlaceholder, contentItem(), &m_router}, m_pOverlayParent, m_pRoot,
            m_pEventFilterManager);
        showWindow(QSize(800, 600));
    }
    void TearDown() override
    {
        // The part goes first, while the cursor controller, the router and the base's window and
        // items that it works with still exist.
        m_pPart.reset();
        mouseCursorControllerInstance.reset();
        DialogViewTest::TearDown();
    }

    TTutorialOverlayController& overlay() const { return m_pPart->overlay(); }
    TTutorialHintDialogController& hintDialog() const { return m_pPart->hintDialog(); }
    // The action is handled before the call returns, so tests check its effect on the next line
    // without waiting.
    void publish(std::shared_ptr<IGameAction> pAction) { m_router.handleGameAction(std::move(pAction)); }
    void setTutorialMode(bool on) { publish(std::make_shared<TGameActionChangeTutorialModeEnabled>(on ? 1u : 0u)); }
    // Changes the item and brings the overlay up to date in one step. The object name must be one
    // from the markers' QML. Marker 3 has none, so it is shown and hidden through "hiddenParent".
    void setVisible(const char* objectName, bool visible)
    {
        findItem(m_pRoot, QString::fromLatin1(objectName))->setVisible(visible);
        overlay().updateOverlayItems();
    }
    // Returns null for a marker without an overlay item, which is what tests of hidden markers
    // expect. Others assert on the result before they read from it.
    QQuickItem* overlayItem(int markerId) const
    {
        const auto found = overlay().overlayItems().find(markerId);
        return found == overlay().overlayItems().end() ? nullptr : found->second->item();
    }
    // Keeps the order of the overlay's filters. The expected lists compare element by element, so
    // the order in which the window is cut up is part of what is tested.
    std::vector<QRectF> filterRectangles() const
    {
        std::vector<QRectF> rectangles;
        for (const auto& pFilter : overlay().mouseFilters())
            rectangles.emplace_back(pFilter->item()->x(), pFilter->item()->y(), pFilter->item()->width(),
                                    pFilter->item()->height());
        return rectangles;
    }
    // "x,y wxh" per rectangle, for a failure a reader can follow.
    static std::string text(const std::vector<QRectF>& rectangles)
    {
        std::string joined;
        for (const QRectF& r : rectangles)
            joined +=
                QStringLiteral("%1,%2 %3x%4; ").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
        return joined;
    }
    // Null as long as there is no trail, as after the mode has ended.
    QQuickItem* trailItem() const { return overlay().mouseTrail() ? overlay().mouseTrail()->item() : nullptr; }

    // Declared before the part, so that it is destroyed after it even if TearDown has not released
    // the part.
    marok::game::TGameActionRouter m_router;
    QQuickItem* m_pRoot = nullptr;
    QQuickItem* m_pOverlayParent = nullptr;
    std::unique_ptr<TTutorialPart> m_pPart;
};

TEST_F(TutorialViewTest, EachHintShowsItsCaptionAndPictureAndOkClosesIt)
{
    struct THintCase
    {
        quint32 hint;
        const char* captionId;
        const char* image;
    };
    // The numbers run from 0 to 5 without a gap. Hints 2 to 5 share one caption, so only the
    // picture tells them apart.
    const THintCase hints[] = {
        {0, "tutorialhintdialog_caption_alternative_controls", "/images/tutorialhints/hint_01_alternativecontrols.png"},
        {1, "tutorialhintdialog_caption_welcome_to_davoradu", "/images/tutorialhints/hint_02_welcometodavoradu.png"},
        {2, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_03_vocationknight.png"},
        {3, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_04_vocationpaladin.png"},
        {4, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_05_vocationsorcerer.png"},
        {5, "tutorialhintdialog_caption_vocation_change", "/images/tutorialhints/hint_06_vocationdruid.png"},
    };
    for (const THintCase& hint : hints) {
        SCOPED_TRACE(hint.hint);
        publish(std::make_shared<TGameActionShowTutorialHint>(hint.hint));
        ASSERT_TRUE(test::dialogShows(hintDialog()));
        // The caption is checked twice, in the controller and in the dialog's text item, so a
        // broken binding between the two shows up.
        EXPECT_EQ(hintDialog().caption(), englishText(hint.captionId));
        EXPECT_EQ(findItem(hintDialog().dialogItem(), QStringLiteral("captionText"))->property("text").toString(),
                  englishText(hint.captionId));
        QQuickItem* pImage = findItem(hintDialog().dialogItem(), QStringLiteral("hintImage"));
        // Only the path of the source is compared, whatever scheme and provider name stand before
        // it.
        EXPECT_EQ(pImage->property("source").toUrl().path(), QString::fromLatin1(hint.image));
        // Status 1 is Image.Ready: the picture has really been loaded. A source with the right
        // path but no file behind it would pass the line above and fail here.
        EXPECT_EQ(pImage->property("status").toInt(), 1) << "the picture is in the graphics resources";
        if (hint.hint == 3)
            saveScreenshot(QStringLiteral("tutorial"), QStringLiteral("hint-dialog"));
        clickItem(findItem(hintDialog().dialogItem(), QStringLiteral("okButton")));
        // The dialog's item must be gone after each OK, so every hint starts from a closed dialog
        // and cannot pass on what the one before left open.
        EXPECT_EQ(hintDialog().dialogItem(), nullptr);
    }
    // A number beyond the table empties the texts and shows nothing; other actions change nothing.
    publish(std::make_shared<TGameActionShowTutorialHint>(6));
    // Hint 5 has just filled both texts, so empty ones here prove that they were cleared, not
    // merely never set.
    EXPECT_EQ(hintDialog().caption(), QString());
    EXPECT_EQ(hintDialog().imagePath(), QString());
    publish(std::make_shared<TGameActionSimple>(9999));
    EXPECT_EQ(hintDialog().dialogItem(), nullptr);
}

TEST_F(TutorialViewTest, FilterAreasCoverTheWindowButTheVisibleMarkers)
{
    setTutorialMode(true);
    setVisible("marker1", false);
    // Marker 2 starts hidden and marker 3 has a hidden parent, so with marker 1 hidden too nothing
    // is left to spare, and a single filter covers all 800 by 600.
    EXPECT_EQ(filterRectangles(), std::vector<QRectF>{QRectF(0, 0, 800, 600)});
    EXPECT_TRUE(overlay().overlayItems().empty());

    setVisible("marker1", true);
    // Marker 1 covers x 100 to 150 and y 100 to 140. Left and right of it the strips take the full
    // height: 0 to 100, and 150 to 800, which is 650 wide. Above and below, they are only as wide
    // as the marker: 100 high above it, and 600 - 140 = 460 high below it.
    const std::vector<QRectF> strips{{0, 0, 100, 600}, {150, 0, 650, 600}, {100, 0, 50, 100}, {100, 140, 50, 460}};
    EXPECT_EQ(filterRectangles(), strips) << text(filterRectangles());

    // Marker 2 (120,120 100x100) cuts each strip it meets, in the strips' order, into what lies
    // left, right, above and below it: the right strip into three, the bottom strip into two.
    setVisible("marker2", true);
    // The right strip starts at x 150, inside marker 2, so it has no left piece: what remains is x
    // 220 to 800, and the 70 wide column from 150 to 220 above y 120 and below y 220. The bottom
    // strip ends at x 150 and starts at y 140, so it has no right or upper piece, only the 20 wide
    // left one and the 30 wide one below. The left and top strips do not touch the marker and stay
    // whole.
    const std::vector<QRectF> pieces{{0, 0, 100, 600},  {220, 0, 580, 600},  {150, 0, 70, 120},  {150, 220, 70, 380},
                                     {100, 0, 50, 100}, {100, 140, 20, 460}, {120, 220, 30, 380}};
    EXPECT_EQ(filterRectangles(), pieces) << text(filterRectangles());
    // The overlay items lie on the markers' whole-pixel rectangles.
    ASSERT_NE(overlayItem(2), nullptr);
    // Marker 2 is placed at 120.6, 120.4. The fractions are cut off, not rounded, as 120.6 would
    // otherwise become 121.
    EXPECT_EQ(QRectF(overlayItem(2)->x(), overlayItem(2)->y(), overlayItem(2)->width(), overlayItem(2)->height()),
              QRectF(120, 120, 100, 100));

    // The mouse reaches the window over a marker alone.
    const int clicksBefore = m_pRoot->property("clicks").toInt();
    // The point lies in the filter from x 220 to 800, which swallows the click before it reaches
    // the counting area.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 400));
    EXPECT_EQ(m_pRoot->property("clicks").toInt(), clicksBefore);
    // This point is inside marker 1 and left of marker 2, which begins at x 120. Marker 1's
    // overlay item lies over it as well, so the count also shows that this item lets clicks
    // through.
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, QPoint(110, 105));
    EXPECT_EQ(m_pRoot->property("clicks").toInt(), clicksBefore + 1);
}

TEST_F(TutorialViewTest, AMarkerMadeFromTheMarkerTemplateFileIsHighlightedToo)
{
    setTutorialMode(true);
    // As the map window makes its field markers: a QML file whose class is its own.
    QQuickItem* pMarker = marok::qmlcomponents::createQuickItem(
        QUrl(QStringLiteral("qrc:/qmlcomponents/MarokTutorialMarkerTemplate.qml")), &engine(), m_pRoot, m_pRoot);
    ASSERT_NE(pMarker, nullptr);
    // A number that no marker in the window's QML uses, so an overlay item found under 7 can only
    // come from this marker.
    pMarker->setProperty("markerID", 7);
    pMarker->setPosition(QPointF(500, 400));
    pMarker->setSize(QSizeF(32, 32));
    // The marker was changed without setVisible, so the overlay has to be updated by hand.
    overlay().updateOverlayItems();
    ASSERT_NE(overlayItem(7), nullptr);
    EXPECT_EQ(overlayItem(7)->position(), QPointF(500, 400));
}

// A field's frame and a list row's: the row's text keeps a line's height inside its frame.
TEST_F(TutorialViewTest, TheMarkerFrameLeavesItsRowsTextALineInside)
{
    const struct
    {
        const char* name;
        QSizeF size;
    } cases[] = {{"a map field", QSizeF(32, 32)}, {"a battle list row", QSizeF(170, 22)}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        QQuickItem* pMarker = marok::qmlcomponents::createQuickItem(
            QUrl(QStringLiteral("qrc:/qmlcomponents/MarokTutorialMarkerTemplate.qml")), &engine(), m_pRoot, m_pRoot);
        ASSERT_NE(pMarker, nullptr);
        pMarker->setSize(testCase.size);
        QQuickItem* pFrame = findItem(pMarker, QStringLiteral("tutorialMarkerFrame"));
        ASSERT_NE(pFrame, nullptr);
        // The border is a grouped property, which reaches C++ as an object of its own, and the
        // width is read from that object.
        const qreal frame = pFrame->property("border").value<QObject*>()->property("width").toReal();
        EXPECT_GE(frame, 2);
        // With at least 2 for the frame and 16 left inside, the row of height 22 allows a frame of
        // at most 3, since 22 - 2 * 3 = 16. The field of height 32 would allow 8, so the row is
        // the tighter case.
        EXPECT_GE(testCase.size.height() - 2 * frame, 16) << "frame " << frame;
        // Only the list row, 170 by 22, is wider than it is high. The square field needs no
        // picture.
        if (testCase.size.width() > testCase.size.height()) {
            // Over a row's name, as the battle list shows it.
            auto* pName = new QQuickItem(m_pRoot);
            pName->setPosition(QPointF(600, 60));
            pName->setSize(testCase.size);
            pMarker->setParentItem(pName);
            QQmlComponent label(&engine());
            // The rectangle fills the row and is added after the marker, so without its z of -1 it
            // would be drawn over the frame that the picture is meant to show.
            label.setData("import QtQuick 2.15\nRectangle { anchors.fill: parent; color: \"#2e2e2e\"; z: -1\n"
                          "Text { x: 24; anchors.verticalCenter: parent.verticalCenter; color: \"#f0f0f0\"; "
                          "text: \"Training Rat\" } }",
                          QUrl());
            auto* pLabel = qobject_cast<QQuickItem*>(label.create());
            ASSERT_NE(pLabel, nullptr);
            // Owned by the row too, so that deleting the row deletes it.
            pLabel->setParent(pName);
            // The QObject parent set above settles who deletes the label. This visual parent is
            // what puts it on the screen and gives its anchors a row to fill.
            pLabel->setParentItem(pName);
            saveScreenshot(QStringLiteral("tutorial"), QStringLiteral("marker-on-row"));
            delete pName;
            continue;
        }
        delete pMarker;
    }
}

TEST_F(TutorialViewTest, MarkersUnderHiddenParentsGetNothingUntilTheyShowWithTheirHint)
{
    setTutorialMode(true);
    // The hint is published while marker 3 has no overlay item to carry it, so the overlay has to
    // keep it until the marker shows.
    publish(std::make_shared<TGameActionAddHintAtTutorialMarker>(3u, QStringLiteral("Open it"),
                                                                 QStringLiteral("rightCenter"), true));
    EXPECT_EQ(overlayItem(3), nullptr);
    // Only the parent changes here. The marker's own visible property was true all along, so what
    // counts is whether it can actually be seen.
    setVisible("hiddenParent", true);
    ASSERT_NE(overlayItem(3), nullptr);
    EXPECT_EQ(overlayItem(3)->property("htmlText").toString(), QStringLiteral("Open it"));
    EXPECT_EQ(overlayItem(3)->property("textAnchor").toString(), QStringLiteral("rightCenter"));
    EXPECT_TRUE(overlayItem(3)->property("showBorder").toBool());
    // A marker that goes loses its item on the next frame; its hint stays for its return.
    setVisible("hiddenParent", false);
    EXPECT_EQ(overlayItem(3), nullptr);
    setVisible("hiddenParent", true);
    // The hint has not been published again, so its text can only come from what the overlay kept.
    EXPECT_EQ(overlayItem(3)->property("htmlText").toString(), QStringLiteral("Open it"));
}

TEST_F(TutorialViewTest, TheHintTextKeepsItsEmphasisButLoadsNoImageAndOpensNoLink)
{
    setTutorialMode(true);
    const QString recorded = QStringLiteral(
        "<b>Walk</b> <i>here</i><br><font color=\"#ff0000\">now</font><img src=\"http://example.com/x.png\">"
        "<a href=\"http://example.com\">link</a> & more");
    publish(std::make_shared<TGameActionAddHintAtTutorialMarker>(1u, recorded, QStringLiteral("bottomLeft"), false));
    QQuickItem* pItem = overlayItem(1);
    ASSERT_NE(pItem, nullptr);
    const QString shown = pItem->property("htmlText").toString();
    // The tags b, i, br and font remain tags, with br written in its closed form. The img and a
    // tags are escaped, quotes included, so they appear as plain text, and the bare ampersand
    // becomes an entity.
    EXPECT_EQ(shown,
              QStringLiteral("<b>Walk</b> <i>here</i><br/><font color=\"#ff0000\">now</font>"
                             "&lt;img src=&quot;http://example.com/x.png&quot;&gt;"
                             "&lt;a href=&quot;http://example.com&quot;&gt;link&lt;/a&gt; &amp; more"));
    EXPECT_EQ(pItem->property("caption").toString(), englishText("tutorial_hint_caption"));
    EXPECT_EQ(pItem->property("textAnchor").toString(), QStringLiteral("bottomLeft"));
    QQuickItem* pHintText = findItem(pItem, QStringLiteral("hintText"));
    ASSERT_NE(pHintText, nullptr);
    EXPECT_TRUE(pHintText->isVisible());
    EXPECT_FALSE(pHintText->property("hoveredLink").toString().contains(QLatin1String("http")));
    // The box sits below the marker, flush with its left edge.
    QQuickItem* pBox = findItem(pItem, QStringLiteral("hintBox"));
    // The box's place is relative to the overlay item, which covers the marker, so x 0 is the
    // marker's left edge. For marker 1, 40 high, y must be more than 40, which leaves a gap
    // between the two.
    EXPECT_EQ(pBox->x(), 0);
    EXPECT_GT(pBox->y(), pItem->height());
    saveScreenshot(QStringLiteral("tutorial"), QStringLiteral("overlay-hint"));
}

TEST_F(TutorialViewTest, TheMouseTrailGoesBetweenTheCentresOfItsMarkersAndKeepsItsPointsWhenTheyAreAbsent)
{
    setTutorialMode(true);
    // Both markers must be visible, or the trail would have no places to take its points from.
    setVisible("marker2", true);
    ASSERT_NE(trailItem(), nullptr);
    struct TTrailCase
    {
        quint32 from;
        quint32 to;
        qint32 kind;
        const char* type;
    };
    // Kinds 1 and 2 have an animation. 0 and the unknown 7 both give "none". The second case swaps
    // the markers, so source and destination cannot be mixed up unnoticed.
    const TTrailCase cases[] = {{1, 2, 1, "draganddrop"}, {2, 1, 2, "multiuse"}, {1, 2, 0, "none"}, {1, 2, 7, "none"}};
    for (const TTrailCase& trail : cases) {
        SCOPED_TRACE(trail.type);
        publish(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(
            TMouseTrailHint{trail.from, trail.to, 0, trail.kind}));
        // Marker 1 has its centre at 100 + 50 / 2 = 125 and 100 + 40 / 2 = 120. For marker 2 the
        // whole-pixel rectangle counts: 120 + 100 / 2 = 170, not 170.6.
        const QPointF one(125, 120);
        const QPointF two(170, 170);
        EXPECT_EQ(trailItem()->property("sourcePoint").toPointF(), trail.from == 1 ? one : two);
        EXPECT_EQ(trailItem()->property("destinationPoint").toPointF(), trail.to == 1 ? one : two);
        EXPECT_EQ(trailItem()->property("animationType").toString(), QString::fromLatin1(trail.type));
        EXPECT_EQ(findItem(trailItem(), QStringLiteral("imageWrapper"))->isVisible(), QByteArray(trail.type) != "none");
    }
    // The last case ended with "none", so a moving trail has to be published again before its
    // picture can be checked.
    publish(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(TMouseTrailHint{1, 2, 0, 1}));
    // The wait keeps the event loop running, without which the animation would not advance. The
    // opacity is then compared with a bound, as its exact value depends on timing.
    QTest::qWait(1200);
    QQuickItem* pMouse = findItem(trailItem(), QStringLiteral("mouseImage"));
    EXPECT_GT(pMouse->property("opacity").toReal(), 0.5) << "the mouse has faded in";
    EXPECT_EQ(pMouse->property("status").toInt(), 1) << "the mouse picture is provided";
    saveScreenshot(QStringLiteral("tutorial"), QStringLiteral("overlay-trail"));
    // No markers 98 and 99 exist, so both points stay where the trail from 1 to 2 had them. The
    // type still changes to "multiuse", which shows that the hint was taken and not dropped as a
    // whole.
    publish(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(TMouseTrailHint{98, 99, 0, 2}));
    EXPECT_EQ(trailItem()->property("sourcePoint").toPointF(), QPointF(125, 120));
    EXPECT_EQ(trailItem()->property("destinationPoint").toPointF(), QPointF(170, 170));
    EXPECT_EQ(trailItem()->property("animationType").toString(), QStringLiteral("multiuse"));

    // Removing the markers clears the hints and the trail.
    publish(std::make_shared<TGameActionAddHintAtTutorialMarker>(1u, QStringLiteral("x"), QStringLiteral("topCenter"),
                                                                 true));
    publish(std::make_shared<TGameActionRemoveAllTutorialMarkers>());
    // Marker 1 is still visible and so keeps its overlay item. Only the hint's text is taken out
    // of it.
    EXPECT_EQ(overlayItem(1)->property("htmlText").toString(), QString());
    EXPECT_EQ(trailItem()->property("animationType").toString(), QStringLiteral("none"));
}

TEST_F(TutorialViewTest, AnUnchangedFrameMakesNoItemAndWritesNoProperty)
{
    setTutorialMode(true);
    setVisible("marker2", true);
    publish(std::make_shared<TGameActionAddHintAtTutorialMarker>(1u, QStringLiteral("Walk"), QStringLiteral("topLeft"),
                                                                 true));
    publish(std::make_shared<TGameActionAddMouseTrailHintAtTutorialMarker>(TMouseTrailHint{1, 2, 0, 1}));
    // The list is a copy taken before the updates, so it can be compared with the children
    // afterwards.
    const QList<QQuickItem*> children = m_pOverlayParent->childItems();
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (QQuickItem* pChild : children) {
        // The signal names must match exactly, as a spy on a signal that the item does not have
        // counts nothing and its check would pass without testing anything.
        for (const char* signal :
             {SIGNAL(xChanged()), SIGNAL(yChanged()), SIGNAL(widthChanged()), SIGNAL(heightChanged())})
            spies.push_back(std::make_unique<QSignalSpy>(pChild, signal));
    }
    for (QQuickItem* pItem : {overlayItem(1), overlayItem(2)})
        for (const char* signal : {SIGNAL(htmlTextChanged()), SIGNAL(captionChanged()), SIGNAL(showBorderChanged()),
                                   SIGNAL(textAnchorChanged())})
            spies.push_back(std::make_unique<QSignalSpy>(pItem, signal));
    for (const char* signal :
         {SIGNAL(sourcePointChanged()), SIGNAL(destinationPointChanged()), SIGNAL(animationTypeChanged())})
        spies.push_back(std::make_unique<QSignalSpy>(trailItem(), signal));
    // Two updates in a row, so that a value which flips on one update and back on the next is
    // noticed too.
    overlay().updateOverlayItems();
    overlay().updateOverlayItems();
    // Compares the item pointers in order, so an item that was replaced by an equal one, or merely
    // moved in the list, fails as well.
    EXPECT_EQ(m_pOverlayParent->childItems(), children);
    for (const auto& pSpy : spies)
        EXPECT_EQ(pSpy->count(), 0) << pSpy->signal().constData();
}

TEST_F(TutorialViewTest, TheModeTakesTheKeyboardAndItsEndLeavesNoItemBehind)
{
    EXPECT_FALSE(m_pEventFilterManager->tutorialOverlayActive());
    // Marker 1 is visible from the start, so only the mode being off keeps this update from making
    // items.
    overlay().updateOverlayItems();
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty()) << "nothing while the mode is off";

    setTutorialMode(true);
    EXPECT_TRUE(m_pEventFilterManager->tutorialOverlayActive());
    publish(std::make_shared<TGameActionAddHintAtTutorialMarker>(1u, QStringLiteral("Walk"), QStringLiteral("topLeft"),
                                                                 true));
    EXPECT_FALSE(m_pOverlayParent->childItems().isEmpty());
    // The handler is called directly, in place of moving the mouse onto a filter.
    overlay().onMouseFilterAreaEntered();
    EXPECT_TRUE(mouseCursorControllerInstance->enteredRegions().contains(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY));
    EXPECT_EQ(mouseCursorControllerInstance->currentShape(), MOUSE_CURSOR_DEFAULT_REJECT);
    // Unknown actions and a second switch on change nothing.
    publish(std::make_shared<TGameActionSimple>(9999));
    setTutorialMode(true);

    // The mode ends while the mouse still counts as being over a filter. The filters are removed
    // with it, so the overlay itself must leave the cursor region, or the rejecting cursor would
    // stay.
    setTutorialMode(false);
    EXPECT_FALSE(m_pEventFilterManager->tutorialOverlayActive());
    EXPECT_TRUE(m_pOverlayParent->childItems().isEmpty());
    EXPECT_TRUE(overlay().overlayItems().empty());
    EXPECT_TRUE(overlay().mouseFilters().empty());
    EXPECT_EQ(trailItem(), nullptr);
    EXPECT_FALSE(mouseCursorControllerInstance->enteredRegions().contains(MOUSE_CURSOR_REGION_TUTORIAL_OVERLAY));
    // The hint outlives the mode.
    setTutorialMode(true);
    overlay().updateOverlayItems();
    // The hint was published only in the first run of the mode, so finding its text on the new
    // item shows that ending the mode removes the items but not the hints.
    EXPECT_EQ(overlayItem(1)->property("htmlText").toString(), QStringLiteral("Walk"));
}

}  // namespace tutorialview_test
