/*
 * Declares the tournament characters page and the objects its QML view reads. The page controller
 * owns up to two cards, and each card owns an outfit, a reward summary and a list model of reward
 * slots. Card properties are constant, so new data reaches QML as a new card announced by
 * tournamentCharacterChanged. Claims and requests for character details come in through the
 * invokable methods, and game actions leave through publishGameAction.
 */
#pragma once

#include "gamewindow/framework/dialogtabpage.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/simplevectorabstractlistmodel.h"
#include "tournament/tournamentinformationtypes.h"

#include <QList>

#include <memory>
#include <vector>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// A forward declaration is enough for the members below, but code that uses these types through a
// card or page needs their own headers.
class TCharacterInfoDialogController;
class TOutfitQmlModel;

// One reward slot of a tournament character: an unclaimed item (its reward id and type), a
// claimed one (type and amount) or, all zero, an empty slot.
struct TItemRewardInfo
{
    // The id a claim is made with. It is 0 in claimed rows, so it must not be used to identify
    // those.
    quint8 ItemId = 0;
    quint16 AppearanceTypeId = 0;
    // Filled only for claimed items; 0 in an unclaimed row means that no amount is given, not that
    // there is nothing to claim.
    quint8 Amount = 0;
};

// The reward slots of a card: unclaimed items first, then claimed ones, then empty slots up to
// the view's minimum.
class TItemRewardsModel : public ::shared::TSimpleVectorAbstractListModel<TItemRewardInfo>
{
    Q_OBJECT
    Q_PROPERTY(int minimumItemCount READ minimumItemCount WRITE setMinimumItemCount NOTIFY minimumItemCountChanged)

public:
    // Numbered from just above Qt::UserRole, clear of Qt's built-in roles. A new role also needs
    // an entry in roleNames and a case in entryData.
    enum ERole {
        ItemIdRole = Qt::UserRole + 1,
        AppearanceTypeIdRole,
        AmountRole,
    };

    explicit TItemRewardsModel(QObject* pParent = nullptr);
    QHash<int, QByteArray> roleNames() const override;

    // Replaces both lists and rebuilds the rows, keeping the current minimum. The lists are taken
    // by value so that they can be moved into the members.
    void setItems(std::vector<marok::tournament::TTournamentCharacterInfoData::TUnclaimedItem> unclaimed,
                  std::vector<marok::tournament::TTournamentCharacterInfoData::TClaimedItem> claimed);
    int minimumItemCount() const { return m_minimumItemCount; }
    // Only adds empty slots, never cuts real items. Zero or a negative count means no padding.
    void setMinimumItemCount(int count);

Q_SIGNALS:
    void minimumItemCountChanged();

protected:
    QVariant entryData(const TItemRewardInfo& row, int role) const override;

private:
    void rebuild();

    // The source lists are kept beside the rows so that a change of the minimum alone can rebuild
    // them.
    std::vector<marok::tournament::TTournamentCharacterInfoData::TUnclaimedItem> m_unclaimed;
    std::vector<marok::tournament::TTournamentCharacterInfoData::TClaimedItem> m_claimed;
    int m_minimumItemCount = 0;
};

// What a tournament character won in all its tournaments.
class TTournamentRewardSummaryQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint tournamentcoins MEMBER m_tournamentCoins CONSTANT)
    Q_PROPERTY(uint marokcoins MEMBER m_marokCoins CONSTANT)
    Q_PROPERTY(uint vouchers MEMBER m_vouchers CONSTANT)

public:
    // The three amounts are fixed here; their properties are constant and have no change signal.
    TTournamentRewardSummaryQml(uint tournamentCoins, uint marokCoins, uint vouchers, QObject* pParent = nullptr);

private:
    uint m_tournamentCoins;
    uint m_marokCoins;
    uint m_vouchers;
};

// One tournament character's card: outfit, name, records and reward slots.
class TTournamentCharacterInfoQml : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint characterID READ characterID CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(bool restrictedCharacter READ restrictedCharacter CONSTANT)
    Q_PROPERTY(uint completedTournaments READ completedTournaments CONSTANT)
    Q_PROPERTY(QObject* outfit READ outfit CONSTANT)
    Q_PROPERTY(QObject* totalRewards READ totalRewards CONSTANT)
    Q_PROPERTY(QString highestRank READ highestRank CONSTANT)
    Q_PROPERTY(QString totalPlaytime READ totalPlaytime CONSTANT)
    Q_PROPERTY(uint totalDeaths READ totalDeaths CONSTANT)
    Q_PROPERTY(QObject* itemRewardsModel READ itemRewardsModel CONSTANT)
    Q_PROPERTY(bool hasItemRewards READ hasItemRewards CONSTANT)

public:
    // The caller says through restricted which of the two kinds of character this is; it is not
    // derived from the data.
    TTournamentCharacterInfoQml(const marok::tournament::TTournamentCharacterInfoData& data, bool restricted,
                                QObject* pParent = nullptr);
    ~TTournamentCharacterInfoQml() override;

    uint characterID() const { return m_data.CharacterId; }
    QString name() const { return m_data.Name; }
    bool restrictedCharacter() const { return m_restricted; }
    uint completedTournaments() const { return m_data.CompletedTournaments; }
    QObject* outfit() const;
    QObject* totalRewards() const;
    QString highestRank() const;
    QString totalPlaytime() const;
    uint totalDeaths() const { return m_data.TotalDeaths; }
    QObject* itemRewardsModel() const;
    // Gives C++ callers the typed model, while QML gets the same object through itemRewardsModel.
    TItemRewardsModel& items() const { return *m_pItems; }
    // Looks at the data lists and not at the model's row count, which may consist of empty slots
    // only: with no items and a minimum of 4 the model has 4 rows, yet this is false.
    bool hasItemRewards() const { return !m_data.UnclaimedItems.empty() || !m_data.ClaimedItems.empty(); }
    // Whether the card lists this reward id as unclaimed.
    bool hasUnclaimedItem(quint8 itemId) const;

private:
    // A copy of its own, so the card stays valid when the storage replaces its data.
    marok::tournament::TTournamentCharacterInfoData m_data;
    bool m_restricted;
    // This pointer and the next two are plain because the objects are children of the card, which
    // deletes them.
    TOutfitQmlModel* m_pOutfit;
    TTournamentRewardSummaryQml* m_pRewardSummary;
    TItemRewardsModel* m_pItems;
};

// The tournament dialog's characters page: a card per tournament server type with the account's
// character, claiming its unclaimed rewards after a question, and the character's full
// information embedded in place of the cards.
class TTournamentCharacterPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* regularCharacter READ regularCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* restrictedCharacter READ restrictedCharacter NOTIFY tournamentCharacterChanged)
    Q_PROPERTY(QObject* characterInfoController READ characterInfoController CONSTANT)
    Q_PROPERTY(bool showOverview READ showOverview NOTIFY pageDisplayModeChanged)
    Q_PROPERTY(bool isTournamentWorld READ isTournamentWorld NOTIFY isTournamentWorldChanged)
    Q_PROPERTY(int currentTournamentPhase READ currentTournamentPhase NOTIFY phaseChanged)
    Q_PROPERTY(int ticketPurchaseState READ ticketPurchaseState NOTIFY ticketPurchaseStateChanged)

public:
    TTournamentCharacterPageController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                       std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    // Has to be defined in the source file: the unique_ptr to the character information controller
    // can delete it only where that type is complete.
    ~TTournamentCharacterPageController() override;

    // May be called again at any time, also with null, and first drops everything that belongs to
    // the previous session.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    QObject* regularCharacter() const { return m_pRegularCard.get(); }
    QObject* restrictedCharacter() const { return m_pRestrictedCard.get(); }
    // The typed card, null while the storage has reported no such character. Do not keep the
    // pointer: the next character change deletes the card.
    TTournamentCharacterInfoQml* regularCard() const { return m_pRegularCard.get(); }
    TTournamentCharacterInfoQml* restrictedCard() const { return m_pRestrictedCard.get(); }
    QObject* characterInfoController() const;
    // Dereferenced without a check, since the constructor makes the controller and nothing
    // replaces it.
    TCharacterInfoDialogController& characterInfo() const { return *m_pCharacterInfo; }
    bool showOverview() const { return m_showOverview; }
    bool isTournamentWorld() const;
    // The enum is passed as int because the QML property is an int, so the view depends on the
    // enum's numeric values.
    int currentTournamentPhase() const { return static_cast<int>(m_currentPhase); }
    int ticketPurchaseState() const { return static_cast<int>(m_ticketPurchaseState); }
    TMessageDialogController& claimConfirmation() { return m_claimConfirmation; }

    Q_INVOKABLE void createTournamentCharacter();
    Q_INVOKABLE void showCharacterInfoForTournamentCharacter(int CharacterID);
    // Only reward ids that a card lists as unclaimed are asked about; anything else refuses the
    // claim with a log line.
    Q_INVOKABLE void claimItems(QList<int> ItemIDs);

public Q_SLOTS:
    void showDialogTab() override;
    // Back to the cards.
    void hideDialogTab() override;

Q_SIGNALS:
    // Carries the page's own actions as well as those relayed from the embedded character
    // information.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void tournamentCharacterChanged();
    void pageDisplayModeChanged();
    void phaseChanged();
    void ticketPurchaseStateChanged();
    void isTournamentWorldChanged();

private Q_SLOTS:
    // Reacts to a change of either character; which of them changed is not told, so both cards are
    // replaced.
    void onTournamentCharacterChanged();
    void onTournamentCharacterLoadingError();
    void onPhaseDataChanged();
    void onPurchaseDataChanged();
    // Takes its ids by value and expects them to be checked already, as claimItems does.
    void onConfirmClaimReward(std::vector<quint8> ItemIDs);

private:
    // Shared by claimItems and sendClaims, so both apply the same test of what may be claimed.
    bool isUnclaimedOnACard(quint8 itemId) const;
    void sendClaims(const std::vector<quint8>& itemIds);
    void backToOverview();

    ::shared::TQtConnectionManager m_sessionConnections;
    // Null while there is no session, so each use tests it first.
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::unique_ptr<TCharacterInfoDialogController> m_pCharacterInfo;
    // Both cards have no QObject parent; these pointers alone own them.
    std::unique_ptr<TTournamentCharacterInfoQml> m_pRegularCard;
    std::unique_ptr<TTournamentCharacterInfoQml> m_pRestrictedCard;
    // True while the cards show, false while the embedded character information takes their place.
    bool m_showOverview = true;
    // The last phase reported by the storage, kept so that a repeated report sends no signal.
    marok::tournament::ETournamentPhase m_currentPhase = marok::tournament::ETournamentPhase::Finished;
    marok::tournament::ETournamentTicketPurchaseState m_ticketPurchaseState =
        marok::tournament::ETournamentTicketPurchaseState::NoTicket;
    // One dialog serves every claim question, so the accept connection has to be renewed for each
    // question.
    TMessageDialogController m_claimConfirmation;
    ::shared::TQtConnectionManager m_claimConnections;
};

}  // namespace marok::gamewindow
