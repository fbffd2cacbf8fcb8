#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <vector>

namespace marok::cyclopedia {

// One member of the party as the server reports the shared hunt.
struct TPartyMemberData
{
    quint32 characterId = 0;
    QString name;
    bool inParty = false;
    quint64 gain = 0;
    quint64 waste = 0;
    qint64 balance = 0;
    // What the server sends, held at the largest 32-bit value; they only show.
    quint32 damage = 0;
    quint32 healing = 0;

    // The balance is derived, so it takes no part.
    bool operator==(const TPartyMemberData& other) const;
    bool operator!=(const TPartyMemberData& other) const { return !(*this == other); }
};

using TPartyMemberNames = QHash<quint32, QString>;

// The party hunt analyser: the server's figures of the shared hunt, with each member's balance
// and the party's totals. It persists nothing.
class TPartyHuntStorage : public QObject
{
    Q_OBJECT

public:
    explicit TPartyHuntStorage(QObject* pParent = nullptr);
    ~TPartyHuntStorage() override;

    // Emits partyHuntDataChanged only when a member differs.
    virtual void setPartyMembers(std::vector<TPartyMemberData> members, const TPartyMemberNames& names);
    virtual void recalculateTotals();
    // Each emits its signal only on a change; a new leader recomputes the totals first.
    void setSessionStart(quint32 secondsSinceEpoch);
    // True for the party leader's prices, false for average market prices.
    void setLootType(bool leaderPrices);
    void setPartyLeaderID(quint32 characterId);
    // Forgets the shared hunt without asking the server: no members, market prices, no start and
    // no leader, each told only when it changes.
    void resetLocally();

    std::vector<TPartyMemberData> getPartyMembers() const { return m_members; }
    quint64 getTotalGain() const { return m_totalGain; }
    quint64 getTotalWaste() const { return m_totalWaste; }
    qint64 getTotalBalance() const { return m_totalBalance; }
    quint32 getSessionStart() const { return m_sessionStart; }
    bool getLootType() const { return m_lootType; }
    quint32 getPartyLeaderID() const { return m_partyLeaderId; }

Q_SIGNALS:
    void partyHuntDataChanged();
    void lootTypeChanged();
    void sessionStartChanged();
    void partyLeaderIDChanged();

private:
    std::vector<TPartyMemberData> m_members;
    TPartyMemberNames m_names;
    quint64 m_totalGain = 0;
    quint64 m_totalWaste = 0;
    qint64 m_totalBalance = 0;
    quint32 m_sessionStart = 0;
    bool m_lootType = false;
    quint32 m_partyLeaderId = 0;
};

}  // namespace marok::cyclopedia
