#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

class QQuickItem;

namespace marok::gamewindow {

// The base of the fixed sidebar panels' controllers. It holds the panel item that the panels
// manager made, publishes itself to it as "panelController", relays the item's
// positionInSidebarChanged, shows and hides it, and deletes it when the controller goes or the
// sidebar that holds it goes. An item deleted by its owner is only forgotten.
class TSidebarPanelControllerBase : public QObject
{
    Q_OBJECT

public:
    TSidebarPanelControllerBase();
    // Deletes the item with the base's own clean-up: a derived controller has dropped its part.
    ~TSidebarPanelControllerBase() override;

    virtual void hidePanel();
    virtual void showPanel();
    // Takes the item over; an override calls this first, then finds its own child items.
    virtual void setPanelQuickItem(QQuickItem* pPanelQuickItem);
    // Lets go of the item and deletes it; an override drops its own hold first, then calls this.
    virtual void destroyPanelQuickItem();

    // The item's "identifier", the panel's place in its sidebar; -1 without an item.
    int getPanelIdentifier() const;
    QQuickItem* panelQuickItem() const { return m_pPanelQuickItem; }

Q_SIGNALS:
    // The item went with its sidebar.
    void requestClose();
    void positionInSidebarChanged();

public Q_SLOTS:
    void onSidebarDestroyed();
    void onPanelQuickItemDestroyed();

protected:
    ::shared::TQtConnectionManager m_ConnectionManager;

private:
    QQuickItem* m_pPanelQuickItem = nullptr;
};

}  // namespace marok::gamewindow
