/*
 * Builds the cyclopedia dialog with its view in a test window and records what it publishes. SetUp
 * creates the part, starts recording into m_published, then connects the part and the balance
 * helper to one session, so the connecting itself is recorded too. Tests drive the dialog with
 * open() or clicks and read the results through item lookups or the recorded actions.
 * takePublishedTypes empties that record, while balanceRequests only reads it, so it must be
 * called first when a test needs both. TearDown destroys the part before the base fixture cleans
 * up.
 */
#include "cyclopediadialogfixture.h"

#include "game/gamesessionmetainfo.h"
#include "gameactions/marketactions.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "main/checkoutpaths.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QQmlContext>

#include <gtest/gtest.h>

namespace marok::gamewindow::test {

void CyclopediaDialogTest::SetUp()
{
    DialogViewTest::SetUp();
    // A fatal failure here leaves SetUp early and gtest skips the test body, but TearDown still
    // runs, then with a null m_pPart.
    ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
    provideDialogImages(marok::test::graphicsResourcesFile());
    // The map page's renderer and the house preview's world map, as the client registers them.
    registerEveryFeatureQml();
    m_pDialogPlaceholder->setSize(QSizeF(900, 700));
    engine().rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_balanceHelper);
    m_pPremiumTimeStorage = std::make_shared<marok::game::TPremiumTimeStorage>(m_services.pClock);
    m_pMouseMapper = std::make_shared<marok::input::TMouseInputToGameActionMapper>();
    marok::input::insertBuiltInControlSchemes(*m_pMouseMapper);
    m_pPart = createCyclopediaPart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr},
                                   {m_services.pAppearancesManager, m_services.pClientOptions, m_pMouseMapper,
                                    m_pPremiumTimeStorage, nullptr, nullptr});
    QObject::connect(
        &dialog(), &TCyclopediaDialogController::publishGameAction,
        [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(std::move(pAction)); });
    // createSession is virtual, so a derived fixture may hand over another session; m_pSession is
    // filled only by the default version.
    m_pGameSession = createSession();
    m_pPart->connectToGameSession(m_pGameSession);
    m_balanceHelper.connectToGameSession(m_pGameSession);
    showWindow(QSize(900, 700));
}

std::shared_ptr<marok::game::IGameSession> CyclopediaDialogTest::createSession()
{
    m_pSession = std::make_shared<marok::test::TGameSessionDouble>(m_services);
    m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
    return m_pSession;
}

void CyclopediaDialogTest::TearDown()
{
    // The part holds raw pointers to the engine and the placeholder item, and its dialog's signal
    // writes into m_published, so it goes first.
    m_pPart.reset();
    DialogViewTest::TearDown();
}

std::shared_ptr<gameactions::TGameActionOpenCyclopedia> CyclopediaDialogTest::open(
    int openType, quint32 value, const worldmap::TWorldMapCoordinate& coordinate, float zoom)
{
    auto pAction = std::make_shared<gameactions::TGameActionOpenCyclopedia>(openType, coordinate, value);
    pAction->setZoom(zoom);
    dialog().handleGameAction(pAction);
    return pAction;
}

QString CyclopediaDialogTest::itemText(const QString& objectName) const
{
    QQuickItem* pItem = item(objectName);
    // A missing item yields a text naming it, so a failed comparison shows which object name was
    // not found.
    return pItem != nullptr ? pItem->property("text").toString() : QStringLiteral("<missing %1>").arg(objectName);
}

std::vector<int> CyclopediaDialogTest::takePublishedTypes()
{
    std::vector<int> types;
    for (const auto& pAction : m_published)
        types.push_back(pAction->getType());
    m_published.clear();
    return types;
}

std::vector<quint32> CyclopediaDialogTest::balanceRequests() const
{
    std::vector<quint32> resources;
    for (const auto& pAction : m_published)
        if (const auto* pRequest = dynamic_cast<const gameactions::TGameActionRequestResourceBalance*>(pAction.get()))
            resources.push_back(pRequest->getResourceType());
    return resources;
}

}  // namespace marok::gamewindow::test
