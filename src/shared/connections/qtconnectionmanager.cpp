#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

namespace shared {

TQtConnectionManager::TQtConnectionManager() = default;

TQtConnectionManager::~TQtConnectionManager()
{
    disconnectAll();
}

void TQtConnectionManager::addConnection(const QMetaObject::Connection& connection)
{
    m_connections.push_back(connection);
}

void TQtConnectionManager::disconnectAll()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
    m_connections.clear();
}

int TQtConnectionManager::connectionCount() const
{
    return static_cast<int>(m_connections.size());
}

}  // namespace shared
