/*
 * Declares the object between the protocol message queue and the boss storages. Server messages
 * enter through the handle slots and end in a storage or in a signal; client requests leave
 * through the send signals, which the session part connects to the queue. The slots are virtual,
 * so a subclass installed in the session part receives the messages in its overrides. The message
 * classes are only forward declared, so code that creates or reads a message must include its
 * protobuf header.
 */
#pragma once

#include <QObject>

#include <memory>

namespace marok::bossbestiary {
class TBossTrackerStorage;
class TBosstiaryStorage;
}  // namespace marok::bossbestiary
namespace marok::cyclopedia {
class TMonsterRaceStorage;
class TStaticMonsterTables;
}  // namespace marok::cyclopedia
namespace marok::gameactions {
class IGameAction;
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
    // Boss names and looks come from the boss table of the static tables; none without them.
    TBossBestiaryProtocolMessageHandler(
        std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> pMonsterRaceStorage,
        std::shared_ptr<TBossTrackerStorage> pBossTrackerStorage, std::shared_ptr<TBosstiaryStorage> pBosstiaryStorage,
        std::shared_ptr<const marok::cyclopedia::TStaticMonsterTables> pStaticMonsterTables = {},
        QObject* pParent = nullptr);
    ~TBossBestiaryProtocolMessageHandler() override;

    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> getMonsterRaceStorage() const
    {
        return m_pMonsterRaceStorage;
    }
    std::shared_ptr<TBossTrackerStorage> getBossTrackerStorage() const { return m_pBossTrackerStorage; }
    std::shared_ptr<TBosstiaryStorage> getBosstiaryStorage() const { return m_pBosstiaryStorage; }

    // Asked when the bosstiary tab and the boss slots tab are shown.
    void sendOpenBosstiaryRequest();
    void sendOpenBossSlotsRequest();

    // The server's podium notice; other message dialogs are other handlers' business.
    static constexpr int PODIUM_RECEIVED_DIALOG = 60;
    // Passed to the published action together with the text of the podium notice.
    static constexpr int SHOW_MESSAGE_DIALOG_ACTION = 301;

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handleBossTrackingMessage(const marok::protobuf::protocol::GameserverMessageBossTracking& Message);
    // Leaves both storages untouched and only passes the race id on.
    virtual void handleBosstiaryHighlightMessage(
        const marok::protobuf::protocol::GameserverMessageBosstiaryHighlight& Message);
    virtual void handleBosstiaryStaticDataMessage(
        const marok::protobuf::protocol::GameserverMessageBosstiaryStaticData& Message);
    virtual void handleBosstiaryMessage(const marok::protobuf::protocol::GameserverMessageBosstiary& Message);
    virtual void handleBossSlotsMessage(const marok::protobuf::protocol::GameserverMessageBossSlots& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);

Q_SIGNALS:
    // The action is shared, so a receiver may keep it after the emit returns.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendOpenBosstiary(const marok::protobuf::protocol::GameclientMessageOpenBosstiary& Message);
    void sendOpenBossSlots(const marok::protobuf::protocol::GameclientMessageOpenBossSlots& Message);
    // Unlike the two open requests, this signal has no method in front of it here; Qt signals are
    // public, so a holder of the handler can emit it with a filled message.
    void sendEditBossSlot(const marok::protobuf::protocol::GameclientMessageEditBossSlot& Message);
    void requestBosstiaryButtonHighlight(quint16 RaceId);

private:
    // Gives the table's name with its words capitalized.
    QString bossName(quint16 raceId) const;

    std::shared_ptr<marok::cyclopedia::TMonsterRaceStorage> m_pMonsterRaceStorage;
    // Both storages are shared with whoever created them; the handler changes their contents but
    // never switches to another storage.
    std::shared_ptr<TBossTrackerStorage> m_pBossTrackerStorage;
    std::shared_ptr<TBosstiaryStorage> m_pBosstiaryStorage;
    // Not null after construction, and const, so the handler can only read the tables.
    std::shared_ptr<const marok::cyclopedia::TStaticMonsterTables> m_pStaticMonsterTables;
};

}  // namespace marok::bossbestiary
