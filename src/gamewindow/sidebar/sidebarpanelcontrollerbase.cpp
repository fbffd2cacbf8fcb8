/*
 * Ties a panel's QML item to its controller while both live. setPanelQuickItem stores the item and
 * connects it, and whichever side goes first undoes this: destroyPanelQuickItem for the controller
 * or the sidebar, onPanelQuickItemDestroyed for the item. The other methods check for a null item,
 * so they can be called before it is set and after it is gone.
 */
#include "gamewindow/sidebar/sidebarpanelcontrollerbase.h"

#include <QQuickItem>
#include <QVariant>

#include <utility>

namespace marok::gamewindow {

namespace {

const char* const PANEL_CONTROLLER_PROPERTY = "panelController";
const char* const PANEL_IDENTIFIER_PROPERTY = "identifier";

}  // namespace

TSidebarPanelControllerBase::TSidebarPanelControllerBase() = default;

TSidebarPanelControllerBase::~TSidebarPanelControllerBase()
{
    TSidebarPanelControllerBase::destroyPanelQuickItem();
}

void TSidebarPanelControllerBase::hidePanel()
{
    if (m_pPanelQuickItem != nullptr)
        m_pPanelQuickItem->setVisible(false);
}

void TSidebarPanelControllerBase::showPanel()
{
    if (m_pPanelQuickItem != nullptr)
        m_pPanelQuickItem->setVisible(true);
}

void TSidebarPanelControllerBase::setPanelQuickItem(QQuickItem* pPanelQuickItem)
{
    m_pPanelQuickItem = pPanelQuickItem;
    if (pPanelQuickItem == nullptr)
        return;
    pPanelQuickItem->setProperty(PANEL_CONTROLLER_PROPERTY, QVariant::fromValue(static_cast<QObject*>(this)));
    // The panel's QML declares the signal; a signal-to-signal connection by name.
    m_ConnectionManager.addConnection(
        connect(pPanelQuickItem, SIGNAL(positionInSidebarChanged()), this, SIGNAL(positionInSidebarChanged())));
    m_ConnectionManager.addConnection(
        connect(pPanelQuickItem, &QObject::destroyed, this, &TSidebarPanelControllerBase::onPanelQuickItemDestroyed));
}

void TSidebarPanelControllerBase::destroyPanelQuickItem()
{
    if (m_pPanelQuickItem == nullptr)
        return;
    // Disconnected first, so that the delete below does not come back through
    // onPanelQuickItemDestroyed. The member is cleared before the item is touched, so code that
    // runs during the clean-up finds no item.
    m_ConnectionManager.disconnectAll();
    QQuickItem* pItem = std::exchange(m_pPanelQuickItem, nullptr);
    pItem->setParentItem(nullptr);
    // The QML sees the controller go before the item does.
    pItem->setProperty(PANEL_CONTROLLER_PROPERTY, QVariant::fromValue(static_cast<QObject*>(nullptr)));
    delete pItem;
}

int TSidebarPanelControllerBase::getPanelIdentifier() const
{
    if (m_pPanelQuickItem == nullptr)
        return -1;
    bool isNumber = false;
    const int identifier = m_pPanelQuickItem->property(PANEL_IDENTIFIER_PROPERTY).toInt(&isNumber);
    // A missing or non-numeric identifier counts as no place, because toInt alone would give 0,
    // which could pass for a real one.
    return isNumber ? identifier : -1;
}

void TSidebarPanelControllerBase::onSidebarDestroyed()
{
    // The request follows the clean-up, so its receivers find the controller already without an
    // item.
    destroyPanelQuickItem();
    Q_EMIT requestClose();
}

void TSidebarPanelControllerBase::onPanelQuickItemDestroyed()
{
    // Someone else deletes it: never touch it again.
    m_ConnectionManager.disconnectAll();
    m_pPanelQuickItem = nullptr;
}

}  // namespace marok::gamewindow
