#pragma once

#include "creatures/battlelistdrawcommand.h"

#include <QAbstractListModel>
#include <QVector>

#include <vector>

namespace marok::gamewindow {

// The rows of every battle list: the latest snapshot of the creatures, kept in creature-id order.
// Each frame's snapshot is merged in with the fewest model signals, so that the lists' proxies
// re-sort and re-filter only what changed; the order on screen is the proxies' business.
class TBattleListDataModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole : int {
        CreatureIdRole = Qt::UserRole + 1,
        CreatureNameRole,
        HealthProgressbarPercentRole,
        HealthProgressbarColorRole,
        ManaProgressbarPercentRole,
        ShowManaRole,
        FrameColorsOuterToInnerRole,
        StatusIconsRole,
        CreatureOutfitIdRole,
        CreatureOutfitIsObjectRole,
        CreatureHeadColorRole,
        CreatureTorsoColorRole,
        CreatureLegsColorRole,
        CreatureDetailColorRole,
        CreatureFirstAddOnRole,
        CreatureSecondAddOnRole,
        TutorialMarkerIdRole,
        CreatureBecomesVisibleOrderRole,
        DistanceToPlayerRole,
        IsTemporarySelectedRole,
        IsInViewportRole,
        IsInSharedXPDistanceRole,
        IsFiendishMonsterRole,
        PlayerVocationRole,
    };

    explicit TBattleListDataModel(QObject* pParent = nullptr);
    ~TBattleListDataModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Merges a complete snapshot: gone creatures are removed, new ones inserted at their place in
    // id order, changed rows announced with their changed roles alone; an unchanged snapshot
    // emits nothing.
    void setEntries(const std::vector<creatures::TBattleListDrawCommand>& entries);
    const std::vector<creatures::TBattleListDrawCommand>& entries() const { return m_entries; }

    // What a row gives for a role; an invalid value for a role not in the table.
    static QVariant entryData(const creatures::TBattleListDrawCommand& entry, int role);
    // The roles whose values differ between the stored and the new version of a row.
    static QVector<int> changedRoles(const creatures::TBattleListDrawCommand& stored,
                                     const creatures::TBattleListDrawCommand& incoming);

private:
    void mergeEntry(std::size_t& storedRow, const creatures::TBattleListDrawCommand& incoming);

    std::vector<creatures::TBattleListDrawCommand> m_entries;
};

}  // namespace marok::gamewindow
