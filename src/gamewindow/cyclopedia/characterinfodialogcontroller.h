/*
 * Declares what the view sees of the character pages and the state behind them. The view reads
 * each page as a property, and one shared signal, dataModelChanged, announces the page objects,
 * the row lists and the paging numbers together. Clicks come back through the invokable methods,
 * while results and errors arrive at the private slots. m_characterId says whose data is meant and
 * m_currentDataType which kind; the id has to be set before the tab is shown. Page objects are
 * held weakly and can vanish, whereas the row lists hold plain pointers.
 */
#pragma once

#include "cyclopedia/characterinfopages.h"
#include "cyclopedia/characterinfostorage.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"
#include "uihelpers/skillentryupdater.h"

#include <QList>
#include <QPointer>

#include <memory>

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

// Forward declarations are enough here because the header only holds or returns these by pointer
// or reference. Code that calls into what achievements() or errorDialog() returns must include the
// full class itself.
class TAccountInfoQmlData;
class TAchievementInfoController;
class TCharacterBaseQmlInfo;
class TCharacterTitlesInfoQmlData;
class TCombatStatsQmlData;
class TItemSummaryModelSortFilterProxy;
class TMessageDialogController;
class TOutfitMountSummonSkinsListDataModelSortFilterProxy;
class TStorePurchasesQmlData;

// A character's information pages in the cyclopedia: it asks the server for one category at a
// time, turns the session's character information into page objects for the view and passes on
// what the page offers (the store, the blessings, the outfit dialog, titles, the skill wheel).
// The social dialog's account search embeds a second one to show a found character.
class TCharacterInfoDialogController : public TCyclopediaDialogTabBase<TCharacterInfoCyclopediaContext>
{
    Q_OBJECT
    Q_PROPERTY(EDialogCategory dialogCategory READ dialogCategory NOTIFY dialogCategoryChanged)
    Q_PROPERTY(bool dataIsLoading READ dataIsLoading NOTIFY dataIsLoadingChanged)
    Q_PROPERTY(QObject* characterBaseInfo READ characterBaseInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsFirstBlock READ firstBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterStatsSecondBlock READ secondBlock NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterConcoctionsBlock READ concoctions NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* accountInfos READ accountInfos NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* combatStats READ combatStats NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterDeaths READ deaths NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> characterKills READ kills NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* itemSummary READ itemSummary NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* outfitMountModel READ outfitMountModel NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* storePurchases READ storePurchases NOTIFY dataModelChanged)
    Q_PROPERTY(QList<QObject*> inspectPlayerList READ inspectPlayerList NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* titlesInfo READ titlesInfo NOTIFY dataModelChanged)
    Q_PROPERTY(QObject* achievementsController READ achievementsController CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY dataModelChanged)
    Q_PROPERTY(int numberOfPages READ numberOfPages NOTIFY dataModelChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    // Exposed to QML through Q_ENUM. The controller stores no value of this type: its own state is
    // the storage's data type in m_currentDataType, so a new page needs an entry in both
    // enumerations.
    enum EDialogCategory {
        StatsMainMenu = 0,
        BattleMainMenu = 1,
        GeneralStats = 2,
        CombatStats = 3,
        Deaths = 4,
        Kills = 5,
        Achievements = 6,
        Items = 7,
        OutfitsMountsSummonSkins = 8,
        StorePurchases = 9,
        InspectCharacter = 10,
        Titles = 11,
    };
    Q_ENUM(EDialogCategory)

    // Deaths and kills come in pages of this many.
    static constexpr quint32 ENTRIES_PER_PAGE = 23;

    TCharacterInfoDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                   std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    // Has to be defined where TMessageDialogController is a complete type, because destroying
    // m_pErrorDialog deletes it, and here it is only forward declared.
    ~TCharacterInfoDialogController() override;

    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Returns a reference to the member: null until a storage has been set, and to be copied by a
    // caller that wants to keep the storage longer than this controller.
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const
    {
        return m_pPremiumTimeStorage;
    }

    // 0 is the player's own character. The account search sets it before it shows the tab.
    quint32 characterId() const { return m_characterId; }
    // Only stores the id: it emits no signal and requests nothing, so pages already built stay as
    // they are.
    void setCharacterId(quint32 characterId) { m_characterId = characterId; }
    marok::cyclopedia::ECharacterInfoDataType currentDataType() const { return m_currentDataType; }

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    EDialogCategory dialogCategory() const;
    bool dataIsLoading() const;
    // This getter and the others that return a page object as QObject* cannot be inline:
    // converting the pointer needs the full class. The list getters below can, since their rows
    // are QObject pointers already.
    QObject* characterBaseInfo() const;
    QObject* accountInfos() const;
    QObject* combatStats() const;
    QObject* itemSummary() const;
    QObject* outfitMountModel() const;
    QObject* storePurchases() const;
    QObject* titlesInfo() const;
    QObject* achievementsController() const;
    TAchievementInfoController& achievements() const { return *m_pAchievements; }
    // Counted in pages of ENTRIES_PER_PAGE for deaths and kills: 50 deaths take three pages, of
    // 23, 23 and 4 rows.
    int currentPage() const;
    int numberOfPages() const;
    // Its property is CONSTANT, so QML bindings get no notice when the option changes while the
    // view exists.
    bool clientSettingSmoothFiltering() const;
    const QList<QObject*>& firstBlock() const { return m_firstBlock; }
    const QList<QObject*>& secondBlock() const { return m_secondBlock; }
    const QList<QObject*>& concoctions() const { return m_concoctions; }
    const QList<QObject*>& deaths() const { return m_deaths; }
    const QList<QObject*>& kills() const { return m_kills; }
    const QList<QObject*>& inspectPlayerList() const { return m_inspectPlayerList; }
    TMessageDialogController& errorDialog() const { return *m_pErrorDialog; }

    // The parameter type is written out in full because moc records it as text, and QML has to
    // find the registered enumeration under that name.
    Q_INVOKABLE void setDialogCategory(marok::gamewindow::TCharacterInfoDialogController::EDialogCategory Category);
    Q_INVOKABLE void openStoreWithXpBoostCategory();
    Q_INVOKABLE void openBlessingsDialog();
    Q_INVOKABLE void openItemInformation(int TypeID);
    Q_INVOKABLE void previousPaginatedPage();
    Q_INVOKABLE void nextPaginatedPage();
    // The arguments match the roles of the looks model: its outfitID role also carries the id of a
    // mount or summon skin, and for each row exactly one of the three flags is true.
    Q_INVOKABLE void openOutfitDialog(int OutfitID, bool IsOutfit, bool IsMount, bool IsSummonSkin);
    Q_INVOKABLE void resetCharacterTitle();
    Q_INVOKABLE void showContextMenuForCharacterTitleID(uint CharacerTitleId);
    Q_INVOKABLE void openSkillWheelDialog();

public Q_SLOTS:
    // Overloads the slot without parameters, so connecting to either by member pointer needs
    // qOverload or a cast to pick one.
    void showDialogTab(marok::cyclopedia::ECharacterInfoDataType Category);
    void showDialogTab() override;
    void hideDialogTab() override;
    // Another tab's context is logged and changes nothing.
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

Q_SIGNALS:
    // Receivers share ownership of the action and may keep it after the signal returns, as a
    // queued connection does.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogCategoryChanged();
    void dataIsLoadingChanged();
    // Notifies for page objects, row lists and page numbers alike, so one emission makes the view
    // read all of them again. Emit it after the fields of a rebuild are complete, or bindings pick
    // up a half-built page.
    void dataModelChanged();
    void errorLoadingCharacter();
    void noPermissionsToViewCharacter();
    void noPermissionsToInspectCharacter();

private Q_SLOTS:
    void onCharacterInfoUpdated(marok::cyclopedia::ECharacterInfoDataType DataType);
    void onErrorReceived(marok::cyclopedia::ECharacterInfoErrorType Error);
    void onErrorMessageOkClicked();

private:
    // Returned by value, so the caller's copy keeps the storage alive while it is read; the class
    // has no field for it.
    std::shared_ptr<marok::cyclopedia::TCharacterInfoStorage> storage() const;
    void switchToDataType(marok::cyclopedia::ECharacterInfoDataType dataType, bool force);
    void requestDataPage(marok::cyclopedia::ECharacterInfoDataType dataType, int page);
    // Deaths and kills come in pages; every other type has one.
    static bool isPaged(marok::cyclopedia::ECharacterInfoDataType dataType);
    void dropPages(marok::cyclopedia::ECharacterInfoDataType dataType);
    void rebuildPage(marok::cyclopedia::ECharacterInfoDataType dataType);
    void rebuildBaseInformation();
    void rebuildGeneralStatistics();
    void rebuildCombatStatistics();
    void rebuildDeathsAndKills(marok::cyclopedia::ECharacterInfoDataType dataType);
    // False when the storage holds no inspected objects: nothing to show.
    bool rebuildInspection();
    void updateItemSummary();
    void updateOutfitsMountsSummonSkins();
    void hideStaminaRowsOfTournamentCharacter();
    QObject* addRow(QList<QObject*>& block, int kind, int separatorType);
    // The id is one byte wide: a uint from the view has to be below 256, since 256 would convert
    // to 0, which the titles page treats as no title.
    void sendCharacterTitle(quint8 titleId);

    // Plain pointers that are not tracked: the engine and the parent item must outlive every use
    // made of them here.
    QQmlEngine* m_pEngine;
    QQuickItem* m_pParentItem;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_sessionConnections;
    marok::cyclopedia::ECharacterInfoDataType m_currentDataType = marok::cyclopedia::CharacterInfoPageInspection;
    quint32 m_characterId = 0;
    marok::shared::TSkillEntryUpdater m_entryUpdater;
    // The view reads it through a CONSTANT property and achievements() dereferences it unchecked,
    // so it must be set before either is used and not be exchanged afterwards.
    std::shared_ptr<TAchievementInfoController> m_pAchievements;
    std::unique_ptr<TMessageDialogController> m_pErrorDialog;
    // onErrorMessageOkClicked has no parameter, so the kind of error has to be remembered here to
    // be known when the message is confirmed.
    marok::cyclopedia::ECharacterInfoErrorType m_lastError = marok::cyclopedia::CharacterInfoNoError;

    // A QPointer turns null when its object is destroyed elsewhere, so test it before use. It does
    // not own the object.
    QPointer<TCharacterBaseQmlInfo> m_pBaseInfo;
    // Unlike the QPointer fields, the entries of these lists do not turn null when a row object is
    // destroyed. Clear a list when its rows are deleted, or the view is handed dangling pointers.
    QList<QObject*> m_firstBlock;
    QList<QObject*> m_secondBlock;
    QList<QObject*> m_concoctions;
    QPointer<TAccountInfoQmlData> m_pAccountInfo;
    QPointer<TCombatStatsQmlData> m_pCombatStats;
    QList<QObject*> m_deaths;
    QList<QObject*> m_kills;
    QPointer<TStorePurchasesQmlData> m_pStorePurchases;
    QList<QObject*> m_inspectPlayerList;
    QPointer<TCharacterTitlesInfoQmlData> m_pTitles;
    // The proxy holds its own model and filter settings, so replacing the object also resets what
    // the player had filtered.
    QPointer<TItemSummaryModelSortFilterProxy> m_pItemSummary;
    QPointer<TOutfitMountSummonSkinsListDataModelSortFilterProxy> m_pOutfits;
};

}  // namespace marok::gamewindow
