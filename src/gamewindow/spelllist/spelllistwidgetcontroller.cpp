/*
 * Keeps the spell list's filter switches in step with the character's sidebar options and offers
 * them in a context menu. A new session brings its stored options, which are written into the
 * proxy flag by flag, and then its player data. In the other direction a menu entry changes a flag
 * on the proxy, whose configChanged signal saves the whole record. A guard keeps these two
 * directions apart while stored options are being applied.
 */
#include "gamewindow/spelllist/spelllistwidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"

namespace marok::gamewindow {

namespace {

using TProxy = TSpellListDataModelSortFilterProxy;

// The flags that the "all vocations" entry tests and sets together; the next list does the same
// for the spell groups.
constexpr std::initializer_list<TProxy::EFlag> SPELL_VOCATION_FLAGS = {TProxy::Druid, TProxy::Knight, TProxy::Paladin,
                                                                       TProxy::Sorcerer};
constexpr std::initializer_list<TProxy::EFlag> SPELL_GROUP_FLAGS = {TProxy::Attack, TProxy::Healing, TProxy::Support};

// The record's switches in the proxy's flag order.
bool config::TSpellListWidgetOptions::*const SPELL_LIST_OPTION_FLAGS[TProxy::FLAG_COUNT] = {
    &config::TSpellListWidgetOptions::showOnlyCurrentVocation, &config::TSpellListWidgetOptions::showOnlyCurrentLevel,
    &config::TSpellListWidgetOptions::showUnknownSpells,       &config::TSpellListWidgetOptions::showDruidSpells,
    &config::TSpellListWidgetOptions::showKnightSpells,        &config::TSpellListWidgetOptions::showPaladinSpells,
    &config::TSpellListWidgetOptions::showSorcererSpells,      &config::TSpellListWidgetOptions::showAttackSpellGroup,
    &config::TSpellListWidgetOptions::showHealingSpellGroup,   &config::TSpellListWidgetOptions::showSupportSpellGroup,
    &config::TSpellListWidgetOptions::showPremiumOnlySpells,   &config::TSpellListWidgetOptions::showFreeSpells,
};

struct TSpellFlagEntry
{
    const char* textId;
    TProxy::EFlag flag;
};

}  // namespace

const char* const TSpellListWidgetController::WIDGET_URL = "qrc:/qml/spelllistwidget.qml";

TSpellListWidgetController::TSpellListWidgetController(game::TSpellInfoStorage* pSpellInfoStorage,
                                                       QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_spellListProxy(pSpellInfoStorage)
{
    // Every changed flag is saved through this connection, so the menu entries only have to set
    // flags.
    connect(&m_spellListProxy, &TProxy::configChanged, this, &TSpellListWidgetController::saveWidgetOptions);
    publishControllerToItem();
}

TSpellListWidgetController::~TSpellListWidgetController() = default;

QVariant TSpellListWidgetController::getSpellListModel() const
{
    // The proxy is a member of this controller, so the pointer is valid only as long as the
    // controller lives. The cast is needed because this getter is const and the variant holds a
    // plain QObject pointer.
    return QVariant::fromValue<QObject*>(const_cast<TProxy*>(&m_spellListProxy));
}

void TSpellListWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    if (m_pGameSession && takeSidebarOptionsFollowing(&config::TSidebarOptions::spellListWidgetOptionsChanged))
        onWidgetOptionsChanged();
    // Also reached without a session: the proxy then forgets the known spells, vocation and level
    // of the last player.
    m_spellListProxy.setPlayerDataSource(m_pGameSession);
}

void TSpellListWidgetController::onWidgetOptionsChanged()
{
    // Without options the proxy keeps the flags it has.
    if (!m_pSidebarOptions)
        return;
    const config::TSpellListWidgetOptions options = m_pSidebarOptions->getSpellListWidgetOptions();
    applyContentOptions(options.content);
    // setFlag emits configChanged for each flag that differs, and saveWidgetOptions runs within
    // that call. The guard therefore has to be up before the first flag and may drop only after
    // the last.
    m_applyingOptions = true;
    // The flag's number picks the record's member: 3 is Druid and leads to showDruidSpells. A new
    // flag needs its entry at the same place in that table.
    for (int flag = 0; flag < TProxy::FLAG_COUNT; ++flag)
        m_spellListProxy.setFlag(TProxy::EFlag(flag), options.*SPELL_LIST_OPTION_FLAGS[flag]);
    m_applyingOptions = false;
}

void TSpellListWidgetController::saveWidgetOptions()
{
    if (!m_pSidebarOptions || m_applyingOptions)
        return;
    // Starts from a fresh record, not from the stored one, so a field that is not filled in here
    // would be saved with its default.
    config::TSpellListWidgetOptions options;
    fillContentOptions(options.content);
    for (int flag = 0; flag < TProxy::FLAG_COUNT; ++flag)
        options.*SPELL_LIST_OPTION_FLAGS[flag] = m_spellListProxy.flag(TProxy::EFlag(flag));
    // If the options report this change back, the flags are already equal and setFlag does
    // nothing.
    m_pSidebarOptions->setSpellListWidgetOptions(options);
}

void TSpellListWidgetController::setFlags(std::initializer_list<EFlag> flags, bool value)
{
    // Each flag that really changes is signalled and saved on its own: going from two vocations to
    // all four saves twice.
    for (const EFlag flag : flags)
        m_spellListProxy.setFlag(flag, value);
}

bool TSpellListWidgetController::allSet(std::initializer_list<EFlag> flags) const
{
    for (const EFlag flag : flags) {
        if (!m_spellListProxy.flag(flag))
            return false;
    }
    return true;
}

void TSpellListWidgetController::onShowContextMenu()
{
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    const auto addFlagEntries = [this, pMenu](std::initializer_list<TSpellFlagEntry> entries) {
        for (const TSpellFlagEntry& entry : entries) {
            // Copied because the entry's list is gone by the time the user picks the entry; the
            // handler below keeps its own value.
            const EFlag flag = entry.flag;
            addToggleMenuEntry(*pMenu, qtTrId(entry.textId), m_spellListProxy.flag(flag), this,
                               [this, flag](bool Checked) { m_spellListProxy.setFlag(flag, Checked); });
        }
    };
    addFlagEntries({{"spelllist_only_current_vocation", TProxy::OnlyCurrentVocation},
                    {"spelllist_only_current_level", TProxy::OnlyCurrentLevel}});
    // The entry reads the other way round than the flag it switches.
    addToggleMenuEntry(*pMenu, qtTrId("spelllist_show_only_known_spells"), !m_spellListProxy.showUnknownSpells(), this,
                       [this](bool Checked) { m_spellListProxy.setShowUnknownSpells(!Checked); });
    pMenu->addSeparator();
    addFlagEntries({{"druid", TProxy::Druid},
                    {"knight", TProxy::Knight},
                    {"paladin", TProxy::Paladin},
                    {"sorcerer", TProxy::Sorcerer}});
    // Ticked only while all four are on, so with three on it is shown unticked. Unticking it turns
    // all four off, and the filter then accepts no spell.
    addToggleMenuEntry(*pMenu, qtTrId("spelllist_all_vocations"), allSet(SPELL_VOCATION_FLAGS), this,
                       [this](bool Checked) { setFlags(SPELL_VOCATION_FLAGS, Checked); });
    pMenu->addSeparator();
    addFlagEntries(
        {{"spell_attack", TProxy::Attack}, {"spell_healing", TProxy::Healing}, {"spell_support", TProxy::Support}});
    // Works on the three group flags in the same way.
    addToggleMenuEntry(*pMenu, qtTrId("spelllist_all_spell_groups"), allSet(SPELL_GROUP_FLAGS), this,
                       [this](bool Checked) { setFlags(SPELL_GROUP_FLAGS, Checked); });
    pMenu->addSeparator();
    // Two separate switches, not a choice of one: both may be on, and both are by default.
    addFlagEntries({{"spelllist_premium_only", TProxy::PremiumSpells}, {"spelllist_free_account", TProxy::FreeSpells}});
    // Shown last, when all entries and their ticks are in place.
    pMenu->showContextMenu();
}

}  // namespace marok::gamewindow
