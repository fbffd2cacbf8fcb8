#pragma once

#include "bossbestiary/bossslotsdata.h"
#include "bossbestiary/bosstiaryfilter.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QObject>
#include <QSortFilterProxyModel>
#include <QString>

namespace marok::gamewindow {

// One boss slot as the boss slots page shows it. The tab keeps the same three objects and copies
// new data into them; every copy is announced by `changed`, so a view bound to the object follows.
class TBossSlotQMLInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ raceID NOTIFY changed)
    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool unlocked READ unlocked NOTIFY changed)
    Q_PROPERTY(int numberOfKills READ numberOfKills NOTIFY changed)
    Q_PROPERTY(int currentLootBonus READ currentLootBonus NOTIFY changed)
    Q_PROPERTY(int killBonus READ killBonus NOTIFY changed)
    Q_PROPERTY(QString priceForReset READ priceForReset NOTIFY changed)
    Q_PROPERTY(int resetPriceNumber READ resetPriceNumber NOTIFY changed)
    Q_PROPERTY(QString bossRaritySource READ bossRaritySource NOTIFY changed)
    Q_PROPERTY(QString bossRarityTooltip READ bossRarityTooltip NOTIFY changed)
    Q_PROPERTY(int killsForProwess READ killsForProwess NOTIFY changed)
    Q_PROPERTY(int killsForExpertise READ killsForExpertise NOTIFY changed)
    Q_PROPERTY(int killsForMastery READ killsForMastery NOTIFY changed)
    Q_PROPERTY(int unlockBosspoints READ unlockBosspoints NOTIFY changed)
    Q_PROPERTY(bool isInBoostedSlot READ isInBoostedSlot NOTIFY changed)

public:
    explicit TBossSlotQMLInformation(QObject* pParent = nullptr);
    ~TBossSlotQMLInformation() override;

    // Copies the slot with the tables of the moment and announces it.
    void set(const marok::bossbestiary::TBossSlot& slot,
             const marok::bossbestiary::TBossUnlockKillThresholds& requirements,
             const marok::bossbestiary::TBossPointsGranted& points);
    const marok::bossbestiary::TBossSlot& slot() const { return m_slot; }

    int raceID() const { return m_slot.raceId; }
    QString name() const { return m_slot.name; }
    bool unlocked() const { return m_slot.unlocked; }
    int numberOfKills() const;
    int currentLootBonus() const;
    int killBonus() const;
    QString priceForReset() const;
    int resetPriceNumber() const;
    QString bossRaritySource() const;
    QString bossRarityTooltip() const;
    int killsForProwess() const;
    int killsForExpertise() const;
    int killsForMastery() const;
    int unlockBosspoints() const { return int(m_slot.unlockBossPoints); }
    bool isInBoostedSlot() const;

Q_SIGNALS:
    void changed();

private:
    marok::bossbestiary::TBossUnlockKills stageKills() const;

    marok::bossbestiary::TBossSlot m_slot;
    marok::bossbestiary::TBossUnlockKillThresholds m_requirements{};
    marok::bossbestiary::TBossPointsGranted m_points{};
};

// The bosses that may fill a slot, with the points of their category's stages for the tooltip.
class TAssignableBossModel : public ::shared::TSimpleVectorAbstractListModel<marok::bossbestiary::TAssignableBoss>
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY rowCountChanged)

public:
    enum Role {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    explicit TAssignableBossModel(QObject* pParent = nullptr);
    ~TAssignableBossModel() override;

    QHash<int, QByteArray> roleNames() const override;
    int count() const { return rowCount(); }
    // Reports the tooltips of every row as changed.
    void setBossPointsGranted(const marok::bossbestiary::TBossPointsGranted& points);

Q_SIGNALS:
    void rowCountChanged();

protected:
    QVariant entryData(const marok::bossbestiary::TAssignableBoss& row, int role) const override;

private:
    marok::bossbestiary::TBossPointsGranted m_points{};
};

// A slot's selection list: the assignable bosses by name, filtered by a case-blind part of it.
class TAssignableBossSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY filterChanged)
    Q_PROPERTY(int raceIDRoleEnumValue READ raceIDRoleEnumValue CONSTANT)

public:
    explicit TAssignableBossSortProxyModel(QObject* pParent = nullptr);
    ~TAssignableBossSortProxyModel() override;

    TAssignableBossModel& bossModel() { return m_bosses; }
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& NameFilter);
    int raceIDRoleEnumValue() const { return TAssignableBossModel::BossRaceIdRole; }

    Q_INVOKABLE void resetFilter();

Q_SIGNALS:
    void filterChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    TAssignableBossModel m_bosses;
    QString m_nameFilter;
};

}  // namespace marok::gamewindow
