#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <map>
#include <memory>
#include <vector>

namespace marok::input {
class IGameAction;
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

// The player's VIP list with its groups and online states. So far it keeps the entries; the
// groups and the server's updates join it with the VIP list handlers.
class TVipStorage : public QObject
{
    Q_OBJECT

public:
    explicit TVipStorage(QObject* pParent = nullptr);
    ~TVipStorage() override;

    // In character-id order.
    virtual std::vector<TVipData> getAllVipData() const;
    // Stores or replaces the entry of the record's character id.
    virtual void setVipData(const TVipData& vipData);

Q_SIGNALS:
    void vipDataChangedOrAdded(const marok::creatures::TVipData& NewVipData);
    void publishGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction);

private:
    std::map<TCharacterID, TVipData> m_vips;
};

}  // namespace marok::creatures
