/*
 * Keeps VIP entries and groups in maps ordered by id and signals each change. Lookups return
 * copies, so callers can hold a result while the maps change. Most signals follow the change they
 * report, but setVipState announces a login or logout, and publishes the login notice, before it
 * stores the new state. A receiver of those two that asks the storage still gets the old state.
 */
#include "creatures/vipstorage.h"

#include "gameactions/messageactions.h"

#include <algorithm>

namespace marok::creatures {

namespace {

constexpr quint32 HIGHEST_VIP_ICON = 10;

// A logout is stored as VIP_STATE_LOGOUT and not turned into offline, so both count as being away.
bool isOffline(EVipState state)
{
    return state == VIP_STATE_OFFLINE || state == VIP_STATE_LOGOUT;
}

bool isComingOnline(EVipState state)
{
    return state == VIP_STATE_ONLINE || state == VIP_STATE_INITIAL_LOGIN;
}

}  // namespace

bool TVipData::isNull() const
{
    // Every compared field must have its default: a record with id 0 but a name is not null.
    const TVipData& empty = emptyVipData();
    return characterId == empty.characterId && name == empty.name && description == empty.description
        && icon == empty.icon && notifyOnLogin == empty.notifyOnLogin && state == empty.state;
}

const TVipData& emptyVipData()
{
    // A function-local static is built on first use and lives until the program ends, so the
    // returned reference stays valid.
    static const TVipData EMPTY_VIP_DATA;
    return EMPTY_VIP_DATA;
}

const TVipGroup& notFoundVipGroup()
{
    static const TVipGroup NOT_FOUND_VIP_GROUP;
    return NOT_FOUND_VIP_GROUP;
}

TVipStorage::TVipStorage(QObject* pParent)
    : QObject(pParent)
{
}

TVipStorage::~TVipStorage() = default;

int TVipStorage::getNumberOfVips() const
{
    return static_cast<int>(m_vips.size());
}

bool TVipStorage::hasVipNamedIgnoringCase(const QString& name) const
{
    return std::any_of(m_vips.begin(), m_vips.end(), [&name](const auto& entry) {
        return entry.second.name.compare(name, Qt::CaseInsensitive) == 0;
    });
}

TVipData TVipStorage::getVipDataByName(const QString& name) const
{
    for (const auto& [characterId, vipData] : m_vips) {
        if (vipData.name == name)
            return vipData;
    }
    return emptyVipData();
}

TVipData TVipStorage::getVipData(TCharacterID characterId) const
{
    const auto found = m_vips.find(characterId);
    return found != m_vips.end() ? found->second : emptyVipData();
}

std::vector<TVipData> TVipStorage::getAllVipData() const
{
    std::vector<TVipData> result;
    result.reserve(m_vips.size());
    for (const auto& [characterId, vipData] : m_vips)
        result.push_back(vipData);
    return result;
}

void TVipStorage::addOrUpdateVip(TCharacterID characterId, const QString& name, const QString& description,
                                 quint32 icon, bool notifyOnLogin, EVipState state, const std::vector<quint8>& groups)
{
    TVipData vipData;
    vipData.characterId = characterId;
    vipData.name = name;
    vipData.description = description;
    // The check runs on the full 32-bit value before narrowing. Narrowed first, 257 would pass as
    // icon 1; here it becomes 0.
    vipData.icon = icon > HIGHEST_VIP_ICON ? 0 : static_cast<quint8>(icon);
    vipData.notifyOnLogin = notifyOnLogin;
    vipData.state = state;
    vipData.groups = groups;
    setVipData(vipData);
}

void TVipStorage::setVipData(const TVipData& vipData)
{
    m_vips[vipData.characterId] = vipData;
    Q_EMIT vipDataChangedOrAdded(vipData);
}

void TVipStorage::setVipState(TCharacterID characterId, EVipState state)
{
    const auto found = m_vips.find(characterId);
    if (found == m_vips.end())
        return;
    // Sent for any listed character, whether or not notifyOnLogin is set.
    if (state == VIP_STATE_INITIAL_LOGIN || state == VIP_STATE_LOGOUT)
        Q_EMIT loginOrLogoutStateUpdate(state);
    // Needs the old state, so it comes before the assignment below. From 0 to 4 gives a notice; a
    // following 1 gives none, because 4 is not an offline state. From 2 to 1 gives none either.
    if (found->second.notifyOnLogin && isOffline(found->second.state) && isComingOnline(state))
        publishLoginNotice(found->second);
    // A receiver of the notice may have changed the list; look the entry up again.
    const auto stored = m_vips.find(characterId);
    if (stored == m_vips.end())
        return;
    stored->second.state = state;
    Q_EMIT vipStateChanged(characterId, state);
}

void TVipStorage::publishLoginNotice(const TVipData& vipData)
{
    // The text is built before the first signal, and the entry is not read afterwards, so a
    // receiver may remove it while the notices go out.
    const QString text = qtTrId("speech_volume_vip_has_logged_in").arg(vipData.name);
    Q_EMIT publishGameAction(
        std::make_shared<marok::gameactions::TGameActionSetStatusLine>(text, QColor(240, 240, 240, 255)));
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionAddTextMessage>(
        marok::gameactions::TGameActionAddTextMessage::DEFAULT_TYPE_ID, text, m_statusMessageColor));
}

void TVipStorage::removeVip(TCharacterID characterId)
{
    // Removing an id twice signals once. When the client has already dropped an entry, a second
    // removal is silent.
    if (m_vips.erase(characterId) > 0)
        Q_EMIT vipDataRemoved(characterId);
}

void TVipStorage::setVipGroups(const std::vector<TVipGroup>& groups, qint32 groupLimit)
{
    m_groupLimit = groupLimit;
    // Clearing first drops the groups that the new list no longer has; the limit is already set
    // when the signal goes out.
    m_groups.clear();
    for (const TVipGroup& group : groups)
        m_groups[group.id] = group;
    Q_EMIT vipGroupDataChanged();
}

std::vector<TVipGroup> TVipStorage::getVipGroups() const
{
    std::vector<TVipGroup> result;
    result.reserve(m_groups.size());
    for (const auto& [groupId, group] : m_groups)
        result.push_back(group);
    return result;
}

std::map<quint8, TVipGroup> TVipStorage::getVipGroupMap() const
{
    return m_groups;
}

TVipGroup TVipStorage::getVipGroupByName(const QString& name) const
{
    for (const auto& [groupId, group] : m_groups) {
        if (group.name == name)
            return group;
    }
    // The id 255 marks the miss, as a default-built group carries it.
    return notFoundVipGroup();
}

qint32 TVipStorage::getGroupLimit() const
{
    return m_groupLimit;
}

}  // namespace marok::creatures
