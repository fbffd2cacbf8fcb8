#pragma once

#include <QObject>

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageTrackQuestflags;
}

namespace marok::questlog {

class TQuestLogStorage;

// Carries out tracking quests. Carrying it out is not modelled yet: every action is ignored.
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

Q_SIGNALS:
    void sendTrackQuestflags(const marok::protobuf::protocol::GameclientMessageTrackQuestflags& Message);

private:
    std::shared_ptr<marok::questlog::TQuestLogStorage> m_pQuestLogStorage;
};

}  // namespace marok::questlog
