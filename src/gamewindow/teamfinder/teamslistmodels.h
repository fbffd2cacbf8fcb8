#pragma once

#include "gamewindow/teamfinder/teamfinderfilters.h"
#include "gamewindow/teamfinder/teamstarttimemanager.h"
#include "shared/models/partialupdatevectorabstractlistmodel.h"
#include "teamfinder/teamfindertypes.h"

#include <QSortFilterProxyModel>

#include <memory>
#include <vector>

namespace marok::teamfinder {
class TTeamfinderActivityNameResolver;
}

namespace marok::gamewindow {

// One listed team with the texts the list shows, made when the team or the names change.
struct TTeamsListRow
{
    marok::teamfinder::TTeamData team;
    QString typeName;
    QString name;
    QString alias;
    QString levelRange;
    QString teamSizeString;
    QString vocationString;
    QString startTimeString;
    QString startTimeDetailString;
    // The type name with its colon, the name, the alias and the leader's name, for the search.
    QString searchText;
    // The vocations a team takes, as its vocation text names them: all four when it wants none
    // or all.
    std::set<quint8> acceptedVocations;

    bool operator==(const TTeamsListRow& other) const { return team == other.team; }
};

struct TTeamsListRowId
{
    quint32 operator()(const TTeamsListRow& row) const { return row.team.Id; }
};

// The listed teams by team id. Without a name resolver no role has a value.
class TTeamsListModel : public ::shared::TPartialUpdateVectorAbstractListModel<TTeamsListRow, TTeamsListRowId>
{
public:
    enum ERole {
        TeamIdRole = Qt::UserRole + 1,
        ActivityTypeRole,
        TypeNameRole,
        NameRole,
        AliasRole,
        MinLevelRole,
        MaxLevelRole,
        LevelRangeRole,
        TeamSizeRole,
        TakenSlotsRole,
        TeamSizeStringRole,
        VocationStringRole,
        StartTimeRole,
        StartTimeStringRole,
        StartTimeDetailStringRole,
        LeaderNameRole,
        StatusRole,
        IsLeaderRole,
    };

    TTeamsListModel();
    ~TTeamsListModel() override;

    QHash<int, QByteArray> roleNames() const override;
    void setTeams(const std::vector<marok::teamfinder::TTeamData>& teams);
    // Every row's texts anew.
    void setNameResolver(std::shared_ptr<marok::teamfinder::TTeamfinderActivityNameResolver> pResolver);
    bool hasNameResolver() const { return m_pResolver != nullptr; }
    // A new name re-signals every row's leader flag.
    void setOwnCharacterName(const QString& name);
    const marok::teamfinder::TTeamData* findTeam(quint32 teamId) const;

protected:
    QVariant entryData(const TTeamsListRow& row, int role) const override;

private:
    TTeamsListRow makeRow(const marok::teamfinder::TTeamData& team) const;

    QString m_ownCharacterName;
    std::shared_ptr<marok::teamfinder::TTeamfinderActivityNameResolver> m_pResolver;
};

// The listed teams through the player's filter (level, vocations, size, start time, text and
// kinds), requests first.
class TTeamsListSortProxyModel : public TTeamFinderFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterLevel READ filterLevel WRITE setFilterLevel NOTIFY filterChanged)
    Q_PROPERTY(QString minTeamSize READ minTeamSize WRITE setMinTeamSize NOTIFY filterChanged)
    Q_PROPERTY(QString maxTeamSize READ maxTeamSize WRITE setMaxTeamSize NOTIFY filterChanged)
    Q_PROPERTY(bool druidWanted READ druidWanted WRITE setDruidWanted NOTIFY filterChanged)
    Q_PROPERTY(bool knightWanted READ knightWanted WRITE setKnightWanted NOTIFY filterChanged)
    Q_PROPERTY(bool paladinWanted READ paladinWanted WRITE setPaladinWanted NOTIFY filterChanged)
    Q_PROPERTY(bool sorcererWanted READ sorcererWanted WRITE setSorcererWanted NOTIFY filterChanged)
    Q_PROPERTY(uint jitterTime READ jitterTime WRITE setJitterTime NOTIFY filterChanged)
    Q_PROPERTY(QObject* startTimeManager READ startTimeManager CONSTANT)
    Q_PROPERTY(int numberOfTeams READ numberOfTeams NOTIFY numberOfTeamsChagned)

public:
    explicit TTeamsListSortProxyModel(std::shared_ptr<::shared::IClockService> pClockService = {},
                                      QObject* pParent = nullptr);
    ~TTeamsListSortProxyModel() override;

    TTeamsListModel& teamsModel() { return m_model; }
    const TTeamsListModel& teamsModel() const { return m_model; }
    marok::teamfinder::TTeamStartTimeManager& startTime() { return m_startTimeManager; }
    // The teams merged in, then the filter and order again.
    void setTeams(const std::vector<marok::teamfinder::TTeamData>& teams);

    // Everything back to its start: no level, size, vocation, text or time, all kinds shown;
    // the next activation takes the player's level and vocation again.
    void resetFilter();
    bool isInitialisedFromPlayer() const { return m_initialisedFromPlayer; }
    // The player's level and vocation become the filter, once after a reset.
    void initialiseFromPlayer(quint16 level, quint8 vocation);

    QString filterLevel() const;
    void setFilterLevel(const QString& text);
    QString minTeamSize() const;
    void setMinTeamSize(const QString& text);
    QString maxTeamSize() const;
    void setMaxTeamSize(const QString& text);
    bool druidWanted() const { return m_druidWanted; }
    void setDruidWanted(bool wanted);
    bool knightWanted() const { return m_knightWanted; }
    void setKnightWanted(bool wanted);
    bool paladinWanted() const { return m_paladinWanted; }
    void setPaladinWanted(bool wanted);
    bool sorcererWanted() const { return m_sorcererWanted; }
    void setSorcererWanted(bool wanted);
    uint jitterTime() const { return m_jitterMinutes; }
    void setJitterTime(uint minutes);
    QObject* startTimeManager() { return &m_startTimeManager; }
    // Every listed team, also those the filter hides.
    int numberOfTeams() const { return m_model.rowCount(); }

Q_SIGNALS:
    void numberOfTeamsChagned();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    static QString getUIntFilterAsString(uint UIntMember);
    void setStringAsUIntFilter(const QString& NumberText, uint& UIntMember);
    bool acceptsVocations(const TTeamsListRow& row) const;
    bool acceptsStartTime(quint32 startTime) const;

    TTeamsListModel m_model;
    bool m_initialisedFromPlayer = false;
    uint m_filterLevel = 0;
    uint m_minTeamSize = 0;
    uint m_maxTeamSize = 0;
    bool m_druidWanted = false;
    bool m_knightWanted = false;
    bool m_paladinWanted = false;
    bool m_sorcererWanted = false;
    uint m_jitterMinutes = 0;
    marok::teamfinder::TTeamStartTimeManager m_startTimeManager;
};

}  // namespace marok::gamewindow
