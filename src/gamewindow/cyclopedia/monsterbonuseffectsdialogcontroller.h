/*
 * Declares the object the charm view in QML binds to: properties for the charm and creature lists,
 * the creature being picked and the store button. Reads come from members or getters, and grouped
 * notify signals tell the view when to read again, so several properties often depend on one
 * signal. A request from the view arrives at a public slot. The charm, the creature and the kind
 * of question are kept in members until the confirmation dialog is accepted, because the accepting
 * slot takes no arguments.
 */
#pragma once

#include "cyclopedia/monsterbonuseffectdata.h"
#include "gamewindow/framework/cyclopediadialogtab.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QColor>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QQmlEngine;
class QQuickItem;

namespace marok::appearances {
// A forward declaration is enough here, since this type appears only inside shared pointers; code
// that creates or reads one needs the full header.
class TOutfitAppearanceInstance;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

class TMessageDialogController;

// The cyclopedia's charms: unlock them with charm points, assign them to fully researched
// creatures and clear them for gold, each after a yes, and the store button for more
// assignments. The lists follow the session's charm and race storages.
class TMonsterBonusEffectsDialogController : public TCyclopediaDialogTabBase<TMonsterBonusEffectCyclopediaContext>
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> monsterBonusEffects READ monsterBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QList<QObject*> monsterInfos READ monsterInfos NOTIFY qmlMonsterInfosChanged)
    Q_PROPERTY(int temporarySelectedMonsterRaceID READ temporarySelectedMonsterRaceID WRITE
                   setTemporarySelectedMonsterRaceID NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool hasTemporarySelectedMonsterAppearanceInstance READ hasTemporarySelectedMonsterAppearanceInstance
                   NOTIFY qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(int temporarySelectedMonsterIndex READ temporarySelectedMonsterIndex WRITE
                   setTemporarySelectedMonsterIndex NOTIFY qmlTemporarySelectedMonsterIndexChanged)
    Q_PROPERTY(bool canAssignMoreBonusEffects READ canAssignMoreBonusEffects NOTIFY qmlMonsterBonusEffectsChanged)
    Q_PROPERTY(QString unassignedMonstersNameFilter READ unassignedMonstersNameFilter WRITE
                   setUnassignedMonstersNameFilter NOTIFY qmlUnassignedMonstersNameFilterChanged)
    Q_PROPERTY(QString storeButtonTooltip READ storeButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(bool showStoreButtonTooltip READ showStoreButtonTooltip NOTIFY qmlStoreButtonTooltipChanged)
    Q_PROPERTY(int selectedBonusEffectId READ selectedBonusEffectId WRITE setSelectedBonusEffectId NOTIFY
                   qmlSelectedBonusEffectIdChanged)
    Q_PROPERTY(uint temporarySelectedMonsterOutfitId READ temporarySelectedMonsterOutfitId NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterHeadColor READ temporarySelectedMonsterHeadColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterTorsoColor READ temporarySelectedMonsterTorsoColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterLegsColor READ temporarySelectedMonsterLegsColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(QColor temporarySelectedMonsterDetailColor READ temporarySelectedMonsterDetailColor NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterFirstAddOn READ temporarySelectedMonsterFirstAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)
    Q_PROPERTY(bool temporarySelectedMonsterSecondAddOn READ temporarySelectedMonsterSecondAddOn NOTIFY
                   qmlTemporarySelectedMonsterOutfitChanged)

public:
    // The charm id that stands for none.
    static constexpr quint8 NO_BONUS_EFFECT = 255;

    // The engine and the parent item take the tab's own confirmations.
    TMonsterBonusEffectsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TMonsterBonusEffectsDialogController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;
    TCyclopediaDialogContext captureContext() override;

    // The previous storage no longer reaches the tooltip; the new one does.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);
    // Returns a reference to the member, so it shows whatever setPremiumTimeStorage stored last.
    // Copy the pointer to keep one particular storage alive.
    const std::shared_ptr<marok::game::TPremiumTimeStorage>& premiumTimeStorage() const
    {
        return m_pPremiumTimeStorage;
    }

    // The list is copied, but the objects in it are not: a kept copy does not extend the life of
    // its entries.
    QList<QObject*> monsterBonusEffects() const { return m_monsterBonusEffects; }
    QList<QObject*> monsterInfos() const { return m_monsterInfos; }
    // The look getters from here to the second add-on share one notify signal with the race id and
    // the flag for an existing look, so a single emit makes the view read them all again.
    uint temporarySelectedMonsterOutfitId() const;
    QColor temporarySelectedMonsterHeadColor() const;
    QColor temporarySelectedMonsterTorsoColor() const;
    QColor temporarySelectedMonsterLegsColor() const;
    QColor temporarySelectedMonsterDetailColor() const;
    bool temporarySelectedMonsterFirstAddOn() const;
    bool temporarySelectedMonsterSecondAddOn() const;

    // The charm id itself, not its row. With nothing selected this gives 255, while the
    // selectedBonusEffectId property gives row 0, so the two must not be mixed up.
    quint8 selectedBonusEffectIdValue() const { return m_selectedBonusEffectId; }
    // Dereferences the pointer without a check, so the dialog has to exist for as long as callers
    // may ask. The reference does not keep the dialog alive.
    TMessageDialogController& confirmationDialog() const { return *m_pConfirmDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Also the notify signal of canAssignMoreBonusEffects, so it is needed when that answer
    // changes, even if the list itself stays the same.
    void qmlMonsterBonusEffectsChanged();
    void qmlUnassignedMonstersNameFilterChanged();
    void qmlMonsterInfosChanged();
    void qmlTemporarySelectedMonsterOutfitChanged();
    void qmlTemporarySelectedMonsterIndexChanged();
    // Covers both the text of the tooltip and whether it shows.
    void qmlStoreButtonTooltipChanged();
    void qmlSelectedBonusEffectIdChanged();

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;
    void restoreContext(marok::gamewindow::TCyclopediaDialogContext CyclopediaContext) override;

    // Ids from the view outside the protocol's 8 and 16 bits are logged and ignored.
    void unlockBonusEffect(int BonusEffectID);
    void clearBonusEffect(int BonusEffectID);
    // Both ids come as int from QML and are narrower in the protocol: a charm fits 0 to 255 and a
    // race 0 to 65535.
    void assignBonusEffectToMonster(int BonusEffectID, int monsterRaceID);
    QString findMonsterNameByRaceID(int RaceID) const;
    void onStoreButtonClicked();

    int temporarySelectedMonsterRaceID() const { return m_temporarySelectedMonsterRaceId; }
    void setTemporarySelectedMonsterRaceID(int RaceID);
    bool hasTemporarySelectedMonsterAppearanceInstance() const;
    int temporarySelectedMonsterIndex() const { return m_temporarySelectedMonsterIndex; }
    void setTemporarySelectedMonsterIndex(int Index);
    bool canAssignMoreBonusEffects() const;
    QString unassignedMonstersNameFilter() const { return m_unassignedMonstersNameFilter; }
    void setUnassignedMonstersNameFilter(const QString& Filter);
    QString storeButtonTooltip() const;
    bool showStoreButtonTooltip() const;
    // The row of the selected charm; 0 when no row holds it.
    int selectedBonusEffectId() const;
    // A row outside the list is ignored.
    void setSelectedBonusEffectId(int Row);

private Q_SLOTS:
    void onMonsterBonusEffectsChanged();
    void onFullyUnlockedMonsterRaceInformationChanged();
    void onConfirmDialogAccepted();
    void onPlayerDataChanged();
    void onPlayerBonusPointsChanged();
    void onRemainingNumberOfAssignableBonusEffectsChanged();

private:
    // What a yes will do. One dialog serves all three questions, so the kind has to be remembered
    // from the asking to the answer.
    enum class PendingConfirmation {
        Unlock,
        Assign,
        Clear,
    };
    // 0 no store offer applies (no premium), 1 premium without improved charms, 2 unlimited.
    int storeButtonState() const;
    void askForConfirmation(PendingConfirmation kind, const char* captionId, const QString& text);
    // The charm an unlock or a clear asks about, remembered for the confirmation; none without a
    // session or for an id that names no charm.
    std::optional<marok::cyclopedia::TMonsterBonusEffectData> selectBonusEffectToConfirm(int BonusEffectID);
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> raceLook(int raceId) const;
    // Needs 64 bits: 3,000,000,000 gold is above the int limit of 2,147,483,647.
    qint64 totalGold() const;
    int charmPoints() const;

    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    // Kept apart from m_connections so that a change of the premium storage can drop this one link
    // and leave the session's links in place.
    QMetaObject::Connection m_premiumTimeConnection;
    // Raw pointers: QList does not delete what they point to, so replacing or clearing the list
    // does not free the old entries. The same holds for m_monsterInfos.
    QList<QObject*> m_monsterBonusEffects;
    QList<QObject*> m_monsterInfos;
    ::shared::TQtConnectionManager m_connections;
    int m_temporarySelectedMonsterRaceId = 0;
    // Empty until a creature's look is set, so the look getters have to cope with a null pointer.
    std::shared_ptr<marok::appearances::TOutfitAppearanceInstance> m_pTemporarySelectedMonsterAppearance;
    int m_temporarySelectedMonsterIndex = 0;
    std::shared_ptr<TMessageDialogController> m_pConfirmDialog;
    // The starting value has no meaning of its own; it counts only once a question has been asked.
    PendingConfirmation m_pendingConfirmation = PendingConfirmation::Unlock;
    // Has the protocol's width, so an int must be range checked before it is stored: 65536 would
    // wrap to 0.
    quint16 m_pendingMonsterRaceId = 0;
    // Starts at 255 and not at 0, so that 0 is not mistaken for an empty selection.
    quint8 m_selectedBonusEffectId = NO_BONUS_EFFECT;
    QString m_unassignedMonstersNameFilter;
    int m_charmPoints = 0;
    qint64 m_totalGold = 0;
};

}  // namespace marok::gamewindow
