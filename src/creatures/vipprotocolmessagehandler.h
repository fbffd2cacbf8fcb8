/*
 * Declares the slots that feed server buddy messages into the shared VIP storage. They return
 * nothing and emit nothing themselves; observers connect to the storage's signals instead. Message
 * types are forward-declared to keep protobuf headers out of includers.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TVipStorage;
}
namespace marok::protobuf::protocol {
class GameserverMessageBuddyData;
class GameserverMessageBuddyGroupData;
class GameserverMessageBuddyStatusChange;
}  // namespace marok::protobuf::protocol

namespace marok::creatures {

// Keeps the VIP list in step with the server.
class TVipProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    explicit TVipProtocolMessageHandler(std::shared_ptr<TVipStorage> pVipStorage, QObject* pParent = nullptr);
    ~TVipProtocolMessageHandler() override;

    std::shared_ptr<TVipStorage> getVipStorage() const { return m_pVipStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleBuddyData(const marok::protobuf::protocol::GameserverMessageBuddyData& Message);
    virtual void handleBuddyStatusChange(const marok::protobuf::protocol::GameserverMessageBuddyStatusChange& Message);
    virtual void handleBuddyGroupData(const marok::protobuf::protocol::GameserverMessageBuddyGroupData& Message);

private:
    // Every slot dereferences this without a check, so the constructor needs a non-null storage.
    std::shared_ptr<TVipStorage> m_pVipStorage;
};

}  // namespace marok::creatures
