#include "gamewindow/mapwindow/mapwindowpart.h"

#include "gamewindow/mapwindow/mapwindowcontroller.h"
#include "gamewindow/mapwindow/worldmapquickitem.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QQmlComponent>
#include <QQuickItem>
#include <QtDebug>

namespace marok::gamewindow {

const QUrl TMapWindowPart::MAP_WINDOW_PANE_URL(QStringLiteral("qrc:/qml/MapWindowPane.qml"));

namespace {

// Below the dialogs that share the placeholder.
constexpr qreal PANE_Z = -1.0;

}  // namespace

TMapWindowPart::TMapWindowPart(const TFeaturePartContext& context)
    : m_pPlaceholder(context.pDialogPlaceholder)
{
    QQmlComponent component(context.pEngine, MAP_WINDOW_PANE_URL);
    QObject* pObject = component.isReady() ? component.create() : nullptr;
    auto* pPane = qobject_cast<QQuickItem*>(pObject);
    if (pPane == nullptr) {
        delete pObject;
        qCritical().noquote() << "The map window pane could not be made:" << component.errorString();
        return;
    }
    m_pPaneItem.reset(pPane);
    m_pPaneItem->setZ(PANE_Z);
    m_pController = std::make_unique<TMapWindowController>(context.pEngine, pPane);
}

TMapWindowPart::~TMapWindowPart()
{
    m_pController.reset();
    if (m_pPaneItem)
        m_pPaneItem->setParentItem(nullptr);
}

void TMapWindowPart::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    if (!m_pController)
        return;
    m_pController->connectToGameSession(pGameSession);
    m_pPaneItem->setParentItem(pGameSession ? m_pPlaceholder : nullptr);
}

void TMapWindowPart::updateBeforeRenderFrame()
{
    if (m_pController)
        m_pController->updateBeforeRenderFrame();
}

void registerMapWindowQmlTypes()
{
    qmlcomponents::registerCreatableQmlType<worldmap::TWorldMapQuickItem>("WorldMap");
}

}  // namespace marok::gamewindow
