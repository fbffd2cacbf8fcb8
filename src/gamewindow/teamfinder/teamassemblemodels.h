#pragma once

#include "gamewindow/teamfinder/teamfinderfilters.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"
#include "shared/models/simplevectorabstractlistmodel.h"
#include "teamfinder/teamfindertypes.h"

#include <QSortFilterProxyModel>

#include <array>
#include <memory>
#include <vector>

namespace marok::cyclopedia {
class TCyclopediaMapStaticDataStorage;
}

namespace marok::gamewindow {

// One activity a team can be listed for, with its texts fixed when it is made.
struct TActivity
{
    marok::teamfinder::TTeamActivity activity;
    QString typeName;
    QString name;
    QString alias;
    // What a search looks in: the type name with its colon, the name and the alias, joined once
    // so that a keystroke only searches.
    QString searchText;
};

// Every activity a team can be made for: four general ones, the hunting grounds of the map data
// (a whole area only when it has two or more sub-areas), the bosses and the quests that fit the
// wire's 16 bits. Empty without map data.
std::vector<TActivity> buildTeamFinderActivities(
    const std::shared_ptr<const marok::cyclopedia::TCyclopediaMapStaticDataStorage>& pMapData);

class TActivitiesModel : public ::shared::TSimpleVectorAbstractListModel<TActivity>
{
public:
    enum ERole { TypeRole = Qt::UserRole + 1, TypeNameRole, NameRole, AliasRole };

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const TActivity& row, int role) const override;
};

// The activities by (type name, name), through a search text and four kind switches.
class TActivitiesSortProxyModel : public TTeamFinderFilterProxyModel
{
    Q_OBJECT

public:
    explicit TActivitiesSortProxyModel(QObject* pParent = nullptr);
    ~TActivitiesSortProxyModel() override;

    TActivitiesModel& activitiesModel() { return m_model; }
    const TActivitiesModel& activitiesModel() const { return m_model; }
    // The new rows, then the filter and the order again.
    void setActivities(const std::vector<TActivity>& activities);
    // The activity of a row of this proxy; nothing when the row maps to no activity.
    const TActivity* activityAtProxyRow(int row) const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TActivitiesModel m_model;
};

struct TTeamMemberId
{
    quint32 operator()(const marok::teamfinder::TTeamMember& member) const { return member.Id; }
};

// The own team's members and applicants by character id, with their counts by state and, for
// accepted members, by vocation.
class TTeamMembersModel
    : public ::shared::TPartialUpdateVectorAbstractListModel<marok::teamfinder::TTeamMember, TTeamMemberId>
{
public:
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        NameRole,
        LevelRole,
        VocationRole,
        VocationStringRole,
        StatusRole,
        IsLeaderRole,
    };
    enum ECounter { Accepted, Invited, Rejected, Pending, Druid, Knight, Paladin, Sorcerer, CounterCount };

    QHash<int, QByteArray> roleNames() const override;
    // The rows merged by character id, then every count anew.
    void setMembers(const std::vector<marok::teamfinder::TTeamMember>& members);
    // A new name re-signals every row's leader flag.
    void setOwnCharacterName(const QString& name);
    const QString& ownCharacterName() const { return m_ownCharacterName; }
    quint32 counter(ECounter counter) const { return m_counters[counter]; }
    bool hasMember(quint32 characterId) const;

protected:
    QVariant entryData(const marok::teamfinder::TTeamMember& row, int role) const override;

private:
    void recount();

    QString m_ownCharacterName;
    std::array<quint32, CounterCount> m_counters{};
};

// The members by state (requests first), then by name, with the model's counts.
class TTeamMembersSortProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(uint countAccepted READ countAccepted NOTIFY countChanged)
    Q_PROPERTY(uint countInvited READ countInvited NOTIFY countChanged)
    Q_PROPERTY(uint countRejected READ countRejected NOTIFY countChanged)
    Q_PROPERTY(uint countPending READ countPending NOTIFY countChanged)
    Q_PROPERTY(uint countDruid READ countDruid NOTIFY countChanged)
    Q_PROPERTY(uint countKnight READ countKnight NOTIFY countChanged)
    Q_PROPERTY(uint countPaladin READ countPaladin NOTIFY countChanged)
    Q_PROPERTY(uint countSorcerer READ countSorcerer NOTIFY countChanged)

public:
    explicit TTeamMembersSortProxyModel(QObject* pParent = nullptr);
    ~TTeamMembersSortProxyModel() override;

    TTeamMembersModel& membersModel() { return m_model; }
    const TTeamMembersModel& membersModel() const { return m_model; }
    // Signals the counts every time, also when nothing changed.
    void setMembers(const std::vector<marok::teamfinder::TTeamMember>& members);

    uint countAccepted() const { return m_model.counter(TTeamMembersModel::Accepted); }
    uint countInvited() const { return m_model.counter(TTeamMembersModel::Invited); }
    uint countRejected() const { return m_model.counter(TTeamMembersModel::Rejected); }
    uint countPending() const { return m_model.counter(TTeamMembersModel::Pending); }
    uint countDruid() const { return m_model.counter(TTeamMembersModel::Druid); }
    uint countKnight() const { return m_model.counter(TTeamMembersModel::Knight); }
    uint countPaladin() const { return m_model.counter(TTeamMembersModel::Paladin); }
    uint countSorcerer() const { return m_model.counter(TTeamMembersModel::Sorcerer); }

Q_SIGNALS:
    void countChanged();

protected:
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    TTeamMembersModel m_model;
};

}  // namespace marok::gamewindow
