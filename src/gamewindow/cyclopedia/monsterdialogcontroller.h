#pragma once

#include "appearances/appearancetypeid.h"
#include "cyclopedia/monsterrace.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QQmlEngine;
class QQuickItem;

namespace marok::config {
class TClientOptions;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TMessageDialogController;
class TQmlMonsterRace;

// The cyclopedia's bestiary: the classifications, the races of one classification or of a name
// search page by page, and one race's page with its charm and tracking. Every list comes from the
// server through the session's race storage; the tab rebuilds its QML objects when it reports.
class TMonsterDialogController : public TCyclopediaDialogTabBase<TMonsterBacklogContext>
{
    Q_OBJECT
    Q_PROPERTY(DialogState dialogState READ dialogState NOTIFY qmlDialogStateChanged)
    Q_PROPERTY(int monsterClassificationCurrentPage READ monsterClassificationCurrentPage NOTIFY
                   qmlMonsterClassificationPageChanged)
    Q_PROPERTY(int monsterClassificationTotalPages READ monsterClassificationTotalPages NOTIFY
                   qmlMonsterClassificationPageChanged)
    Q_PROPERTY(QList<QObject*> monsterClassificationSummary READ monsterClassificationSummary NOTIFY
                   qmlMonsterClassificationSummaryChanged)
    Q_PROPERTY(int monsterRacesCurrentPage READ monsterRacesCurrentPage NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(int monsterRacesTotalPages READ monsterRacesTotalPages NOTIFY qmlMonsterRacesPageChanged)
    Q_PROPERTY(QList<QObject*> monsterRaceSummary READ monsterRaceSummary NOTIFY qmlMonsterRaceSummaryChanged)
    Q_PROPERTY(QObject* singleMonster READ singleMonster NOTIFY qmlSingleMonsterChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)
    Q_PROPERTY(bool isMonsterTracked READ isMonsterTracked NOTIFY qmlIsMonsterTrackedChanged)
    Q_PROPERTY(bool canTrackMoreMonsters READ canTrackMoreMonsters NOTIFY qmlCanTrackMoreMonstersChanged)

public:
    enum DialogState {
        MonsterClassification = 0,
        MonsterRaces = 1,
        SingleMonster = 2,
    };
    Q_ENUM(DialogState)

    static constexpr int ENTRIES_PER_PAGE = 15;
    static constexpr int MAXIMUM_TRACKED_MONSTERS = 50;

    TMonsterDialogController(std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                             QQuickItem* pParentItem);
    ~TMonsterDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    DialogState dialogState() const { return m_dialogState; }
    int monsterClassificationCurrentPage() const { return m_classificationCurrentPage; }
    int monsterClassificationTotalPages() const { return m_classificationTotalPages; }
    QList<QObject*> monsterClassificationSummary() const { return m_classificationSummary; }
    int monsterRacesCurrentPage() const { return m_racesCurrentPage; }
    int monsterRacesTotalPages() const { return m_racesTotalPages; }
    QList<QObject*> monsterRaceSummary() const { return m_raceSummary; }
    QObject* singleMonster() const;
    bool clientSettingSmoothFiltering() const;
    bool isMonsterTracked() const;
    bool canTrackMoreMonsters() const;

    quint8 selectedBonusEffectId() const { return m_selectedBonusEffectId; }
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmationDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // An object of a race's loot was clicked: the frame shows it in the item information.
    void itemInfoDialogRequested(marok::appearances::TAppearanceTypeID AppearanceTypeID);
    void qmlDialogStateChanged();
    void qmlMonsterClassificationPageChanged();
    void qmlMonsterClassificationSummaryChanged();
    void qmlMonsterRacesPageChanged();
    void qmlMonsterRaceSummaryChanged();
    void qmlSingleMonsterChanged();
    void qmlIsMonsterTrackedChanged();
    void qmlCanTrackMoreMonstersChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

    void requestClassificationSelection(const QString& ClassificationID);
    void requestMonsterSearch(const QString& SearchString);
    // A page outside the list, or the page shown, is ignored: the list stays.
    void requestClassificationPageSwitch(int NewPage);
    void requestMonsterPageSwitch(int NewPage);
    // Opens the race's page.
    void onMonsterRaceClicked(uint MonsterRaceID);
    void requestSwitchBackToClassificationSummary();
    void requestSwitchBackToRaceSummary();
    void requestSwitchToItemInfo(int AppearanceTypeID);
    void requestContextMenuForItem(int AppearanceTypeID);
    void requestBonusEffectSwitch(int BonusEffectIndex);
    void requestAssignBonusEffect();
    void requestUnassignBonusEffect();
    // Toggles the sidebar's bestiary tracker, in no particular sidebar.
    void requestOpenBestiaryTrackerWidget();
    void requestToggleBestiaryTracking();

private Q_SLOTS:
    void onMonsterClassificationSummaryChanged();
    void onMonsterRacesChanged(const marok::cyclopedia::TMonsterClassificationID& ClassificationID);
    void onMonsterRaceDetailsChanged(const marok::cyclopedia::TMonsterRace& Race);
    void onConfirmDialogAccepted();

private:
    enum class PendingConfirmation {
        AssignBonusEffect,
        ClearBonusEffect,
    };

    void setDialogState(DialogState state);
    // Rebuilds the page's objects; an invalid page or no session leaves the list empty.
    void showClassificationPage(int page);
    void showRacePage(int page);
    // The page a rebuilt list shows: the requested one clamped to the pages, else the one holding
    // the entry at `matchIndex` (-1 for none), else 1.
    static int choosePage(int& requestedPage, int totalPages, int matchIndex);
    bool canAfford(quint64 price) const;
    void clearSingleMonster();
    TQmlMonsterRace* currentSingleMonster() const { return m_pSingleMonster.get(); }

    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<TMessageDialogController> m_pConfirmationDialog;
    PendingConfirmation m_pendingConfirmation = PendingConfirmation::AssignBonusEffect;

    QString m_classificationId;
    marok::cyclopedia::TMonsterRaceID m_selectedRaceId = 0;
    quint8 m_selectedBonusEffectId = 0;
    QString m_searchString;
    int m_requestedClassificationPage = 0;
    int m_requestedRacePage = 0;
    DialogState m_dialogState = MonsterClassification;
    int m_classificationCurrentPage = 0;
    int m_classificationTotalPages = 0;
    int m_racesCurrentPage = 0;
    int m_racesTotalPages = 0;
    QList<QObject*> m_classificationSummary;
    QList<QObject*> m_raceSummary;
    std::unique_ptr<TQmlMonsterRace> m_pSingleMonster;
};

}  // namespace marok::gamewindow
