#pragma once

#include "shared/connections/qtconnectionmanager.h"
#include "store/storerecords.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::game {
class IGameSession;
class TPlayerData;
}  // namespace marok::game
namespace marok::exaltation {
class TExaltationStorage;
}
namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
}  // namespace marok::prey
namespace marok::store {
class TQmlStoreBalance;
class TStoreStorage;
}  // namespace marok::store
namespace marok::tournament {
class TTournamentInformationStorage;
}

namespace marok::gamewindow {

// The player's balances for every view (root-context property "storeAndResourceBalanceHelper"):
// store coins, gold, tournament vouchers, prey wildcards, hunting-task tokens and the forge's
// currencies. Each is copied from the primary session's storage that owns it and announced only
// when it differs; after a session ends the last values stay until the next one brings its own.
class TStoreAndResourceBalanceHelperController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* storeBalance READ storeBalance NOTIFY storeBalanceChanged)
    Q_PROPERTY(quint64 totalGoldBalance READ totalGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 bankGoldBalance READ bankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 inventoryGoldBalance READ inventoryGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(quint64 guildBankGoldBalance READ guildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString totalGoldBalanceString READ totalGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString bankGoldBalanceString READ bankGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(QString inventoryGoldBalanceString READ inventoryGoldBalanceString NOTIFY goldBalanceChanged)
    Q_PROPERTY(bool hasGuildBankGoldBalance READ hasGuildBankGoldBalance NOTIFY goldBalanceChanged)
    Q_PROPERTY(int tournamentTicketVouchers READ tournamentTicketVouchers NOTIFY tournamentTicketVouchersChanged)
    Q_PROPERTY(int preyWildcards READ preyWildcards NOTIFY preyWildcardsChanged)
    Q_PROPERTY(int preyHuntingTaskTokens READ preyHuntingTaskTokens NOTIFY preyHuntingTaskTokensChanged)
    Q_PROPERTY(int exaltedDustBalance READ exaltedDustBalance NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedDustMaximum READ exaltedDustMaximum NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedSliversCount READ exaltedSliversCount NOTIFY exaltedCurrencyBalanceChanged)
    Q_PROPERTY(int exaltedCoreCount READ exaltedCoreCount NOTIFY exaltedCurrencyBalanceChanged)

public:
    static constexpr quint8 INITIAL_DUST_MAXIMUM = 100;

    explicit TStoreAndResourceBalanceHelperController(QObject* pParent = nullptr);
    ~TStoreAndResourceBalanceHelperController() override;

    // The primary session whose balances are shown; empty between sessions, which keeps the
    // values and announces nothing.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);
    std::shared_ptr<marok::game::IGameSession> getGameSession() const { return m_pGameSession; }

    QObject* storeBalance() const;
    marok::store::TQmlStoreBalance* currentStoreBalance() const { return m_pStoreBalance.get(); }
    quint64 totalGoldBalance() const { return m_bankGold + m_inventoryGold; }
    quint64 bankGoldBalance() const { return m_bankGold; }
    quint64 inventoryGoldBalance() const { return m_inventoryGold; }
    quint64 guildBankGoldBalance() const { return m_guildBankGold; }
    QString totalGoldBalanceString() const;
    QString bankGoldBalanceString() const;
    QString inventoryGoldBalanceString() const;
    bool hasGuildBankGoldBalance() const { return m_hasGuildBankGoldBalance; }
    int tournamentTicketVouchers() const { return m_tournamentTicketVouchers; }
    int preyWildcards() const { return m_preyWildcards; }
    int preyHuntingTaskTokens() const { return m_preyHuntingTaskTokens; }
    int exaltedDustBalance() const { return m_exaltedDust; }
    int exaltedDustMaximum() const { return m_exaltedDustMaximum; }
    int exaltedSliversCount() const { return m_exaltedSlivers; }
    int exaltedCoreCount() const { return m_exaltedCores; }

    // Bank and inventory gold together (the guild bank does not pay); a price of 0 or below is
    // always affordable.
    Q_INVOKABLE bool canAffordWithTotalGoldBalance(int Price) const;

Q_SIGNALS:
    void goldBalanceChanged();
    void storeBalanceChanged();
    void tournamentTicketVouchersChanged();
    void preyWildcardsChanged();
    void preyHuntingTaskTokensChanged();
    void exaltedCurrencyBalanceChanged();

private Q_SLOTS:
    void onStoreBalanceChanged();
    void onGoldBalanceChanged();
    void onTournamentTicketVouchersChanged();
    void onPreyWildcardsChanged();
    void onPreyHuntingTaskTokensChanged();
    void onExaltedCurrencyBalanceChanged();

private:
    // Stores `value` in `member` and says whether it differed.
    template <typename T>
    static bool assignChanged(T& member, T value);
    void takeSources();
    void connectSources();

    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_connections;
    // The session's sources, taken once per session: the gold slot runs on every player data
    // change, most of which leave the gold alone.
    std::shared_ptr<marok::game::TPlayerData> m_pPlayerData;
    std::shared_ptr<marok::store::TStoreStorage> m_pStoreStorage;
    std::shared_ptr<marok::tournament::TTournamentInformationStorage> m_pTournamentStorage;
    std::shared_ptr<marok::prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<marok::prey::TPreyHuntingTaskStorage> m_pHuntingTaskStorage;
    std::shared_ptr<marok::exaltation::TExaltationStorage> m_pExaltationStorage;
    std::unique_ptr<marok::store::TQmlStoreBalance> m_pStoreBalance;
    marok::store::TStoreBalance m_cachedStoreBalance;
    quint64 m_bankGold = 0;
    quint64 m_inventoryGold = 0;
    quint64 m_guildBankGold = 0;
    bool m_hasGuildBankGoldBalance = false;
    int m_tournamentTicketVouchers = 0;
    int m_preyWildcards = 0;
    int m_preyHuntingTaskTokens = 0;
    quint8 m_exaltedDust = 0;
    quint8 m_exaltedDustMaximum = INITIAL_DUST_MAXIMUM;
    quint16 m_exaltedSlivers = 0;
    quint16 m_exaltedCores = 0;
};

}  // namespace marok::gamewindow
