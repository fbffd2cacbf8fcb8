/*
 * Feeds two rows of cooldown icons to a QML item as lists of QObjects that stay owned on the C++
 * side. A change signal from the session's cooldown storage only sets a dirty flag; the next
 * updateCooldowns call reads the storage at that frame's timestamp and replaces both rows. Rows
 * are replaced through writeRow, which keeps the old objects alive until the item has the new
 * list. Changing the session puts the idle group icons back and empties the spell row before the
 * new storage is connected.
 */
#include "gamewindow/overlays/cooldownbarcontroller.h"

#include "game/cooldownstorage.h"
#include "game/igamesession.h"
#include "game/runetable.h"
#include "gamewindow/overlays/cooldownprogressdataforqml.h"
#include "shared/images/imageurls.h"
#include "shared/product/imageproviders.h"
#include "uihelpers/texts.h"

#include <QVariant>

namespace marok::gamewindow {

namespace {

const char* const COOLDOWNBAR_GROUPS_PROPERTY = "spellGroupCooldowns";
const char* const COOLDOWNBAR_SPELLS_PROPERTY = "spellCooldowns";
const QString COOLDOWNBAR_SPELL_ICONS_ID = QStringLiteral("spell-icons-20x20");

std::unique_ptr<TCooldownProgressDataForQML> groupProgress(quint8 group, qint64 remaining, qint64 total)
{
    return std::make_unique<TCooldownProgressDataForQML>(marok::shared::spellGroupIconImageUrl(group), remaining, total,
                                                         marok::uihelpers::spellGroupName(group));
}

}  // namespace

// Of the numbers 1 to 10 only 5 is missing, so the idle row has nine icons.
const std::vector<quint8> TCooldownBarController::IDLE_GROUPS = {1, 2, 3, 4, 6, 7, 8, 9, 10};

TCooldownBarController::TCooldownBarController(const game::TStaticSpellInfoMap& spellTable, QQuickItem* pItem,
                                               QObject* pParent)
    : QObject(pParent)
    , m_spellTable(spellTable)
    , m_pItem(pItem)
{
    showIdleGroupRow();
}

TCooldownBarController::~TCooldownBarController()
{
    m_connections.disconnectAll();
    // The item may outlive the bar: it must not keep pointers to the objects that go now.
    if (!m_pItem.isNull()) {
        m_pItem->setProperty(COOLDOWNBAR_GROUPS_PROPERTY, QVariant::fromValue(QList<QObject*>()));
        m_pItem->setProperty(COOLDOWNBAR_SPELLS_PROPERTY, QVariant::fromValue(QList<QObject*>()));
    }
}

void TCooldownBarController::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pCooldownStorage.reset();
    // Both rows are reset before the new session is looked at, so a null session can return early
    // and still leaves the idle display behind.
    showIdleGroupRow();
    writeRow(COOLDOWNBAR_SPELLS_PROPERTY, m_spellRow, {});
    m_connections.disconnectAll();
    m_pGameSession = pGameSession;
    if (!m_pGameSession)
        return;
    m_pCooldownStorage = m_pGameSession->getCooldownStorage();
    if (m_pCooldownStorage)
        m_connections.addConnection(connect(m_pCooldownStorage.get(),
                                            &game::TCooldownStorage::spellOrSpellGroupCooldownChanged, this,
                                            &TCooldownBarController::markCooldownsDirty));
}

void TCooldownBarController::markCooldownsDirty()
{
    // Just a flag: any number of changes between two frames costs one rebuild.
    m_dirty = true;
}

void TCooldownBarController::updateCooldowns(qint64 timestampMilliseconds)
{
    // A flag that is set while there is no storage survives this return and leads to a rebuild in
    // the first frame that has one.
    if (!m_dirty || !m_pGameSession || !m_pCooldownStorage)
        return;
    TProgressList groups;
    for (const game::TSpellGroupCooldownEntry& entry :
         m_pCooldownStorage->getSpellGroupCooldowns(timestampMilliseconds))
        groups.push_back(groupProgress(entry.group, entry.remaining, entry.total));
    writeRow(COOLDOWNBAR_GROUPS_PROPERTY, m_groupRow, std::move(groups));

    TProgressList spells;
    for (const game::TSpellCooldownEntry& entry : m_pCooldownStorage->getActiveSpellCooldowns(timestampMilliseconds)) {
        const auto found = m_spellTable.find(entry.spell);
        if (found == m_spellTable.end())
            continue;
        // The whole id is checked: a low byte inside the strip says nothing about the id.
        const quint16 iconId = found->second.iconIndex;
        if (iconId >= marok::shared::spellIcons20x20Count)
            continue;
        spells.push_back(std::make_unique<TCooldownProgressDataForQML>(
            QStringLiteral("image://%1/%2").arg(COOLDOWNBAR_SPELL_ICONS_ID).arg(iconId), entry.remaining, entry.total,
            spellTooltip(entry.spell)));
    }
    writeRow(COOLDOWNBAR_SPELLS_PROPERTY, m_spellRow, std::move(spells));
    m_dirty = false;
}

QString TCooldownBarController::spellTooltip(game::ESpell spell) const
{
    const auto found = m_spellTable.find(spell);
    if (found == m_spellTable.end())
        return QString();
    qint64 cooldown = found->second.cooldown;
    quint16 runeObjectTypeId = 0;
    // Where the spell has a rune with an entry in the rune table, the rune's cooldown replaces the
    // spell's own; without such an entry the spell's value stays.
    if (game::findRuneObjectTypeForSpell(spell, runeObjectTypeId)) {
        const game::TRuneTable& runes = game::getRuneTable();
        const auto rune = runes.find(runeObjectTypeId);
        if (rune != runes.end())
            cooldown = rune->second.cooldown;
    }
    // The integer division drops part seconds, so 2500 reads as 2. Name and number go into one arg
    // call, so a place marker inside a spell name is not filled in again.
    return qtTrId("spellcooldown_individual_spell").arg(found->second.name, QString::number(cooldown / 1000));
}

void TCooldownBarController::showIdleGroupRow()
{
    TProgressList groups;
    // 0 remaining of 1 stands for a cooldown that has run out, with a total that can be divided
    // by.
    for (quint8 group : IDLE_GROUPS)
        groups.push_back(groupProgress(group, 0, 1));
    writeRow(COOLDOWNBAR_GROUPS_PROPERTY, m_groupRow, std::move(groups));
}

void TCooldownBarController::writeRow(const char* propertyName, TProgressList& row, TProgressList newRow)
{
    QList<QObject*> objects;
    objects.reserve(int(newRow.size()));
    for (const auto& pProgress : newRow)
        objects.append(pProgress.get());
    if (!m_pItem.isNull())
        m_pItem->setProperty(propertyName, QVariant::fromValue(objects));
    // After the swap the parameter holds the old objects and destroys them when it goes out of
    // scope, by which time the item already has the new list.
    row.swap(newRow);
}

}  // namespace marok::gamewindow
