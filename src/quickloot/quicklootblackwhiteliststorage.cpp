/*
 * Holds a character's blacklist and whitelist of object types, of which the list type picks one
 * for adding, removing and lookup. Edits by the player emit configurationChangedFromUserInput only
 * after the data has changed, so a receiver reads the new state. Loading through fromJson fills
 * the same members without that signal. Both lists are saved whichever is selected, so switching
 * back brings the other one up unchanged.
 */
#include "quickloot/quicklootblackwhiteliststorage.h"

#include <QJsonArray>
#include <QJsonObject>

#include <stdexcept>

namespace marok::quickloot {

namespace quicklootblackwhiteliststorage {

const QString LIST_TYPE_KEY = QStringLiteral("listType");
const QString BLACKLIST_KEY = QStringLiteral("blacklistTypes");
const QString WHITELIST_KEY = QStringLiteral("whitelistTypes");
const QString BLACKLIST_NAME = QStringLiteral("blacklist");
const QString WHITELIST_NAME = QStringLiteral("whitelist");

// The set has no defined order, so the same ids may be written in a different sequence from one
// save to the next.
QJsonArray idsToJson(const TQuickLootBlackWhitelistStorage::TObjectTypeIds& ids)
{
    QJsonArray array;
    for (const quint16 id : ids)
        array.append(int(id));
    return array;
}

void readIds(const QJsonValue& value, TQuickLootBlackWhitelistStorage::TObjectTypeIds& ids)
{
    if (!value.isArray())
        return;
    for (const QJsonValue& element : value.toArray()) {
        // The test runs before each insert and counts what the set holds, so repeated ids use up
        // no room. With 600 distinct ids, the first 500 are kept and reading stops at the next
        // element.
        if (ids.size() >= TQuickLootBlackWhitelistStorage::MAXIMUM_LIST_SIZE)
            return;
        if (element.isDouble())
            ids.insert(quint16(element.toInt()));
    }
}

}  // namespace quicklootblackwhiteliststorage

namespace qlbw = quicklootblackwhiteliststorage;

TQuickLootBlackWhitelistStorage::TQuickLootBlackWhitelistStorage(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
}

TQuickLootBlackWhitelistStorage::~TQuickLootBlackWhitelistStorage() = default;

QString TQuickLootBlackWhitelistStorage::getKey() const
{
    return QStringLiteral("lootBlackWhitelist");
}

QJsonObject TQuickLootBlackWhitelistStorage::toJson() const
{
    QJsonObject section;
    section.insert(qlbw::BLACKLIST_KEY, qlbw::idsToJson(m_blacklist));
    section.insert(qlbw::WHITELIST_KEY, qlbw::idsToJson(m_whitelist));
    switch (m_listType) {
    case LOOT_LIST_BLACKLIST:
        section.insert(qlbw::LIST_TYPE_KEY, qlbw::BLACKLIST_NAME);
        break;
    case LOOT_LIST_WHITELIST:
        section.insert(qlbw::LIST_TYPE_KEY, qlbw::WHITELIST_NAME);
        break;
    default:
        // Both setListType and fromJson store only 0 or 1, so this is reached only if a new list
        // type is added without a case here.
        throw std::runtime_error("Unhandled enum value");
    }
    return section;
}

void TQuickLootBlackWhitelistStorage::fromJson(const QJsonObject& section)
{
    // Whatever is stored under the key other than the exact whitelist name, even a number, selects
    // the blacklist.
    if (section.contains(qlbw::LIST_TYPE_KEY))
        m_listType = section.value(qlbw::LIST_TYPE_KEY).toString() == qlbw::WHITELIST_NAME ? LOOT_LIST_WHITELIST
                                                                                           : LOOT_LIST_BLACKLIST;
    m_blacklist.clear();
    m_whitelist.clear();
    qlbw::readIds(section.value(qlbw::BLACKLIST_KEY), m_blacklist);
    qlbw::readIds(section.value(qlbw::WHITELIST_KEY), m_whitelist);
}

bool TQuickLootBlackWhitelistStorage::addObjectType(quint16 objectTypeId)
{
    TObjectTypeIds& list = selectedList();
    // With 499 entries a new type still fits and makes 500; after that each add is refused until
    // one is removed. A refusal emits nothing.
    if (list.size() >= MAXIMUM_LIST_SIZE || list.count(objectTypeId) != 0)
        return false;
    list.insert(objectTypeId);
    Q_EMIT configurationChangedFromUserInput();
    return true;
}

void TQuickLootBlackWhitelistStorage::removeObjectType(quint16 objectTypeId)
{
    // erase returns how many entries went, so removing a type that isn't listed causes no save and
    // no message.
    if (selectedList().erase(objectTypeId) != 0)
        Q_EMIT configurationChangedFromUserInput();
}

void TQuickLootBlackWhitelistStorage::clearSelectedList()
{
    selectedList().clear();
    Q_EMIT configurationChangedFromUserInput();
}

bool TQuickLootBlackWhitelistStorage::containsObjectType(quint16 objectTypeId) const
{
    return getSelectedList().count(objectTypeId) != 0;
}

void TQuickLootBlackWhitelistStorage::setListType(int listType)
{
    // Unknown numbers become the blacklist before the comparison: 7 turns into 0, and does nothing
    // if the blacklist is already selected.
    const int type = listType == LOOT_LIST_WHITELIST ? LOOT_LIST_WHITELIST : LOOT_LIST_BLACKLIST;
    if (type == m_listType)
        return;
    m_listType = type;
    Q_EMIT configurationChangedFromUserInput();
}

const TQuickLootBlackWhitelistStorage::TObjectTypeIds& TQuickLootBlackWhitelistStorage::getSelectedList() const
{
    // The reference is to the member itself, not a copy. It follows later edits, but after a
    // switch of list type it still points to the list chosen before.
    return m_listType == LOOT_LIST_WHITELIST ? m_whitelist : m_blacklist;
}

TQuickLootBlackWhitelistStorage::TObjectTypeIds& TQuickLootBlackWhitelistStorage::selectedList()
{
    return m_listType == LOOT_LIST_WHITELIST ? m_whitelist : m_blacklist;
}

}  // namespace marok::quickloot
