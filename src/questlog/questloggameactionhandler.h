#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
class TGameActionChangeTrackedQuestflags;
}  // namespace marok::gameactions

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageTrackQuestflags;
}

namespace marok::questlog {

class TQuestLogStorage;

// Asks the server to track or untrack quest flags. The storage changes with the server's answer.
class TQuestLogGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TQuestLogGameActionHandler(std::shared_ptr<marok::questlog::TQuestLogStorage> pQuestLogStorage,
                               QObject* pParent = nullptr);
    ~TQuestLogGameActionHandler() override;

    std::shared_ptr<marok::questlog::TQuestLogStorage> getQuestLogStorage() const { return m_pQuestLogStorage; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Sends the tracked ids with the action's ids added (mode 0) or removed (mode 1), ascending.
    void handleChangeTrackedQuestflagsGameAction(
        const std::shared_ptr<marok::gameactions::TGameActionChangeTrackedQuestflags>& pAction);

Q_SIGNALS:
    void sendTrackQuestflags(const marok::protobuf::protocol::GameclientMessageTrackQuestflags& Message);

private:
    std::shared_ptr<marok::questlog::TQuestLogStorage> m_pQuestLogStorage;
};

}  // namespace marok::questlog
