/*
 * Presents the remaining tournament playtime to QML as read-only properties under two signals, one
 * for visibility and one for the four playtime values. The playtime values are cached copies of
 * the player data, while visibility is computed on each read. The owner hands in the session and
 * the quick item separately, and both can be replaced during the controller's life.
 */
#pragma once

#include "gamewindow/overlays/controlleritembinding.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
}

namespace marok::gamewindow {

// The overlay with the remaining tournament playtime of the day, of the whole tournament, or
// both. It shows on tournament worlds while the user has it switched on.
class TDailyRemainingTournamentPlaytimeIndicatorController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool visible READ isVisible NOTIFY visibilityChanged)
    Q_PROPERTY(int remainingDailySeconds READ remainingDailySeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(int remainingEntireSeconds READ remainingEntireSeconds NOTIFY remainingTimeChanged)
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType READ
                   tournamentPlaytimeType NOTIFY remainingTimeChanged)
    Q_PROPERTY(
        bool playtimeReductionOnActiveBattleSign READ playtimeReductionOnActiveBattleSign NOTIFY remainingTimeChanged)

public:
    // The options may be null; the indicator then stays hidden.
    explicit TDailyRemainingTournamentPlaytimeIndicatorController(
        std::shared_ptr<config::TClientOptions> pClientOptions, QObject* pParent = nullptr);
    ~TDailyRemainingTournamentPlaytimeIndicatorController() override;

    // A null session drops the old session's connections and hides the indicator.
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void setQuickItem(QObject* pItem);
    QObject* quickItem() const { return m_binding.item(); }

    bool isVisible() const;
    // Within 0..2^31-1.
    int remainingDailySeconds() const;
    int remainingEntireSeconds() const;
    qmlcomponents::TMarokEnumsQmlType::ETournamentPlaytimeType tournamentPlaytimeType() const;
    bool playtimeReductionOnActiveBattleSign() const { return m_playtimeReduction; }

public Q_SLOTS:
    void onPlayerDataChanged();
    void onOptionsChanged();
    // The binding's callback from the constructor leads here, and the binding then releases its
    // item.
    void onWidgetQuickItemDestroyed();

Q_SIGNALS:
    // Emitted when an input of isVisible may have changed, not only when the result differs.
    void visibilityChanged();
    void remainingTimeChanged();

private:
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    ::shared::TQtConnectionManager m_connections;
    TControllerItemBinding m_binding;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    // Kept as 64-bit seconds; the getters clamp them to the int that QML receives.
    qint64 m_remainingDaily = 0;
    qint64 m_remainingEntire = 0;
    // A plain int, because the number may lie outside the enum; tournamentPlaytimeType checks it
    // before the cast.
    int m_playtimeType = 0;
    bool m_playtimeReduction = false;
};

}  // namespace marok::gamewindow
