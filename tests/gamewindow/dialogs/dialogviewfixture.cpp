/*
 * Gives dialog tests a window with a dialog stack, a placeholder item and the kit's sprites, and
 * offers helpers for clicks, typing and pictures. SetUp publishes the stack through a global that
 * TearDown clears again. Each saved picture also runs a layout check at the client's window sizes,
 * which resizes window and placeholder and then restores them.
 */
#include "dialogviewfixture.h"

#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "main/viewcheck.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/product/imageproviders.h"

#include <QResource>
#include <QTest>

namespace marok::gamewindow::test {

void DialogViewTest::SetUp()
{
    QuickViewTest::SetUp();
    marok::qmlcomponents::initQmlComponentsResources();
    // The edit-text view draws its object with the previews' renderer.
    marok::gamewindow::registerEveryFeatureQml();
    // A derived test may set its own manager before calling this method. Otherwise one without any
    // handlers is used.
    if (!m_pEventFilterManager)
        m_pEventFilterManager = std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pStack = std::make_shared<TDialogStackController>(m_pEventFilterManager);
    m_pKitSprites = std::make_unique<marok::test::assetkit::TKitSpritesInView>(engine(), window());
    dialogStackControllerInstance = m_pStack;
    // Owned by the content item, so nothing here deletes it.
    m_pDialogPlaceholder = new QQuickItem(contentItem());
    m_pDialogPlaceholder->setObjectName(QStringLiteral("dialogPlaceholder"));
    m_pDialogPlaceholder->setSize(QSizeF(800, 600));
}

void DialogViewTest::TearDown()
{
    // The global would otherwise carry this test's stack into the next test.
    dialogStackControllerInstance.reset();
    m_pKitSprites.reset();
    QuickViewTest::TearDown();
}

void DialogViewTest::clickItem(QQuickItem* pItem)
{
    ASSERT_NE(pItem, nullptr);
    // Rendering a frame completes pending layout, so the position mapped next is current.
    window().grabWindow();
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void DialogViewTest::typeLatin1(const QString& text)
{
    // Characters outside Latin-1 become 0 and are not typed as themselves.
    for (const QChar character : text)
        QTest::keyClick(&window(), character.toLatin1());
}

void DialogViewTest::provideDialogImages(const QString& graphicsResourceFile)
{
    QResource::registerResource(graphicsResourceFile);
    marok::shared::registerImageProviders(&engine());
}

QStringList DialogViewTest::unfinishedItemsAtClientSizes(const TDialogControllerBase& dialog)
{
    return unfinishedItemsAtClientSizesOf(dialog.dialogItem());
}

QStringList DialogViewTest::unfinishedItemsAtClientSizesOf(QQuickItem* pItem)
{
    return marok::test::unfinishedItemsAtClientSizesOf(window(), pItem,
                                                       [this](QSize size) { m_pDialogPlaceholder->setSize(size); });
}

QImage DialogViewTest::saveScreenshot(const QString& feature, const QString& name)
{
    // Taken before the check, so the picture shows the test's own size.
    const QImage image = QuickViewTest::saveScreenshot(feature, name);
    const QSize windowSize = window().size();
    const QSizeF placeholderSize = m_pDialogPlaceholder->size();
    const QStringList faults = unfinishedItemsAtClientSizesOf(m_pDialogPlaceholder);
    EXPECT_TRUE(faults.isEmpty()) << feature.toStdString() << "/" << name.toStdString() << ":\n"
                                  << faults.join('\n').toStdString();
    window().resize(windowSize);
    m_pDialogPlaceholder->setSize(placeholderSize);
    // Resizing can take effect late, so the old size is awaited before the test goes on.
    static_cast<void>(QTest::qWaitFor([&] { return window().size() == windowSize; }));
    return image;
}

bool dialogShows(const TDialogControllerBase& dialog)
{
    // The shield and the dialog must both exist and be visible.
    return dialog.mouseShieldItem() != nullptr && dialog.mouseShieldItem()->isVisible()
        && dialog.dialogItem() != nullptr && dialog.dialogItem()->isVisible();
}

}  // namespace marok::gamewindow::test
