#include "dialogviewfixture.h"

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
    marok::qmlcomponents::registerQmlTypes();
    if (!m_pEventFilterManager)
        m_pEventFilterManager = std::make_shared<marok::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    m_pStack = std::make_shared<TDialogStackController>(m_pEventFilterManager);
    dialogStackControllerInstance = m_pStack;
    m_pDialogPlaceholder = new QQuickItem(contentItem());
    m_pDialogPlaceholder->setObjectName(QStringLiteral("dialogPlaceholder"));
    m_pDialogPlaceholder->setSize(QSizeF(800, 600));
}

void DialogViewTest::TearDown()
{
    dialogStackControllerInstance.reset();
    QuickViewTest::TearDown();
}

void DialogViewTest::clickItem(QQuickItem* pItem)
{
    ASSERT_NE(pItem, nullptr);
    window().grabWindow();
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void DialogViewTest::typeLatin1(const QString& text)
{
    for (const QChar character : text)
        QTest::keyClick(&window(), character.toLatin1());
}

void DialogViewTest::provideDialogImages(const QString& graphicsResourceFile)
{
    QResource::registerResource(graphicsResourceFile);
    marok::shared::registerImageProviders(&engine());
}

bool dialogShows(const TDialogControllerBase& dialog)
{
    return dialog.mouseShieldItem() != nullptr && dialog.mouseShieldItem()->isVisible()
        && dialog.dialogItem() != nullptr && dialog.dialogItem()->isVisible();
}

}  // namespace marok::gamewindow::test
