#pragma once

#include <QObject>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
}  // namespace marok::prey
namespace marok::protobuf::protocol {
class GameclientMessagePreyAction;
class GameclientMessagePreyHuntingTaskAction;
class GameserverMessagePreyData;
class GameserverMessagePreyHuntingTaskBaseData;
class GameserverMessagePreyHuntingTaskData;
class GameserverMessagePreyPrices;
class GameserverMessagePreyTimeLeft;
class GameserverMessageResourceBalance;
class GameserverMessageShowMessageDialog;
}  // namespace marok::protobuf::protocol

namespace marok::prey {

// Keeps the prey and hunting-task slots in step with the server.
class TPreyProtocolMessageHandler : public QObject
{
    Q_OBJECT

public:
    TPreyProtocolMessageHandler(
        std::shared_ptr<TPreyStorage> pPreyStorage, std::shared_ptr<TPreyHuntingTaskStorage> pPreyHuntingTaskStorage,
        std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
        QObject* pParent = nullptr);
    ~TPreyProtocolMessageHandler() override;

    std::shared_ptr<TPreyStorage> getPreyStorage() const { return m_pPreyStorage; }
    std::shared_ptr<TPreyHuntingTaskStorage> getPreyHuntingTaskStorage() const { return m_pPreyHuntingTaskStorage; }
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> getAppearanceInstanceFactory() const
    {
        return m_pAppearanceInstanceFactory;
    }

public Q_SLOTS:
    // Server messages, as the session's queue passes them.
    virtual void handlePreyTimeLeftMessage(const marok::protobuf::protocol::GameserverMessagePreyTimeLeft& Message);
    virtual void handlePreyDataMessage(const marok::protobuf::protocol::GameserverMessagePreyData& Message);
    virtual void handlePreyPricesMessage(const marok::protobuf::protocol::GameserverMessagePreyPrices& Message);
    virtual void handleResourceBalanceMessage(
        const marok::protobuf::protocol::GameserverMessageResourceBalance& Message);
    virtual void handleShowMessageDialogMessage(
        const marok::protobuf::protocol::GameserverMessageShowMessageDialog& Message);
    virtual void handlePreyHuntingTaskBaseDataMessage(
        const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskBaseData& Message);
    virtual void handlePreyHuntingTaskDataMessage(
        const marok::protobuf::protocol::GameserverMessagePreyHuntingTaskData& Message);

Q_SIGNALS:
    void sendPreyAction(const marok::protobuf::protocol::GameclientMessagePreyAction& Message);
    void sendPreyHuntingTaskAction(const marok::protobuf::protocol::GameclientMessagePreyHuntingTaskAction& Message);

private:
    std::shared_ptr<TPreyStorage> m_pPreyStorage;
    std::shared_ptr<TPreyHuntingTaskStorage> m_pPreyHuntingTaskStorage;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pAppearanceInstanceFactory;
};

}  // namespace marok::prey
