/*
 * Builds the setting in which overlay tests run: process-wide QML registration, graphics resources
 * loaded for one suite at a time, and a fresh window, translation and clock for each test. A test
 * first calls makeSession(), because receive() sends through the session stored there, and then
 * puts a view on screen with createOverlayItem().
 */
#include "overlaysfixture.h"

#include "game/gamesessionmetainfo.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/window/gamewindowpart.h"
#include "main/checkoutpaths.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/product/imageproviders.h"

#include <QQmlComponent>
#include <QResource>
#include <QTest>

namespace marok::gamewindow::test {

void OverlaysTest::SetUpTestSuite()
{
    // A static initialiser runs once per process, while this function runs again for each suite
    // built on the fixture, so the QML types are not registered twice.
    static const bool registered = [] {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        return true;
    }();
    static_cast<void>(registered);
    ASSERT_TRUE(QResource::registerResource(marok::test::graphicsResourcesFile()));
}

void OverlaysTest::TearDownTestSuite()
{
    QResource::unregisterResource(marok::test::graphicsResourcesFile());
}

void OverlaysTest::SetUp()
{
    QuickViewTest::SetUp();
    ASSERT_TRUE(marok::test::installClientTranslation());
    marok::shared::registerImageProviders(&engine());
    m_services.pClock->setMilliseconds(1'000'000);
}

void OverlaysTest::TearDown()
{
    m_pSession.reset();
    QuickViewTest::TearDown();
}

std::shared_ptr<marok::test::TGameSessionDouble> OverlaysTest::makeSession()
{
    auto pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    pSession->initialize(std::make_shared<game::TSessiondumpGameSessionMetaInfo>());
    m_pSession = pSession;
    return pSession;
}

QQuickItem* OverlaysTest::createOverlayItem(const char* fileName, qreal width, qreal height)
{
    QQmlComponent component(&engine(), QUrl(QStringLiteral("qrc:/qmlcomponents/%1").arg(fileName)));
    auto* pItem = qobject_cast<QQuickItem*>(component.create());
    EXPECT_NE(pItem, nullptr) << component.errorString().toStdString();
    // EXPECT_NE lets the function go on, so this check is needed before the item is used. Callers
    // get null on a load error.
    if (pItem == nullptr)
        return nullptr;
    // The QObject parent takes over ownership of the created item, and the parent item makes it
    // part of the scene. Neither call does the other's job.
    pItem->setParent(contentItem());
    pItem->setParentItem(contentItem());
    pItem->setPosition(QPointF(8, 8));
    pItem->setSize(QSizeF(width, height));
    return pItem;
}

}  // namespace marok::gamewindow::test
