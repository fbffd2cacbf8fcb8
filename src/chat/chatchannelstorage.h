#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::chat {
class TClientChatEntryFactory;
}
namespace marok::creatures {
class TCreature;
}

namespace marok::chat {

// The open chat channels with their lines; each keeps at most the backlog length. It
// recognises the player's own lines by the player's creature.
class TChatChannelStorage : public QObject
{
    Q_OBJECT

public:
    TChatChannelStorage(quint32 MaxChatBacklogLength, std::shared_ptr<TClientChatEntryFactory> pClientChatEntryFactory,
                        QObject* pParent = nullptr);
    ~TChatChannelStorage() override;

    quint32 getMaxChatBacklogLength() const { return m_maxChatBacklogLength; }
    std::shared_ptr<TClientChatEntryFactory> getClientChatEntryFactory() const { return m_pClientChatEntryFactory; }
    std::weak_ptr<marok::creatures::TCreature> getPlayerCreature() const { return m_pPlayerCreature; }

public Q_SLOTS:
    virtual void onPlayerCreatureAddedToCreatureStorage(std::weak_ptr<marok::creatures::TCreature> pPlayer);

private:
    quint32 m_maxChatBacklogLength;
    std::shared_ptr<TClientChatEntryFactory> m_pClientChatEntryFactory;
    std::weak_ptr<marok::creatures::TCreature> m_pPlayerCreature;
};

}  // namespace marok::chat
