/*
 * Declares the slots that carry unjustified points and open PvP situations from server messages
 * into a storage shared with its readers. The message types are only forward-declared, so an
 * includer needs no protobuf headers.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TUnjustifiedPointsStorage;
}
namespace marok::protobuf::protocol {
class GameserverMessagePvpSituations;
class GameserverMessageUnjustifiedPoints;
}  // namespace marok::protobuf::protocol

namespace marok::creatures {

// Keeps the unjustified points in step with the server.
class TUnjustifiedPointsProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TUnjustifiedPointsProtocolMessageHandler(
        std::shared_ptr<TUnjustifiedPointsStorage> pUnjustifiedPointsStorage, QObject* pParent = nullptr);
    ~TUnjustifiedPointsProtocolMessageHandler() override;

    std::shared_ptr<TUnjustifiedPointsStorage> getUnjustifiedPointsStorage() const
    {
        return m_pUnjustifiedPointsStorage;
    }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleUnjustifiedPoints(const marok::protobuf::protocol::GameserverMessageUnjustifiedPoints& Message);
    virtual void handlePvpSituations(const marok::protobuf::protocol::GameserverMessagePvpSituations& Message);

private:
    // Set once at construction and shared with whoever calls the getter. Both slots dereference it
    // without a check, so it must not be null.
    std::shared_ptr<TUnjustifiedPointsStorage> m_pUnjustifiedPointsStorage;
};

}  // namespace marok::creatures
