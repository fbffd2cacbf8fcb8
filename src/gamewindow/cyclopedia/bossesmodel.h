#pragma once

#include "bossbestiary/bosstiaryfilter.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QString>

namespace marok::gamewindow {

// The bosstiary's rows of one page, with the kills each stage needs and the points it grants
// per category, as the tab last copied them from the storage.
class TBossesModel : public ::shared::TSimpleVectorAbstractListModel<marok::bossbestiary::TBosstiaryEntry>
{
    Q_OBJECT

public:
    enum Role {
        BossRaceIdRole = Qt::UserRole + 1,
        NameRole,
        KillsRole,
        KillsForProwessRole,
        KillsForExpertiseRole,
        KillsForMasteryRole,
        BossRaritySourceRole,
        BossRarityTooltipRole,
    };

    explicit TBossesModel(QObject* pParent = nullptr);
    ~TBossesModel() override;

    QHash<int, QByteArray> roleNames() const override;

    // Each reports the roles that read it as changed on every row.
    void setUnlockKillRequirements(const marok::bossbestiary::TBossUnlockKillThresholds& requirements);
    void setBossPointsGranted(const marok::bossbestiary::TBossPointsGranted& points);

protected:
    QVariant entryData(const marok::bossbestiary::TBosstiaryEntry& row, int role) const override;

private:
    void announceAllRows(const QVector<int>& roles);

    marok::bossbestiary::TBossUnlockKillThresholds m_requirements{};
    marok::bossbestiary::TBossPointsGranted m_points{};
};

// The category's tooltip: its translated name and the boss points of its three stages. Any
// category other than archfoe (1) and nemesis (2) reads as bane.
QString bossCategoryTooltip(int category, const marok::bossbestiary::TBossPointsGranted& points);

}  // namespace marok::gamewindow
