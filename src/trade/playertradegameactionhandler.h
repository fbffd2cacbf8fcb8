#pragma once

#include <QObject>

#include <memory>

namespace marok::creatures {
class TCreatureStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}
namespace marok::protobuf::protocol {
class GameclientMessageTradeObject;
}
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::trade {

// Carries out offering an object for trade. Carrying it out is not modelled yet: every action is
// ignored.
class TPlayerTradeGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TPlayerTradeGameActionHandler(std::shared_ptr<marok::creatures::TCreatureStorage> pCreatureStorage,
                                  std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
                                  QObject* pParent = nullptr);
    ~TPlayerTradeGameActionHandler() override;

    std::shared_ptr<marok::creatures::TCreatureStorage> getCreatureStorage() const { return m_pCreatureStorage; }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void sendTradeObject(const marok::protobuf::protocol::GameclientMessageTradeObject& Message);

private:
    std::shared_ptr<marok::creatures::TCreatureStorage> m_pCreatureStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
};

}  // namespace marok::trade
