#pragma once

#include <QObject>
#include <QtGlobal>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::quickloot {

class TQuickLootBlackWhitelistStorage;
class TQuickLootProtocolMessageHandler;

// Carries out the quick-loot actions: looting, the loot containers and the black or white list.
// A full list is reported on the status line.
class TQuickLootGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TQuickLootGameActionHandler(
        std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> pQuickLootProtocolMessageHandler,
        std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootBlackWhitelistStorage,
        std::shared_ptr<marok::config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TQuickLootGameActionHandler() override;

    std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> getQuickLootProtocolMessageHandler() const
    {
        return m_pQuickLootProtocolMessageHandler;
    }
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> getQuickLootBlackWhitelistStorage() const
    {
        return m_pQuickLootBlackWhitelistStorage;
    }
    std::shared_ptr<marok::config::TClientOptions> getClientOptions() const { return m_pClientOptions; }

public Q_SLOTS:
    // Every publication of the session's router; actions of other kinds are ignored.
    virtual void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void addToList(quint16 objectTypeId);

    std::shared_ptr<marok::quickloot::TQuickLootProtocolMessageHandler> m_pQuickLootProtocolMessageHandler;
    std::shared_ptr<marok::quickloot::TQuickLootBlackWhitelistStorage> m_pQuickLootBlackWhitelistStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
};

}  // namespace marok::quickloot
