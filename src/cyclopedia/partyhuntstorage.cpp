/*
 * Keeps the shared hunt's figures and derives balances and totals from them. Each setter returns
 * early on an equal value and otherwise stores first, then signals, so receivers read the new
 * state. Totals are recomputed before the signal that announces the members.
 */
#include "cyclopedia/partyhuntstorage.h"

#include <tuple>

namespace marok::cyclopedia {

bool TPartyMemberData::operator==(const TPartyMemberData& other) const
{
    return std::tie(characterId, name, inParty, gain, waste, damage, healing)
        == std::tie(other.characterId, other.name, other.inParty, other.gain, other.waste, other.damage, other.healing);
}

TPartyHuntStorage::TPartyHuntStorage(QObject* pParent)
    : QObject(pParent)
{
}

TPartyHuntStorage::~TPartyHuntStorage() = default;

void TPartyHuntStorage::setPartyMembers(std::vector<TPartyMemberData> members, const TPartyMemberNames& names)
{
    if (names != m_names)
        m_names = names;
    // The server's records come without names: compare them as the stored ones read.
    for (TPartyMemberData& member : members)
        member.name = m_names.value(member.characterId, qtTrId("dummy_unknown"));
    // Order counts in this comparison, so the same members in another order are a change. A new
    // name table alone signals only when it alters a shown name.
    if (members == m_members)
        return;
    m_members = std::move(members);
    recalculateTotals();
    Q_EMIT partyHuntDataChanged();
}

void TPartyHuntStorage::recalculateTotals()
{
    m_totalGain = 0;
    m_totalWaste = 0;
    m_totalBalance = 0;
    for (TPartyMemberData& member : m_members) {
        member.name = m_names.value(member.characterId, qtTrId("dummy_unknown"));
        // The unsigned difference wraps and the cast turns it back into a signed one: gain 100 and
        // waste 150 give -50.
        member.balance = qint64(member.gain - member.waste);
        m_totalGain += member.gain;
        m_totalWaste += member.waste;
        // Summed in unsigned arithmetic, where overflow wraps instead of being undefined: after
        // -50, a member with gain 80 and waste 20 brings the total to 10.
        m_totalBalance = qint64(quint64(m_totalBalance) - member.waste + member.gain);
    }
}

void TPartyHuntStorage::setSessionStart(quint32 secondsSinceEpoch)
{
    if (secondsSinceEpoch == m_sessionStart)
        return;
    m_sessionStart = secondsSinceEpoch;
    Q_EMIT sessionStartChanged();
}

void TPartyHuntStorage::setLootType(bool leaderPrices)
{
    if (leaderPrices == m_lootType)
        return;
    m_lootType = leaderPrices;
    Q_EMIT lootTypeChanged();
}

void TPartyHuntStorage::setPartyLeaderID(quint32 characterId)
{
    if (characterId == m_partyLeaderId)
        return;
    m_partyLeaderId = characterId;
    recalculateTotals();
    Q_EMIT partyLeaderIDChanged();
}

void TPartyHuntStorage::resetLocally()
{
    m_names.clear();
    if (!m_members.empty()) {
        m_members.clear();
        recalculateTotals();
        Q_EMIT partyHuntDataChanged();
    }
    setLootType(false);
    setSessionStart(0);
    setPartyLeaderID(0);
}

}  // namespace marok::cyclopedia
