#pragma once

#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace marok::game {
class IGameSession;
class IPremiumStatusProvider;
class TQmlBlessingDialogData;
struct TBlessingDialogData;
}  // namespace marok::game

namespace marok::gamewindow {

// The blessings dialog's controller. So far it keeps the dialog's data, built from the server's
// answer and the account's premium flag, and asks the session for it; the dialog item is still
// to come.
class TBlessingsDialogController : public QObject
{
    Q_OBJECT

public:
    explicit TBlessingsDialogController(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider,
                                        QObject* pParent = nullptr);
    ~TBlessingsDialogController() override;

    // The data of the last answer; none before the first.
    marok::game::TQmlBlessingDialogData* getBlessingDialogData() const { return m_pBlessingDialogData.get(); }

public Q_SLOTS:
    // Follows this session's blessings answers instead of the previous one's; none follows none.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // Replaces the previous data; without a premium status provider the account counts as free.
    void showDialog(const marok::game::TBlessingDialogData& BlessingDialogData);
    // The inventory's blessings button and the character info dialog ask through this.
    void requestBlessingsDialog();

private:
    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumStatusProvider;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::unique_ptr<marok::game::TQmlBlessingDialogData> m_pBlessingDialogData;
    ::shared::TQtConnectionManager m_sessionConnections;
};

}  // namespace marok::gamewindow
