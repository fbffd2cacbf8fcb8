#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

namespace marok::gamewindow {

// The QML item an overlay controller drives: the item's property "controller" points at the
// controller while it is bound. Either side may go first; the binding lets go of the item when
// the item is destroyed and when the binding itself goes.
class TControllerItemBinding
{
public:
    // `onItemDestroyed` runs when the bound item is destroyed, after the binding forgot it.
    TControllerItemBinding(QObject* pController, std::function<void()> onItemDestroyed);
    ~TControllerItemBinding();

    TControllerItemBinding(const TControllerItemBinding&) = delete;
    TControllerItemBinding& operator=(const TControllerItemBinding&) = delete;

    // Releases the item bound so far, then binds this one; null only releases.
    void bind(QObject* pItem);
    // Disconnects from the item, clears its "controller" and forgets it.
    void release();
    QObject* item() const { return m_pItem.data(); }

private:
    QObject* m_pController;
    std::function<void()> m_onItemDestroyed;
    QPointer<QObject> m_pItem;
    QMetaObject::Connection m_destroyedConnection;
};

}  // namespace marok::gamewindow
