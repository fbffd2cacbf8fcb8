#pragma once

#include <QObject>

#include <memory>

namespace marok::bossbestiary {
class TBossTrackerStorage;
class TBosstiaryStorage;
}  // namespace marok::bossbestiary
namespace marok::cyclopedia {
class TMonsterRaceStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageEditBossSlot;
class GameclientMessageOpenBossSlots;
class GameclientMessageOpenBosstiary;
class GameserverMessageBossSlots;
class GameserverMessageBossTracking;
class GameserverMessageBosstiary;
class GameserverMessageBosstiaryHighlight;
class GameserverMessageBosstiaryStaticData;
class GameserverMessageShowMessageDialog;
}  // namespace marok::protobuf::protocol

namespace marok::bossbestiary {

// Keeps the bosstiary and the boss tracker in step with the server.
class TBossBestiaryProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TBossBestiaryProtocolMessageHandler(std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
                                        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage,
                                        std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
                                        QObject* pParent = nullptr);
    ~TBossBestiaryProtocolMessageHandler() override;

    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const
    {
        return m_pMonsterRaceStorage;
    }
    std::shared_ptr<TBossTrackerStorage> getBossTrackerStorage() const { return m_pBossTrackerStorage; }
    std::shared_ptr<TBosstiaryStorage> getBosstiaryStorage() const { return m_pBosstiaryStorage; }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleBossTrackingMessage(const marok::protobuf::protocol::GameserverMessageBossTracking& Message);
    virtual void handleBosstiaryHighlightMessage(
        const marok::protobuf::protocol::GameserverMessageBosstiaryHighlight& Message);
    virtual void handleBosstiaryStaticDataMessage(
        const marok::protobuf::protocol::GameserverMessageBosstiaryStaticData& Message);
    virtual void handleBosstiaryMessage(const marok::protobuf::protocol::GameserverMessageBosstiary& Message);
    virtual void handleBossSlotsMessage(const marok::protobuf::protocol::GameserverMessageBossSlots& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendOpenBosstiary(const marok::protobuf::protocol::GameclientMessageOpenBosstiary& Message);
    void sendOpenBossSlots(const marok::protobuf::protocol::GameclientMessageOpenBossSlots& Message);
    void sendEditBossSlot(const marok::protobuf::protocol::GameclientMessageEditBossSlot& Message);

private:
    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_pBosstiaryStorage;
};

}  // namespace marok::bossbestiary
