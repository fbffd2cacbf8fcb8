#pragma once

#include <QMetaObject>

#include <vector>

namespace shared {

// Keeps the connections a component makes to longer-lived objects and drops them together,
// when the component is destroyed or moves on to another session, so that no signal reaches
// a dead or stale receiver. Usually a by-value member of its owner; GUI thread only.
//
//   m_connections.addConnection(connect(session, &TSession::ended, this, &TPanel::onEnded));
//   ...
//   m_connections.disconnectAll();     // also done by the destructor
class TQtConnectionManager
{
public:
    TQtConnectionManager();
    virtual ~TQtConnectionManager();

    TQtConnectionManager(const TQtConnectionManager&) = default;
    TQtConnectionManager& operator=(const TQtConnectionManager&) = default;
    TQtConnectionManager(TQtConnectionManager&&) = default;
    TQtConnectionManager& operator=(TQtConnectionManager&&) = default;

    void addConnection(const QMetaObject::Connection& connection);
    // In the order added; connections that already ended with their sender or receiver are
    // skipped.
    void disconnectAll();

    int connectionCount() const;

private:
    std::vector<QMetaObject::Connection> m_connections;
};

}  // namespace shared
