// "DynamicallyLoadedImage" in a real window with a manager that answers when the test says: which
// requests it sends, when the placeholders come, which answers count, and where it paints.
#include "main/quickviewfixture.h"
#include "main/testwaits.h"
#include "qmlcomponents/images/dynamicallyloadedimagequickitem.h"
#include "qmlcomponents/registerqmltypes.h"
#include "store/images/dynamicallyloadedimagemanager.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

namespace dynamicallyloadedimage_test {

using marok::qmlcomponents::TDynamicallyLoadedImageQuickItem;
using marok::store::TDynamicallyLoadedImageManager;
using marok::store::TImageRequest;

// Records the requests; the test answers them by emitting the manager's signals.
class TRecordingShopImageManager : public TDynamicallyLoadedImageManager
{
public:
    // Sends nothing back, so a request stays pending until the test emits imageReady or
    // imageDownloadOrDecodingError itself. That lets a test put the answer before or after the
    // loading delay.
    void requestImage(const TImageRequest& ImageRequest) override { requests.append(ImageRequest); }

    QList<TImageRequest> requests;
};

// The colours passed in are opaque, so premultiplying leaves their channels as they are and a
// pixel read from a screenshot can be compared exactly.
QImage filledShopImage(const QSize& size, const QColor& colour)
{
    // A new QImage of a given size has undefined content, so the fill is needed before the image
    // is compared or painted.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

const QColor SHOP_IMAGE_RED(220, 20, 20);
// Must equal the root's "#000040" in SetUp (hexadecimal 40 is 64), because the paint tests
// recognise unpainted pixels by this colour.
const QColor SHOP_IMAGE_BACKGROUND(0, 0, 64);

class DynamicallyLoadedImage : public marok::test::QuickViewTest
{
protected:
    // The resources and types come before the item, since its QML imports the module they provide.
    // The image starts without a key or a manager, so each test decides in which order these
    // arrive.
    void SetUp() override
    {
        QuickViewTest::SetUp();
        marok::qmlcomponents::initQmlComponentsResources();
        marok::qmlcomponents::registerQmlTypes();
        // The image sits at 100,60 and not in the corner, so a picture painted in window
        // coordinates instead of item coordinates would land in the wrong place.
        m_pRoot = createItemInWindow(R"(
import QtQuick 2.15
import com.brantel.qmlcomponents 1.0
Rectangle {
    width: 400; height: 200
    color: "#000040"
    DynamicallyLoadedImage { objectName: "image"; x: 100; y: 60; width: 32; height: 32 }
})");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the root
        // without checking it again.
        ASSERT_NE(m_pRoot, nullptr);
        showWindow(QSize(400, 200));
    }

    // Looks the item up on each call. The cast gives null when the name or the class does not
    // match, and the callers use the result at once, so the name here and the objectName in SetUp
    // must stay equal.
    TDynamicallyLoadedImageQuickItem* image() const
    {
        return qobject_cast<TDynamicallyLoadedImageQuickItem*>(findItem(m_pRoot, QStringLiteral("image")));
    }
    // Goes through the property as a plain QObject pointer, as a QML binding would. A test can
    // therefore hand over an object of a wrong class, which a typed argument would not allow.
    void setManager(QObject* pManager)
    {
        image()->setProperty("dynamicallyLoadedImageManager", QVariant::fromValue(pManager));
    }
    // Runs the event loop while it waits, so the item's delayed placeholder can appear. Returns
    // false when the limit passes with the image still null.
    bool waitUntilSomethingShows()
    {
        return QTest::qWaitFor([this] { return !image()->shownImage().isNull(); },
                               marok::test::waitLimitMilliseconds());
    }

    QQuickItem* m_pRoot = nullptr;
    TRecordingShopImageManager m_manager;
};

struct TRequestCase
{
    const char* name;
    // Used for both sides: the item is made square.
    int width;
    // With -1 the item's width decides: width 32 asks for 32 by 32. A size of its own wins over
    // the width, so 13 on an item of width 50 asks for 13 by 13, and WHOLE_PICTURE asks for 0 by
    // 0.
    int sourceImageSize;
    const char* key;
    bool visible;
    // Without a value the case expects that no request is sent at all.
    std::optional<TImageRequest> expectedRequest;
    // Shown 250 ms after the last request step when nothing answers.
    bool expectLoadingPlaceholder;
};

TEST_F(DynamicallyLoadedImage, RequestsOnlySupportedSizesThenShowsAPlaceholder)
{
    // Sending nothing does not mean failing: an unsupported width of 50 and a hidden item still
    // end at the loading placeholder. Among these cases the empty key alone leads to the error
    // placeholder.
    const TRequestCase cases[] = {
        {"item width 32", 32, -1, "sword", true, TImageRequest{"sword", 32, 32}, true},
        {"item width 50", 50, -1, "sword", true, std::nullopt, true},
        {"source size 13 on a wide item", 50, 13, "sword", true, TImageRequest{"sword", 13, 13}, true},
        {"source size 64", 20, 64, "sword", true, TImageRequest{"sword", 64, 64}, true},
        {"empty key", 32, -1, "", true, std::nullopt, false},
        {"hidden", 32, -1, "sword", false, std::nullopt, true},
        {"the whole picture on a banner", 200, TDynamicallyLoadedImageQuickItem::WHOLE_PICTURE, "banner.png", true,
         TImageRequest{"banner.png", 0, 0}, true},
    };
    for (const TRequestCase& requestCase : cases) {
        SCOPED_TRACE(requestCase.name);
        auto* pItem = new TDynamicallyLoadedImageQuickItem(m_pRoot);
        pItem->setSize(QSizeF(requestCase.width, requestCase.width));
        pItem->setVisible(requestCase.visible);
        pItem->setSourceImageSize(requestCase.sourceImageSize);
        pItem->setImageKey(QString::fromLatin1(requestCase.key));
        // Drops what the case before recorded, so the counts below belong to this item.
        m_manager.requests.clear();
        // The manager comes last, when size, visibility and key are already set. This one call
        // must therefore send the request, and it is sent once with the final values.
        pItem->setDynamicallyLoadedImageManager(&m_manager);
        if (requestCase.expectedRequest) {
            // Fatal, because the next line reads element 0 and an empty list has none.
            ASSERT_EQ(m_manager.requests.size(), 1);
            EXPECT_EQ(m_manager.requests.at(0), *requestCase.expectedRequest);
        } else {
            EXPECT_TRUE(m_manager.requests.isEmpty());
        }
        // No event loop has run since the manager was set, so a timer cannot have fired yet and a
        // slow machine does not upset this check.
        EXPECT_TRUE(pItem->shownImage().isNull()) << "no placeholder before the delay";
        ASSERT_TRUE(
            QTest::qWaitFor([pItem] { return !pItem->shownImage().isNull(); }, marok::test::waitLimitMilliseconds()));
        // Read back from the item, because some cases hold -1 or WHOLE_PICTURE, which are not
        // sizes in pixels.
        const int effectiveSize = pItem->sourceImageSize();
        EXPECT_EQ(pItem->shownImage(),
                  requestCase.expectLoadingPlaceholder
                      ? TDynamicallyLoadedImageQuickItem::loadingPlaceholder(effectiveSize)
                      : TDynamicallyLoadedImageQuickItem::errorPlaceholder(effectiveSize));
        // Takes the item out of the window and away from the shared manager before the next case
        // starts.
        delete pItem;
    }
    // The four placeholders exist and differ.
    EXPECT_EQ(TDynamicallyLoadedImageQuickItem::loadingPlaceholder(64).size(), QSize(32, 32));
    // The sizes 32 and 31 stand on both sides of the change: 32 and 64 give the picture of 32 by
    // 32, while 31 falls back to 13 by 13. A placeholder can thus be smaller than the size asked
    // for.
    EXPECT_EQ(TDynamicallyLoadedImageQuickItem::errorPlaceholder(32).size(), QSize(32, 32));
    EXPECT_EQ(TDynamicallyLoadedImageQuickItem::loadingPlaceholder(13).size(), QSize(13, 13));
    EXPECT_EQ(TDynamicallyLoadedImageQuickItem::errorPlaceholder(31).size(), QSize(13, 13));
    EXPECT_NE(TDynamicallyLoadedImageQuickItem::loadingPlaceholder(13),
              TDynamicallyLoadedImageQuickItem::errorPlaceholder(13));
}

// A banner asks for the picture as the service draws it and shows it fitted into its place.
TEST_F(DynamicallyLoadedImage, AWholePictureIsShownFittedIntoItsItem)
{
    auto* pBanner = new TDynamicallyLoadedImageQuickItem(m_pRoot);
    // Item and picture share the ratio 3 to 1, so 600 by 200 shrinks by half to exactly 300 by 100
    // and leaves no border.
    pBanner->setSize(QSizeF(300, 100));
    pBanner->setSourceImageSize(TDynamicallyLoadedImageQuickItem::WHOLE_PICTURE);
    pBanner->setImageKey(QStringLiteral("featured.png"));
    pBanner->setDynamicallyLoadedImageManager(&m_manager);
    ASSERT_EQ(m_manager.requests.size(), 1);
    // Answers with the recorded request, whose size is 0 by 0. The request is what has to match;
    // the picture may have any size.
    Q_EMIT m_manager.imageReady(m_manager.requests.at(0), filledShopImage(QSize(600, 200), SHOP_IMAGE_RED));
    // The stored image keeps its full size, so the fitting belongs to the painting.
    EXPECT_EQ(pBanner->shownImage().size(), QSize(600, 200));
    const QImage screen = saveScreenshot(QStringLiteral("qmlcomponents"),
                                         QStringLiteral("dynamicallyloadedimage-banner"));
    // 150,50 is the middle of the banner and 310,50 lies ten pixels past its right edge. Both are
    // above the fixture's own image, which begins at y 60.
    EXPECT_EQ(screen.pixelColor(150, 50), SHOP_IMAGE_RED) << "the picture fills its banner";
    EXPECT_EQ(screen.pixelColor(310, 50), SHOP_IMAGE_BACKGROUND);
    delete pBanner;
}

TEST_F(DynamicallyLoadedImage, BecomingVisibleRequestsTheImage)
{
    // Hidden before the manager and the key arrive, so neither of them can send the request;
    // becoming visible must do it.
    image()->setVisible(false);
    setManager(&m_manager);
    image()->setProperty("imageKey", QStringLiteral("shield"));
    EXPECT_TRUE(m_manager.requests.isEmpty());
    image()->setVisible(true);
    ASSERT_EQ(m_manager.requests.size(), 1);
    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(m_manager.requests.at(0), (TImageRequest{"shield", 32, 32}));
}

// The count runs through the whole test: the first "sword" makes 1, "shield" makes 2, and going
// back to "sword" and "shield" at the end makes 4.
TEST_F(DynamicallyLoadedImage, OneRequestPerKeyAndOnlyThePendingOneIsAnswered)
{
    setManager(&m_manager);
    image()->setProperty("imageKey", QStringLiteral("sword"));
    image()->setProperty("imageKey", QStringLiteral("sword"));
    // A move of the item runs the request step again; the pending request is not sent twice.
    image()->setX(110);
    ASSERT_EQ(m_manager.requests.size(), 1);
    image()->setProperty("imageKey", QStringLiteral("shield"));
    ASSERT_EQ(m_manager.requests.size(), 2);

    const QImage red = filledShopImage(QSize(32, 32), SHOP_IMAGE_RED);
    // Neither answer fits the pending request: the first has the key given up before, the second
    // the right key with the wrong size. Key and size must both match.
    Q_EMIT m_manager.imageReady(TImageRequest{"sword", 32, 32}, red);
    Q_EMIT m_manager.imageReady(TImageRequest{"shield", 13, 13}, red);
    EXPECT_TRUE(image()->shownImage().isNull()) << "answers to other requests are ignored";

    // The answer comes before the delay: no placeholder, then or later.
    Q_EMIT m_manager.imageReady(TImageRequest{"shield", 32, 32}, red);
    EXPECT_EQ(image()->shownImage(), red);
    // Waits past the loading delay, so a timer still running after the answer would show its
    // placeholder and fail the next check.
    QTest::qWait(TDynamicallyLoadedImageQuickItem::LOADING_DELAY_MILLISECONDS + 150);
    EXPECT_EQ(image()->shownImage(), red);
    // Answered, the same request is one to send again.
    image()->setProperty("imageKey", QStringLiteral("sword"));
    // Having shown "shield" before does not spare the request: the item asks the manager again
    // when the key comes back.
    image()->setProperty("imageKey", QStringLiteral("shield"));
    EXPECT_EQ(m_manager.requests.size(), 4);
}

TEST_F(DynamicallyLoadedImage, ALateAnswerReplacesTheLoadingPlaceholder)
{
    setManager(&m_manager);
    image()->setProperty("imageKey", QStringLiteral("sword"));
    ASSERT_TRUE(waitUntilSomethingShows());
    // Shows that the delay had run out with the request still pending, so the answer below really
    // is a late one.
    EXPECT_EQ(image()->shownImage(), TDynamicallyLoadedImageQuickItem::loadingPlaceholder(32));
    saveScreenshot(QStringLiteral("qmlcomponents"), QStringLiteral("dynamicallyloadedimage-loading"));

    const QImage red = filledShopImage(QSize(32, 32), SHOP_IMAGE_RED);
    Q_EMIT m_manager.imageReady(TImageRequest{"sword", 32, 32}, red);
    EXPECT_EQ(image()->shownImage(), red);
}

TEST_F(DynamicallyLoadedImage, AFailedRequestShowsTheErrorPlaceholderOfItsSize)
{
    setManager(&m_manager);
    // Set while the key is still empty, which sends nothing. The key then sends one request of 13
    // by 13, the one the error below must name.
    image()->setProperty("sourceImageSize", 13);
    image()->setProperty("imageKey", QStringLiteral("sword"));
    Q_EMIT m_manager.imageDownloadOrDecodingError(TImageRequest{"sword", 13, 13});
    // Checked straight after the signal, without waiting: an error does not sit out the loading
    // delay.
    EXPECT_EQ(image()->shownImage(), TDynamicallyLoadedImageQuickItem::errorPlaceholder(13));
    saveScreenshot(QStringLiteral("qmlcomponents"), QStringLiteral("dynamicallyloadedimage-error"));
}

// An object of another class is no manager: nothing is requested, nothing breaks.
TEST_F(DynamicallyLoadedImage, AManagerOfAnotherClassActsAsNone)
{
    QObject stranger;
    setManager(&stranger);
    image()->setProperty("imageKey", QStringLiteral("sword"));
    // The property reads back null, so the stranger was turned away when it was set and not kept
    // until first use.
    EXPECT_EQ(image()->property("dynamicallyLoadedImageManager").value<QObject*>(), nullptr);
    setManager(&m_manager);
    // The key set while there was no manager is not lost; the first real manager gets its request.
    EXPECT_EQ(m_manager.requests.size(), 1);
}

struct TPaintCase
{
    const char* name;
    QSize itemSize;
    QSize imageSize;
    // Governs enlarging alone. An image larger than its item is shrunk even when this is false.
    bool scaleUp;
    // Where the image lands, relative to the item.
    QRect expectedRect;
};

TEST_F(DynamicallyLoadedImage, PaintsCentredAndFitted)
{
    // Free room is halved for the offset: (64 - 32) / 2 = 16. An item of 40 by 20 limits the image
    // to 20 by 20 with (40 - 20) / 2 = 10 at the left. For 35 by 33 the halves 1.5 and 0.5 become
    // 1 and 0.
    const TPaintCase cases[] = {
        {"centred", QSize(64, 64), QSize(32, 32), false, QRect(16, 16, 32, 32)},
        {"scaled up", QSize(64, 64), QSize(32, 32), true, QRect(0, 0, 64, 64)},
        {"scaled down to the height", QSize(40, 20), QSize(32, 32), false, QRect(10, 0, 20, 20)},
        {"odd room rounds down", QSize(35, 33), QSize(32, 32), false, QRect(1, 0, 32, 32)},
    };
    setManager(&m_manager);
    for (const TPaintCase& paintCase : cases) {
        SCOPED_TRACE(paintCase.name);
        image()->setSize(paintCase.itemSize);
        // Fixes the request at a supported size. Otherwise the item's width would decide, and
        // widths such as 35 or 40 need not be ones that are requested.
        image()->setProperty("sourceImageSize", 32);
        image()->setProperty("scaleUp", paintCase.scaleUp);
        // The case names differ, so each serves as a new key and brings a new request, which is
        // then the last one in the list.
        image()->setProperty("imageKey", QString::fromLatin1(paintCase.name));
        Q_EMIT m_manager.imageReady(m_manager.requests.last(), filledShopImage(paintCase.imageSize, SHOP_IMAGE_RED));
        const QImage screen = saveScreenshot(
            QStringLiteral("qmlcomponents"),
            QStringLiteral("dynamicallyloadedimage-%1").arg(QString::fromLatin1(paintCase.name).replace(' ', '-')));
        // The expected rectangles are relative to the item, while the screenshot is of the window.
        // The first case moves from 16,16 to 116,76.
        const QPoint origin = image()->mapToScene(QPointF(0, 0)).toPoint();
        const QRect expected = paintCase.expectedRect.translated(origin);
        // QRect::bottomRight() is the last pixel inside, so both corners must be painted. For the
        // first case they are 116,76 and 147,107, and one step outwards at 115,75 and 148,108 must
        // show the background.
        for (const QPoint& inside : {expected.topLeft(), expected.bottomRight()})
            EXPECT_EQ(screen.pixelColor(inside), SHOP_IMAGE_RED) << inside.x() << "," << inside.y();
        for (const QPoint& outside : {expected.topLeft() - QPoint(1, 1), expected.bottomRight() + QPoint(1, 1)})
            EXPECT_EQ(screen.pixelColor(outside), SHOP_IMAGE_BACKGROUND) << outside.x() << "," << outside.y();
    }
}

}  // namespace dynamicallyloadedimage_test
