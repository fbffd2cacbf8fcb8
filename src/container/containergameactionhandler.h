#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::input {
class IGameAction;
}
namespace marok::protobuf::protocol {
class GameclientMessageCloseDepotSearch;
class GameclientMessageDepotSearchRetrieve;
class GameclientMessageDepotSearchType;
class GameclientMessageEquipObject;
class GameclientMessageMoveObject;
class GameclientMessageOpenDepotSearch;
class GameclientMessageOpenParentContainer;
class GameclientMessageStashAction;
}  // namespace marok::protobuf::protocol
namespace marok::protocol {
class TGameActionContextHelper;
}

namespace marok::container {

class TContainerStorage;
class TObjectAppearanceInstanceInfoStorage;

// Carries out moving, equipping, stowing and depot-search actions as client messages. Carrying
// them out is not modelled yet: every action is ignored.
class TContainerGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TContainerGameActionHandler(
        std::shared_ptr<marok::config::TClientOptions> pClientOptions,
        std::shared_ptr<marok::container::TContainerStorage> pContainerStorage,
        std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> pObjectAppearanceInstanceInfoStorage,
        std::shared_ptr<marok::protocol::TGameActionContextHelper> pGameActionContextHelper,
        std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager, QObject* pParent = nullptr);
    ~TContainerGameActionHandler() override;

    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }
    std::shared_ptr<marok::container::TContainerStorage> getContainerStorage() const { return m_pContainerStorage; }
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> getObjectAppearanceInstanceInfoStorage()
        const
    {
        return m_pObjectAppearanceInstanceInfoStorage;
    }
    std::shared_ptr<marok::protocol::TGameActionContextHelper> getGameActionContextHelper() const
    {
        return m_pGameActionContextHelper;
    }
    std::shared_ptr<marok::appearances::TAppearancesManager> getAppearancesManager() const
    {
        return m_pAppearancesManager;
    }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);
    void sendMoveObject(const marok::protobuf::protocol::GameclientMessageMoveObject& Message);
    void sendEquipObject(const marok::protobuf::protocol::GameclientMessageEquipObject& Message);
    void sendStashAction(const marok::protobuf::protocol::GameclientMessageStashAction& Message);
    void sendOpenDepotSearch(const marok::protobuf::protocol::GameclientMessageOpenDepotSearch& Message);
    void sendCloseDepotSearch(const marok::protobuf::protocol::GameclientMessageCloseDepotSearch& Message);
    void sendDepotSearchType(const marok::protobuf::protocol::GameclientMessageDepotSearchType& Message);
    void sendOpenParentContainer(const marok::protobuf::protocol::GameclientMessageOpenParentContainer& Message);
    void sendDepotSearchRetrieve(const marok::protobuf::protocol::GameclientMessageDepotSearchRetrieve& Message);

private:
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::container::TContainerStorage> m_pContainerStorage;
    std::shared_ptr<marok::container::TObjectAppearanceInstanceInfoStorage> m_pObjectAppearanceInstanceInfoStorage;
    std::shared_ptr<marok::protocol::TGameActionContextHelper> m_pGameActionContextHelper;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
};

}  // namespace marok::container
