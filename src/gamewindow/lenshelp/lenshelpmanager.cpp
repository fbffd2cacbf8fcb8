/*
 * Runs the lens-help mode from switching on to switching off: it sets the cursor, creates the
 * panel, activates the "Lenshelp" items and watches the application's events for the input that
 * ends the mode. Help reaches the panel by two ways, through game actions handled here and from
 * hovered items that write to the controller directly. The kind and rectangle kept here describe
 * the first way alone. Enabling and disabling mirror each other, and m_modeOn makes repeated calls
 * harmless.
 */
#include "gamewindow/lenshelp/lenshelpmanager.h"

#include "gameactions/tutorialactions.h"
#include "gamewindow/framework/mousecursorcontroller.h"
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/lenshelp/lenshelptexts.h"
#include "qmlcomponents/quickitemfactory.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <QUrl>

#include <stdexcept>

namespace marok::gamewindow {

namespace {

// The manager constructed last; a raw pointer that owns nothing.
TLenshelpManager* lenshelpManagerInstance = nullptr;

const QUrl LENSHELP_TEMPLATE_URL(QStringLiteral("qrc:/qmlcomponents/LenshelpTemplate.qml"));

}  // namespace

TLenshelpManager::TLenshelpManager(QQmlEngine* pEngine, QQuickItem* pPanelParent)
    : m_pFilter(new TNotMouseMoveEventFilter(this))
    , m_controller(pEngine, pPanelParent)
{
    lenshelpManagerInstance = this;
}

TLenshelpManager::~TLenshelpManager()
{
    disableLenshelp();
    // A newer manager may have taken the place meanwhile, and its registration must survive.
    if (lenshelpManagerInstance == this)
        lenshelpManagerInstance = nullptr;
}

TLenshelpManager* TLenshelpManager::instance()
{
    return lenshelpManagerInstance;
}

void TLenshelpManager::enableLenshelp()
{
    if (m_modeOn)
        return;
    setLensCursor(true);
    createPanel();
    m_modeOn = true;
    TLenshelpQuickItem::setLenshelpActive(true);
    // A filter on the application sees events before their receivers do, so input to any item can
    // end the mode.
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->installEventFilter(m_pFilter);
    connect(m_pFilter, &TNotMouseMoveEventFilter::notMouseMoveEventHappend, this, &TLenshelpManager::disableLenshelp,
            Qt::UniqueConnection);
    Q_EMIT lenshelpModeChanged(true);
}

void TLenshelpManager::disableLenshelp()
{
    if (!m_modeOn)
        return;
    setLensCursor(false);
    // Clears the help while the panel still exists, then the panel goes.
    hide();
    destroyPanel();
    m_modeOn = false;
    TLenshelpQuickItem::setLenshelpActive(false);
    if (QCoreApplication* pApplication = QCoreApplication::instance())
        pApplication->removeEventFilter(m_pFilter);
    // Drops the connection made on enabling, so a late signal of the filter does not arrive here.
    disconnect(m_pFilter, nullptr, this, nullptr);
    Q_EMIT lenshelpModeChanged(false);
}

void TLenshelpManager::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    switch (pGameAction->getType()) {
    case ENABLE_LENSHELP_TYPE:
        enableLenshelp();
        break;
    case gameactions::TGameActionShowLenshelp::TYPE_ID:
        // An action with this type number but another class is ignored.
        if (const auto* pShow = dynamic_cast<const gameactions::TGameActionShowLenshelp*>(pGameAction.get()))
            show(pShow->getLenshelp().topic, pShow->getLenshelp().triggerRect);
        break;
    case HIDE_LENSHELP_TYPE:
        hide();
        break;
    default:
        break;
    }
}

void TLenshelpManager::setLensCursor(bool on)
{
    if (!mouseCursorControllerInstance)
        return;
    mouseCursorControllerInstance->lensHelp = on;
    mouseCursorControllerInstance->updateCursor();
}

void TLenshelpManager::createPanel()
{
    // An existing panel is kept, so there is never a second one.
    if (m_controller.panelItem() != nullptr || m_controller.engine() == nullptr
        || m_controller.panelParent() == nullptr)
        return;
    try {
        QQuickItem* pPanel = qmlcomponents::createQuickItem(LENSHELP_TEMPLATE_URL, m_controller.engine(),
                                                            m_controller.panelParent(), this);
        // Set before setPanelItem, so the panel can take its texts and size from the controller
        // before it is first placed.
        pPanel->setProperty("controller", QVariant::fromValue<QObject*>(&m_controller));
        m_controller.setPanelItem(pPanel);
    } catch (const std::runtime_error&) {
        // Logged by the factory; the mode goes on without a panel.
    }
}

void TLenshelpManager::destroyPanel()
{
    if (QQuickItem* pPanel = m_controller.panelItem()) {
        // The controller lets go first, so it does not place a panel that is about to be deleted.
        m_controller.setPanelItem(nullptr);
        // Deferred because the mode can end from inside the event filter, while an event is still
        // being delivered.
        pPanel->deleteLater();
    }
}

void TLenshelpManager::show(int kind, const QRectF& rect)
{
    TLenshelpText text;
    // An unknown kind leaves the help already shown as it is.
    if (kind == 0 || !findLenshelpText(kind, text))
        return;
    // The same help at the same place changes nothing.
    if (m_controller.lenshelpVisible() && text.caption == m_controller.caption()
        && text.content == m_controller.content() && fuzzyEqualRects(rect, m_controller.triggerRect()))
        return;
    // Stored before the signal, so that its receivers read the new kind and rectangle.
    m_shownKind = kind;
    m_shownRect = rect;
    m_controller.show(text.caption, text.content, rect);
    Q_EMIT shownLenshelpChanged();
}

void TLenshelpManager::hide()
{
    m_shownKind = 0;
    m_shownRect = QRectF();
    m_controller.hide();
    Q_EMIT shownLenshelpChanged();
}

}  // namespace marok::gamewindow
