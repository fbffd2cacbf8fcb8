/*
 * Keeps an item's "controller" property in step with the binding's life: bind sets it, release
 * clears it, and the item's destroyed signal ends the binding without touching the item.
 */
#include "gamewindow/overlays/controlleritembinding.h"

#include <QVariant>

namespace marok::gamewindow {

namespace {
const char* const BOUND_ITEM_CONTROLLER_PROPERTY = "controller";
}

TControllerItemBinding::TControllerItemBinding(QObject* pController, std::function<void()> onItemDestroyed)
    : m_pController(pController)
    , m_onItemDestroyed(std::move(onItemDestroyed))
{
}

TControllerItemBinding::~TControllerItemBinding()
{
    release();
}

void TControllerItemBinding::bind(QObject* pItem)
{
    release();
    if (pItem == nullptr)
        return;
    m_pItem = pItem;
    pItem->setProperty(BOUND_ITEM_CONTROLLER_PROPERTY, QVariant::fromValue(m_pController));
    // The lambda captures the binding, while the connection hangs on the controller. The
    // destructor must therefore call release, or the signal could reach a binding that is gone.
    m_destroyedConnection = QObject::connect(pItem, &QObject::destroyed, m_pController, [this] {
        // The item is half gone: it is only forgotten, never written to.
        QObject::disconnect(m_destroyedConnection);
        m_pItem.clear();
        if (m_onItemDestroyed)
            m_onItemDestroyed();
    });
}

void TControllerItemBinding::release()
{
    QObject::disconnect(m_destroyedConnection);
    if (!m_pItem.isNull())
        m_pItem->setProperty(BOUND_ITEM_CONTROLLER_PROPERTY, QVariant::fromValue<QObject*>(nullptr));
    m_pItem.clear();
}

}  // namespace marok::gamewindow
