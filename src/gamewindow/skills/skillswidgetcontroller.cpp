/*
 * Builds the rows of the skills widget and keeps their values current. The constructor creates
 * them from one fixed layout and splits them into plain rows, which the entry updater fills by
 * kind, and special rows, which get just a tooltip and a button flag here. Connecting a session
 * points the updater at that session's player data and experience pace. Changes of player data or
 * premium time, and a tooltip about to show, then end in refresh. The hidden progress bars are
 * kept in m_options, changed by the context menu or the stored options and written back through
 * saveWidgetOptions.
 */
#include "gamewindow/skills/skillswidgetcontroller.h"

#include "config/sidebaroptions.h"
#include "creatures/creature.h"
#include "cyclopedia/experiencechangetracker.h"
#include "cyclopedia/progressstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/igamesession.h"
#include "game/playerdata.h"
#include "game/premiumtimestorage.h"
#include "game/skillswidgetentrydata.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "store/storegameactions.h"
#include "uihelpers/experiencegain.h"

#include <QLocale>
#include <QQuickItem>

namespace marok::gamewindow {

namespace {

using game::TSkillsWidgetEntryData;

// The store's category of experience boosts.
constexpr int XP_BOOST_STORE_CATEGORY = 1;

// The leech and critical group headings: their tooltip, and the two kinds it quotes.
struct TSpecialRowTooltip
{
    // The tooltip's first number is the value of this kind, its second the value of kind + 1, so
    // the two kinds must stay neighbours in the numbering.
    int kind;
    const char* textId;
};

constexpr TSpecialRowTooltip SPECIAL_ROW_TOOLTIPS[] = {
    {game::SkillKindCriticalHitChance, "crit_damage_tooltip"},
    {game::SkillKindLifeLeechChance, "life_leech_tooltip"},
    {game::SkillKindManaLeechChance, "mana_leech_tooltip"},
};

// Rounds to no decimals and groups the digits in the English way whatever the user's locale:
// 1234567.4 gives "1,234,567".
QString wholeEnglishNumber(double value)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(value, 'f', 0);
}

// Pairs of kind and separator type, in display order. A kind may come back with another type, as
// the experience gain does for its button, but it may have just one NONE row, because the plain
// rows are looked up by kind alone.
TSkillsWidgetController::TRowLayout makeRowLayout()
{
    using namespace game;
    constexpr int NONE = TSkillsWidgetEntryData::NONE;
    constexpr int CAPTION = TSkillsWidgetEntryData::CAPTION;
    constexpr int SEPARATOR = TSkillsWidgetEntryData::SEPARATOR;
    return {
        {SkillKindLevel, NONE},
        {SkillKindExperience, NONE},
        {SkillKindExperienceGain, NONE},
        {SkillKindExperienceGain, TSkillsWidgetEntryData::XP_BOOST_BUTTON},
        {SkillKindHitpoints, NONE},
        {SkillKindMana, NONE},
        {SkillKindSoulpoints, NONE},
        {SkillKindCapacity, NONE},
        {SkillKindSpeed, NONE},
        {SkillKindFood, NONE},
        {SkillKindStamina, NONE},
        {SkillKindDailyRemainingTournamentPlaytime, NONE},
        {SkillKindEntireRemainingTournamentPlaytime, NONE},
        {SkillKindOfflineTraining, NONE},
        {0, SEPARATOR},
        {SkillKindMagicLevel, NONE},
        {SkillKindFistFighting, NONE},
        {SkillKindClubFighting, NONE},
        {SkillKindSwordFighting, NONE},
        {SkillKindAxeFighting, NONE},
        {SkillKindDistanceFighting, NONE},
        {SkillKindShielding, NONE},
        {SkillKindFishing, NONE},
        {0, SEPARATOR},
        {SkillKindCriticalHitChance, CAPTION},
        {SkillKindCriticalHitChance, NONE},
        {SkillKindCriticalHitExtraDamage, NONE},
        {SkillKindLifeLeechChance, CAPTION},
        {SkillKindLifeLeechChance, NONE},
        {SkillKindLifeLeechAmount, NONE},
        {SkillKindManaLeechChance, CAPTION},
        {SkillKindManaLeechChance, NONE},
        {SkillKindManaLeechAmount, NONE},
        {0, TSkillsWidgetEntryData::BIGGER_SPACE},
        {SkillKindOnslaught, NONE},
        {SkillKindRuse, NONE},
        {SkillKindMomentum, NONE},
    };
}

}  // namespace

const char* const TSkillsWidgetController::WIDGET_URL = "qrc:/qml/skillswidget.qml";

const TSkillsWidgetController::TRowLayout& TSkillsWidgetController::rowLayout()
{
    // Built on the first call and shared from then on. The constructor, the options and the
    // context menu walk this same table, so the menu lists the bars in the order of the rows.
    static const TRowLayout LAYOUT = makeRowLayout();
    return LAYOUT;
}

TSkillsWidgetController::TSkillsWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine)
    , m_entryUpdater(nullptr, nullptr, nullptr, std::make_shared<marok::shared::TExperienceGainChangeTracker>())
{
    publishControllerToItem();
    for (const auto& [kind, separatorType] : rowLayout()) {
        auto pRow = std::make_shared<TSkillsWidgetEntryData>(
            kind, static_cast<TSkillsWidgetEntryData::ESeparatorType>(separatorType));
        // The model and the two row collections hold raw pointers; m_rows shares the ownership
        // that keeps these rows alive as long as the controller.
        m_skillsModel.append(pRow.get());
        if (separatorType == TSkillsWidgetEntryData::NONE) {
            // m_options still has its initial content here; the stored choice arrives with
            // onWidgetOptionsChanged once a session is connected.
            pRow->setProgressBarSwitchedOn(m_options.invisibleProgressBars.count(kind) == 0);
            m_plainRows[kind] = pRow.get();
        } else {
            m_specialRows.push_back(pRow.get());
        }
        m_rows.push_back(std::move(pRow));
    }
    Q_EMIT skillsModelChanged();
    // The item's signals are declared in QML, so they are connected by name.
    if (QQuickItem* pItem = getWidgetQuickItem()) {
        connect(pItem, SIGNAL(requestContextMenu()), this, SLOT(onRequestContextMenu()));
        connect(pItem, SIGNAL(beforeTooltipShow()), this, SLOT(onBeforeTooltipShow()));
        connect(pItem, SIGNAL(openStoreWithXpBoost()), this, SLOT(onStoreXpBoostButtonClicked()));
    }
    m_entryUpdater.setPrecisePercentage(true);
}

TSkillsWidgetController::~TSkillsWidgetController()
{
    // QML drops its references to the rows before they go.
    m_skillsModel.clear();
    Q_EMIT skillsModelChanged();
    disconnect(m_premiumConnection);
}

// Returns null for a kind without a plain row. Headings, separators and the boost button are not
// found here, even when they share their kind with a plain row.
TSkillsWidgetEntryData* TSkillsWidgetController::plainRow(int kind) const
{
    const auto it = m_plainRows.find(kind);
    return it == m_plainRows.end() ? nullptr : it->second;
}

void TSkillsWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    resetGameSession(pGameSession);
    // Both providers are cleared before the session is looked at, so that with a null session the
    // updater does not go on reading the previous character.
    m_entryUpdater.setPlayerDataProvider(nullptr);
    m_entryUpdater.setExperiencePerHourProvider(nullptr);
    if (m_pGameSession) {
        const bool hasOptions = takeSidebarOptionsFollowing(&config::TSidebarOptions::skillsWidgetOptionsChanged);
        const auto pPlayerData = m_pGameSession->getPlayerData();
        m_entryUpdater.setPlayerDataProvider(pPlayerData);
        // Before the character's analyser settings exist the pace reads as none.
        const auto pConfiguration = m_pGameSession->getCharacterConfigurationManager();
        const auto pProgress = pConfiguration ? pConfiguration->getProgressStorage() : nullptr;
        std::shared_ptr<cyclopedia::IExperiencePerHourProvider> pPace;
        if (pProgress)
            pPace = pProgress->getActualExperienceTracker();
        // The updater gets a null object instead of a null pointer while a session is connected
        // but has no experience tracker yet.
        if (!pPace)
            pPace = std::make_shared<marok::shared::TNullExperiencePerHourProvider>();
        m_entryUpdater.setExperiencePerHourProvider(pPace);
        if (pPlayerData)
            m_SessionConnections.addConnection(connect(pPlayerData.get(), &game::TPlayerData::playerDataChanged, this,
                                                       &TSkillsWidgetController::onPlayerDataChanged));
        // Applied once by hand, because the signal reports later changes only.
        if (hasOptions)
            onWidgetOptionsChanged();
    }
    // Also runs without a session: the world then counts as no tournament, so stamina shows and
    // the playtime rows hide, while refresh returns at once and leaves the row values as they
    // were.
    updateTournamentRows();
    refresh();
}

bool TSkillsWidgetController::isTournamentWorld() const
{
    return m_pGameSession && m_pGameSession->getWorldTournamentType() != game::WorldTournamentTypeNone;
}

// Stamina and the two playtime rows exclude each other: on a tournament world stamina is hidden
// and both playtimes show, elsewhere it is the reverse. The rows stay in the model and only their
// visibility changes.
void TSkillsWidgetController::updateTournamentRows()
{
    const bool tournament = isTournamentWorld();
    if (TSkillsWidgetEntryData* pStamina = plainRow(game::SkillKindStamina))
        pStamina->setEntryVisible(!tournament);
    for (const int kind :
         {game::SkillKindDailyRemainingTournamentPlaytime, game::SkillKindEntireRemainingTournamentPlaytime}) {
        if (TSkillsWidgetEntryData* pRow = plainRow(kind))
            pRow->setEntryVisible(tournament);
    }
}

void TSkillsWidgetController::onPlayerDataChanged()
{
    refresh();
}

void TSkillsWidgetController::onBeforeTooltipShow()
{
    refresh();
}

void TSkillsWidgetController::refresh()
{
    // Without a session or player data the rows keep their last values. The check also covers
    // updateSpecialRow, which uses both without testing them.
    if (!m_pGameSession)
        return;
    const auto pPlayerData = m_pGameSession->getPlayerData();
    if (!pPlayerData)
        return;
    // The speed row follows the creature, which the server moves on its own.
    if (const auto pCreature = m_pGameSession->getPlayerCreature().lock())
        pPlayerData->setSpeedValue(pCreature->getSpeed());
    // The map orders the plain rows by ascending kind.
    for (const auto& [kind, pRow] : m_plainRows)
        m_entryUpdater.updateEntry(*pRow);
    for (TSkillsWidgetEntryData* pRow : m_specialRows)
        updateSpecialRow(*pRow);
}

// Works out both values from scratch and sets them even when they are empty or false, so that
// nothing from an earlier refresh remains. The button shows while the player data's boost byte is
// not 0; a heading listed in SPECIAL_ROW_TOOLTIPS gets its text with the two current numbers.
void TSkillsWidgetController::updateSpecialRow(TSkillsWidgetEntryData& row) const
{
    const auto pPlayerData = m_pGameSession->getPlayerData();
    QString tooltip;
    bool showButton = false;
    if (row.getSeparatorType() == TSkillsWidgetEntryData::XP_BOOST_BUTTON) {
        showButton = pPlayerData->getStoreExperienceBoostByte() != 0;
    } else {
        for (const TSpecialRowTooltip& special : SPECIAL_ROW_TOOLTIPS) {
            if (special.kind == row.getKind())
                tooltip = qtTrId(special.textId)
                              .arg(wholeEnglishNumber(pPlayerData->getSkill(special.kind)[0]),
                                   wholeEnglishNumber(pPlayerData->getSkill(special.kind + 1)[0]));
        }
    }
    row.setTooltip(tooltip);
    row.setShowButton(showButton);
}

void TSkillsWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // The old storage must be disconnected first, or its changes would go on triggering refreshes.
    // This connection is kept apart from the session connections because the storage does not come
    // with the session.
    disconnect(m_premiumConnection);
    m_pPremiumTimeStorage = std::move(pPremiumTimeStorage);
    m_entryUpdater.setPremiumTimeStorage(m_pPremiumTimeStorage);
    if (!m_pPremiumTimeStorage)
        return;
    m_premiumConnection = connect(m_pPremiumTimeStorage.get(), &game::TPremiumTimeStorage::premiumTimeChanged, this,
                                  &TSkillsWidgetController::onPlayerDataChanged);
    refresh();
}

// Switches the bar of the row, records the choice and saves it at once. The set names the hidden
// kinds, not the shown ones: from {3, 7}, showing 3 leaves {7}, and hiding 5 then gives {5, 7}.
void TSkillsWidgetController::setProgressBarVisible(int kind, bool visible)
{
    std::set<qint32> hidden = m_options.invisibleProgressBars;
    if (TSkillsWidgetEntryData* pRow = plainRow(kind))
        pRow->setProgressBarSwitchedOn(visible);
    if (visible)
        hidden.erase(kind);
    else
        hidden.insert(kind);
    m_options.invisibleProgressBars = hidden;
    saveWidgetOptions();
}

void TSkillsWidgetController::onWidgetOptionsChanged()
{
    if (!m_pSidebarOptions)
        return;
    // A copy is needed: each setProgressBarVisible call in the loop writes m_options back while it
    // is only partly updated, so the loop must not read from the stored record.
    const config::TSkillsWidgetOptions options = m_pSidebarOptions->getSkillsWidgetOptions();
    // Goes before the loop, because the saves in it store the height and the maximised flag the
    // widget has at that moment.
    applyContentOptions(options.content);
    for (const auto& [kind, separatorType] : rowLayout()) {
        if (separatorType == TSkillsWidgetEntryData::NONE && TSkillsWidgetEntryData::hasProgressBar(kind))
            setProgressBarVisible(kind, options.invisibleProgressBars.count(kind) == 0);
    }
}

void TSkillsWidgetController::saveWidgetOptions()
{
    // Without options a change lasts only in m_options and the rows; the next options record that
    // is loaded replaces it.
    if (!m_pSidebarOptions)
        return;
    fillContentOptions(m_options.content);
    m_pSidebarOptions->setSkillsWidgetOptions(m_options);
}

void TSkillsWidgetController::onRequestContextMenu()
{
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    addMenuEntry(*pMenu, qtTrId("rest_exp_counter"), this, [this] { resetExperienceCounter(); });
    pMenu->addSeparator();
    const bool tournament = isTournamentWorld();
    bool allShown = true;
    for (const auto& [kind, separatorType] : rowLayout()) {
        if (separatorType != TSkillsWidgetEntryData::NONE || !TSkillsWidgetEntryData::hasProgressBar(kind))
            continue;
        // The stamina row is hidden on a tournament world, so it gets no entry and does not count
        // for the tick of the entry that shows all bars.
        if (tournament && kind == game::SkillKindStamina)
            continue;
        const bool shown = m_options.invisibleProgressBars.count(kind) == 0;
        allShown = allShown && shown;
        TContextMenuEntryItem* pEntry = pMenu->addEntry(TSkillsWidgetEntryData::skillCaption(kind), QString());
        pEntry->setCheckable(true);
        // Set before the signal is connected, so that the initial tick does not count as a toggle
        // and trigger a save.
        pEntry->setChecked(shown);
        // A lambda cannot portably capture a structured binding in C++17, hence the plain copy.
        const int toggledKind = kind;
        connect(pEntry, &TContextMenuEntryItem::toggled, this,
                [this, toggledKind](bool Checked) { setProgressBarVisible(toggledKind, Checked); });
    }
    pMenu->addSeparator();
    TContextMenuEntryItem* pShowAll = pMenu->addEntry(qtTrId("show_all_skill_bars"), QString());
    pShowAll->setCheckable(true);
    pShowAll->setChecked(allShown);
    // Works both ways: ticking shows the bars and unticking hides them. It goes through the layout
    // rather than the menu's entries, so stamina is switched too when it has no entry of its own.
    connect(pShowAll, &TContextMenuEntryItem::toggled, this, [this](bool Checked) {
        for (const auto& [kind, separatorType] : rowLayout()) {
            if (separatorType == TSkillsWidgetEntryData::NONE && TSkillsWidgetEntryData::hasProgressBar(kind))
                setProgressBarVisible(kind, Checked);
        }
    });
    pMenu->showContextMenu();
}

// Does nothing without a session, a configuration or a progress storage, so the menu entry may be
// chosen at any time.
void TSkillsWidgetController::resetExperienceCounter()
{
    const auto pConfiguration = m_pGameSession ? m_pGameSession->getCharacterConfigurationManager() : nullptr;
    if (const auto pProgress = pConfiguration ? pConfiguration->getProgressStorage() : nullptr)
        pProgress->reset();
}

void TSkillsWidgetController::onStoreXpBoostButtonClicked()
{
    // The widget does not open the store itself; it emits the action and leaves the handling to
    // whoever is connected to publishGameAction.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionOpenStore>(
        store::TStoreOpenParameters::openByCategoryType(0, XP_BOOST_STORE_CATEGORY)));
}

}  // namespace marok::gamewindow
