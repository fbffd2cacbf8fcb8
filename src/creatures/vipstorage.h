#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::creatures {

using TCharacterID = quint32;

enum EVipState : int {
    VIP_STATE_OFFLINE = 0,
    VIP_STATE_ONLINE = 1,
    VIP_STATE_PENDING = 2,
    VIP_STATE_EXERCISE_WEAPON_TRAINING = 3,
    VIP_STATE_INITIAL_LOGIN = 4,
    VIP_STATE_LOGOUT = 5,
};

// One watched character of the VIP list.
struct TVipData
{
    TCharacterID characterId = 0;
    QString name;
    QString description;
    quint8 icon = 0;
    bool notifyOnLogin = false;
    EVipState state = VIP_STATE_OFFLINE;
    std::vector<quint8> groups;

    // Lookups return the empty record for a missing entry; the groups are not compared.
    bool isNull() const;
};

// A VIP group; the not-found group is (255, empty, false).
struct TVipGroup
{
    quint8 id = 255;
    QString name;
    bool editable = false;
};

// What lookups return when there is no such entry or group.
const TVipData& emptyVipData();
const TVipGroup& notFoundVipGroup();

// The player's VIP list with its groups and online states, as the server reports them. Nothing
// of it is saved.
class TVipStorage : public QObject
{
    Q_OBJECT

public:
    explicit TVipStorage(QObject* pParent = nullptr);
    ~TVipStorage() override;

    // The login notice goes to the chat in the colour of status messages; the chat sits above
    // this component, so the session hands the colour in.
    void setStatusMessageColor(const QColor& color) { m_statusMessageColor = color; }
    QColor getStatusMessageColor() const { return m_statusMessageColor; }

    virtual int getNumberOfVips() const;
    // The first entry in character-id order whose name is equal (case-sensitive), else the
    // empty record.
    virtual TVipData getVipDataByName(const QString& name) const;
    // Whether a VIP carries the name in any letter case; asked for every filtered chat line.
    virtual bool hasVipNamedIgnoringCase(const QString& name) const;
    // The entry, else the empty record.
    virtual TVipData getVipData(TCharacterID characterId) const;
    // In character-id order.
    virtual std::vector<TVipData> getAllVipData() const;
    // An icon above 10 becomes 0.
    virtual void addOrUpdateVip(TCharacterID characterId, const QString& name, const QString& description, quint32 icon,
                                bool notifyOnLogin, EVipState state, const std::vector<quint8>& groups);
    // Stores or replaces the entry of the record's character id.
    virtual void setVipData(const TVipData& vipData);
    // Ignores unknown ids; announces logins and logouts, and the login of a watched character.
    virtual void setVipState(TCharacterID characterId, EVipState state);
    virtual void removeVip(TCharacterID characterId);
    // Replaces every group; a later group with the same id overwrites an earlier one.
    virtual void setVipGroups(const std::vector<TVipGroup>& groups, qint32 groupLimit);
    // In id order.
    virtual std::vector<TVipGroup> getVipGroups() const;
    virtual std::map<quint8, TVipGroup> getVipGroupMap() const;
    // The first group in id order with that name (case-sensitive), else the not-found group.
    virtual TVipGroup getVipGroupByName(const QString& name) const;
    virtual qint32 getGroupLimit() const;

Q_SIGNALS:
    void vipDataChangedOrAdded(const marok::creatures::TVipData& NewVipData);
    void vipStateChanged(marok::creatures::TCharacterID CharacterID, marok::creatures::EVipState State);
    void vipDataRemoved(marok::creatures::TCharacterID CharacterID);
    void vipGroupDataChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void loginOrLogoutStateUpdate(marok::creatures::EVipState State);

private:
    void publishLoginNotice(const TVipData& vipData);

    std::map<TCharacterID, TVipData> m_vips;
    std::map<quint8, TVipGroup> m_groups;
    qint32 m_groupLimit = 0;
    QColor m_statusMessageColor;
};

}  // namespace marok::creatures
