/*
 * Presents one ticket configuration to a QML dialog as read-only properties and takes the player's
 * answer back through slots. The properties are CONSTANT and have no change signal, so their
 * values must be complete before the dialog item is made, and a later change shows only in a newly
 * made item. Requests come in through handleGameAction() or the store's signal, and
 * publishGameAction carries actions the other way.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "protocol/storeopenparameters.h"
#include "shared/connections/qtconnectionmanager.h"
#include "tournament/tournamentinformationtypes.h"

#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// The dialog in which the player sets up the tournament character a ticket is for: its region,
// vocation and starting location. It reconfigures a ticket, buys a regular one, redeems a voucher
// or completes the store purchase of a restricted-store ticket.
class TTournamentTicketConfigurationDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(int serverTournamentType READ serverTournamentType CONSTANT)
    Q_PROPERTY(int configurationType READ configurationType CONSTANT)
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QStringList regions READ regions CONSTANT)
    Q_PROPERTY(uint initialRegionId READ initialRegionId CONSTANT)
    Q_PROPERTY(QStringList vocations READ vocations CONSTANT)
    Q_PROPERTY(uint initialVocationId READ initialVocationId CONSTANT)
    Q_PROPERTY(QStringList startingLocations READ startingLocations CONSTANT)
    Q_PROPERTY(uint initialStartingLocationId READ initialStartingLocationId CONSTANT)
    Q_PROPERTY(bool isLateRegistrationTicket READ isLateRegistrationTicket CONSTANT)

public:
    // What accepting the dialog will do. QML receives it as an int through configurationType, so
    // the numbers are shared with the view.
    enum ETournamentTicketConfigurationState : int {
        Reconfigure = 0,
        BuyRestrictedStore = 1,
        BuyRegular = 2,
        RedeemVoucher = 3,
    };
    Q_ENUM(ETournamentTicketConfigurationState)

    enum ETournamentServerType : int {
        // Only types 1 and 2 lead to a dialog. Unknown is the value at rest, before the first
        // request and after each reset.
        ServerTypeNone = 0,
        ServerTypeRegular = 1,
        ServerTypeRestrictedStore = 2,
        ServerTypeUnknown = 3,
    };
    Q_ENUM(ETournamentServerType)

    static const QUrl DIALOG_URL;

    TTournamentTicketConfigurationDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                   QObject* pParent = nullptr);
    ~TTournamentTicketConfigurationDialogController() override;

    // May be called again with another session or with null; either way an open dialog is closed
    // and the old store connection is dropped.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    int serverTournamentType() const { return m_serverTournamentType; }
    int configurationType() const { return m_configurationType; }
    QString characterName() const { return m_characterName; }
    QStringList regions() const { return m_regions; }
    uint initialRegionId() const { return m_initialRegionId; }
    QStringList vocations() const { return m_vocations; }
    uint initialVocationId() const { return m_initialVocationId; }
    QStringList startingLocations() const { return m_startingLocations; }
    uint initialStartingLocationId() const { return m_initialStartingLocationId; }
    bool isLateRegistrationTicket() const { return m_isLateRegistrationTicket; }

    // Makes the item only when there is none, so a second call keeps the existing one.
    void createDialogItem() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void closeButtonClicked();
    // A vocation index outside the list is refused with a log line; the dialog stays open.
    void acceptConfigClicked(QString RegionName, int VocationNameIndex, QString StartingLocationName);
    void onRequestRestrictedTournamentTicketConfigurationDialog(
        marok::store::TOfferID OfferID, QString CharacterName,
        marok::tournament::TTournamentInfoTicketConfigurationData TicketConfig, bool IsLateRegistration);

private:
    void reset();
    void fillVocationsAndLocations(const marok::tournament::TTournamentInfoTicketConfigurationData& config);
    // Both request paths end here, with the members already filled.
    void openDialog();

    ::shared::TQtConnectionManager m_sessionConnections;
    // Shared ownership: the session stays alive at least until the next connectToGameSession() or
    // the end of this controller.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    int m_serverTournamentType = ServerTypeUnknown;
    int m_configurationType = Reconfigure;
    QString m_characterName;
    QStringList m_regions;
    // A position in m_regions and not a server id, like the two other initial values for their
    // lists. It is 0 when nothing is to be preselected or the current name is not listed.
    uint m_initialRegionId = 0;
    QStringList m_vocations;
    uint m_initialVocationId = 0;
    QStringList m_startingLocations;
    uint m_initialStartingLocationId = 0;
    bool m_isLateRegistrationTicket = false;
    // Set for a store purchase only and 0 in the other configurations.
    marok::store::TOfferID m_offerId = 0;
    // Pairs of display name and vocation id, sorted by name and parallel to m_vocations. The index
    // sent by the view is resolved here, so the two must change together.
    std::vector<std::pair<QString, quint8>> m_vocationTable;
};

}  // namespace marok::gamewindow
