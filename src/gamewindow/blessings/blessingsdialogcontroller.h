#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QUrl>

#include <memory>
#include <optional>

namespace marok::game {
class IGameSession;
class IPremiumStatusProvider;
class TQmlBlessingDialogData;
struct TBlessingDialogData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The character's blessings as the server sends them: charges, history and what a death costs.
// From here the player goes to the store, at premium time or at one blessing's offer. The
// dialog's data live only while it is open; a new answer of the server replaces them.
class TBlessingsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* blessingsData READ blessingsData CONSTANT)

public:
    static const QUrl DIALOG_URL;
    // The store's category deep link of premium time.
    static constexpr int PREMIUM_TIME_CATEGORY_DEEPLINK = 0;

    TBlessingsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TBlessingsDialogController() override;

    // Where the account's premium status is read; without one the account counts as free.
    void setPremiumStatusProvider(std::shared_ptr<marok::game::IPremiumStatusProvider> pPremiumStatusProvider);

    void createDialogItem() override;

    // The data of the open dialog; none while it is closed.
    marok::game::TQmlBlessingDialogData* getBlessingDialogData() const { return m_pBlessingDialogData.get(); }
    QObject* blessingsData() const;

    // The store's offer deep link of a blessing; none for the adventurer's blessing and unknown
    // ids.
    static std::optional<int> storeOfferDeeplinkOfBlessing(int blessingId);

    Q_INVOKABLE void requestOpenStoreWithPremiumCategory();
    // Any blessing without an offer opens nothing and leaves the dialog open.
    Q_INVOKABLE void requestOpenStoreWithBlessingOffer(int BlessingId);
    Q_INVOKABLE void requestClose();

public Q_SLOTS:
    // Follows this session's blessings answers instead of the previous one's; none follows none.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    // Shows the answer, replacing what an open dialog showed.
    void showDialog(const marok::game::TBlessingDialogData& BlessingDialogData);
    void closeDialog() override;
    // Brings the premium texts of an open dialog up to date; a closed one has nothing to update.
    void onPremiumStatusChanged();
    // The inventory's blessings button and the character info dialog ask through this.
    void requestBlessingsDialog();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    using TDialogControllerBase::showDialog;
    bool isPremium() const;

    std::shared_ptr<marok::game::IPremiumStatusProvider> m_pPremiumStatusProvider;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::unique_ptr<marok::game::TQmlBlessingDialogData> m_pBlessingDialogData;
    ::shared::TQtConnectionManager m_sessionConnections;
};

}  // namespace marok::gamewindow
