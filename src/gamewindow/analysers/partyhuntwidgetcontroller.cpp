/*
 * Shows a party hunt's shared figures and running time in the sidebar and offers reset, loot type
 * and copy in its menu. Storage signals are passed on as property changes and refill the member
 * model. The player creature's party flag starts and stops a timer that makes the view reread the
 * session length; outside a party that length is measured up to m_frozenReferenceSeconds instead
 * of the clock. The leader's choices go out through the protocol handler, whereas the local reset
 * changes the storage directly. Session, storage and creature can each be absent, so they are
 * looked up at every use.
 */
#include "gamewindow/analysers/partyhuntwidgetcontroller.h"

#include "creatures/creature.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/partyhuntstorage.h"
#include "game/igamesession.h"
#include "gameactions/clipboardactions.h"
#include "gamewindow/analysers/analyserhelpers.h"
#include "gamewindow/analysers/partyhuntmemberslistmodel.h"
#include "gamewindow/contextmenu/contextmenucontroller.h"
#include "gamewindow/contextmenu/contextmenuentries.h"
#include "shared/clock/clockservice.h"
#include "shared/text/numbertext.h"
#include "uihelpers/texts.h"

#include <QLoggingCategory>

#include <algorithm>

namespace marok::gamewindow {

namespace {

Q_LOGGING_CATEGORY(lcPartyHunt, "marok.gamewindow.partyhunt")

QString partyHuntLine(const char* labelId, const QString& value)
{
    // Passing both texts in one arg call fills both places in a single pass, so a "%1" inside the
    // label or value is not taken for a placeholder.
    return QStringLiteral("%1: %2").arg(qtTrId(labelId), value);
}

QString memberLine(const char* labelId, const QString& value)
{
    // The tab sets a member's figures below the name in the copied text.
    return QLatin1Char('\t') + partyHuntLine(labelId, value);
}

}  // namespace

const char* const TPartyHuntWidgetController::WIDGET_URL = "qrc:/qml/PartyHuntWidget.qml";

TPartyHuntWidgetController::TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::partyHuntAnalyserhWidgetOptionsChanged,
                                   &config::TSidebarOptions::getPartyHuntAnalyserWidgetOptions,
                                   &config::TSidebarOptions::setPartyHuntAnalyserWidgetOptions))
    , m_pMembers(std::make_unique<TPartyHuntMembersListModelSortFilterProxy>())
{
    // The timer carries no time of its own: a tick makes the view read sessionLengthString again,
    // which computes from the clock, so late or lost ticks do not add up to an error.
    m_sessionLengthTimer.setInterval(SESSION_LENGTH_INTERVAL_MILLISECONDS);
    m_sessionLengthTimer.setSingleShot(false);
    connect(&m_sessionLengthTimer, &QTimer::timeout, this, &TPartyHuntWidgetController::sessionLengthChanged);
    publishControllerToItem();
}

TPartyHuntWidgetController::~TPartyHuntWidgetController()
{
    // The view's bindings read the model until the item is gone.
    m_SessionConnections.disconnectAll();
}

std::shared_ptr<cyclopedia::TPartyHuntStorage> TPartyHuntWidgetController::storage() const
{
    return m_pGameSession ? m_pGameSession->getPartyHuntStorage() : nullptr;
}

std::shared_ptr<creatures::TCreature> TPartyHuntWidgetController::playerCreature() const
{
    // The session hands out a weak reference. Locking it keeps the creature alive while the caller
    // uses it, and gives null when there is no player creature.
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

void TPartyHuntWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // The running timer belongs to the previous session's player. It starts again in
    // onPlayerPartyFlagChagned if the new player is in a party.
    m_sessionLengthTimer.stop();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    const auto pStorage = storage();
    if (pStorage) {
        using TP = TPartyHuntWidgetController;
        using TStorage = cyclopedia::TPartyHuntStorage;
        // Used within this block and not stored, so capturing pStorage by reference is enough; the
        // connections themselves hold the raw pointer.
        auto follow = [this, &pStorage](auto signal, auto slot) {
            m_SessionConnections.addConnection(connect(pStorage.get(), signal, this, slot));
        };
        // Followed twice on purpose: the signal makes QML read the totals again, the slot refills
        // the member rows.
        follow(&TStorage::partyHuntDataChanged, &TP::partyHuntDataChanged);
        follow(&TStorage::partyHuntDataChanged, &TP::onPartyHuntDataChanged);
        follow(&TStorage::sessionStartChanged, &TP::sessionLengthChanged);
        follow(&TStorage::lootTypeChanged, &TP::lootTypeChanged);
        follow(&TStorage::partyLeaderIDChanged, &TP::onPartyLeaderIDChanged);
        // The player creature may appear after the session is connected. This signal then makes up
        // for the null creature found below.
        m_SessionConnections.addConnection(connect(m_pGameSession.get(),
                                                   &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                                                   &TP::tryConnectToPlayerPartyStateSignal));
        if (const auto pPlayer = playerCreature())
            connectToPlayerCreature(pPlayer);
    }
    // Announced without a storage too, so that a view left without a session falls back to zero
    // totals and an empty member list instead of the previous session's figures.
    Q_EMIT partyHuntDataChanged();
    Q_EMIT sessionLengthChanged();
    Q_EMIT lootTypeChanged();
    onPartyHuntDataChanged();
    m_pMembers->members().setLeaderId(pStorage ? pStorage->getPartyLeaderID() : 0);
}

void TPartyHuntWidgetController::setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    // Premium decides only what the menu offers when it opens.
    m_premium.set(std::move(pPremiumTimeStorage), this, [] {});
}

void TPartyHuntWidgetController::tryConnectToPlayerPartyStateSignal()
{
    if (const auto pPlayer = playerCreature())
        connectToPlayerCreature(pPlayer);
}

void TPartyHuntWidgetController::connectToPlayerCreature(const std::shared_ptr<creatures::TCreature>& pPlayer)
{
    // The creature can be announced more than once in a session. Without this, the slot would run
    // once per leftover connection at each flag change.
    disconnect(m_playerConnection);
    m_playerConnection = connect(pPlayer.get(), &creatures::TCreature::playerPartyFlagChanged, this,
                                 &TPartyHuntWidgetController::onPlayerPartyFlagChagned);
    // Registered here as well, so that dropping the session's connections also ends this one.
    m_SessionConnections.addConnection(m_playerConnection);
    // The signal reports changes, and the player may already be in a party, so the present state
    // is applied by hand once.
    onPlayerPartyFlagChagned();
}

void TPartyHuntWidgetController::onPlayerPartyFlagChagned()
{
    const auto pPlayer = playerCreature();
    if (!pPlayer)
        return;
    if (pPlayer->isPartyMember())
        m_sessionLengthTimer.start();
    else
        m_sessionLengthTimer.stop();
    // Taken on joining as well as on leaving, but read while the player is outside a party. With a
    // start at 1000 and leaving at 1600, the length stays at 600 seconds however late it is read.
    m_frozenReferenceSeconds = currentSeconds();
    Q_EMIT sessionLengthChanged();
}

qint64 TPartyHuntWidgetController::currentSeconds() const
{
    const auto pClock = m_pGameSession ? m_pGameSession->getClockService() : nullptr;
    // The session start counts in whole seconds, so the milliseconds are cut off: 1999 gives 1.
    // Without a clock the result is 0.
    return pClock ? pClock->currentTimestampMilliseconds() / 1000 : 0;
}

qint64 TPartyHuntWidgetController::referenceSeconds() const
{
    const auto pPlayer = playerCreature();
    // A missing creature is treated like one outside a party and gets the frozen moment.
    return pPlayer && pPlayer->isPartyMember() ? currentSeconds() : m_frozenReferenceSeconds;
}

QString TPartyHuntWidgetController::sessionLengthString() const
{
    const auto pStorage = storage();
    // Widened to a signed type before the subtraction, so a reference below the start gives a
    // negative number and not a huge unsigned one. A start of 0 means that no session has begun.
    const qint64 start = pStorage ? qint64(pStorage->getSessionStart()) : 0;
    // A reference before the start (no player creature yet) reads as no time at all.
    const qint64 elapsed = start == 0 ? 0 : referenceSeconds() - start;
    return analyserSessionLengthText(elapsed * 1000);
}

QString TPartyHuntWidgetController::lootTypeString() const
{
    const auto pStorage = storage();
    // Without a storage the text is the market one, the same as for a loot type of zero.
    return qtTrId(pStorage && pStorage->getLootType() ? "partyhunt_loot_type_leader" : "partyhunt_loot_type_market");
}

qulonglong TPartyHuntWidgetController::totalGain() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getTotalGain() : 0;
}

qulonglong TPartyHuntWidgetController::totalWaste() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getTotalWaste() : 0;
}

// Signed, unlike gain and waste, because a balance can fall below zero.
qlonglong TPartyHuntWidgetController::totalBalance() const
{
    const auto pStorage = storage();
    return pStorage ? pStorage->getTotalBalance() : 0;
}

QVariant TPartyHuntWidgetController::partyMemberModel() const
{
    // The controller keeps ownership through m_pMembers; the view gets a plain pointer to the
    // sorting proxy, not to the model beneath it.
    return QVariant::fromValue<QObject*>(m_pMembers.get());
}

void TPartyHuntWidgetController::onPartyHuntDataChanged()
{
    const auto pStorage = storage();
    // The full list is handed over at each change, and setMembers works out which roles differ.
    // Without a storage an empty list clears the rows.
    m_pMembers->members().setMembers(pStorage ? pStorage->getPartyMembers()
                                              : std::vector<cyclopedia::TPartyMemberData>());
}

void TPartyHuntWidgetController::onPartyLeaderIDChanged()
{
    const auto pStorage = storage();
    m_pMembers->members().setLeaderId(pStorage ? pStorage->getPartyLeaderID() : 0);
}

void TPartyHuntWidgetController::resetLocally()
{
    if (const auto pStorage = storage())
        pStorage->resetLocally();
    // Cleared along with the storage, so that a moment from the old session is not measured
    // against a later start before the party flag changes again.
    m_frozenReferenceSeconds = 0;
    Q_EMIT sessionLengthChanged();
}

void TPartyHuntWidgetController::requestConfigurationContextMenu()
{
    TContextMenuController* pMenu = clearedSharedContextMenu();
    if (pMenu == nullptr)
        return;
    const auto pStorage = storage();
    const auto pPlayer = playerCreature();
    // Stays false for a party member who is not the leader. Their menu holds the copy entry alone,
    // and a separator would have nothing above it.
    bool hasEntries = false;
    if (pStorage && pPlayer) {
        const bool leader = pPlayer->getId() == pStorage->getPartyLeaderID();
        const bool member = pPlayer->isPartyMember();
        // Matching the leader's id is not enough: a player whom the storage still names as leader
        // but who is in no party gets the local reset below.
        if (leader && member) {
            // The handler is fetched at the click, because the session may have ended while the
            // menu was open.
            addMenuEntry(*pMenu, qtTrId("partyhunt_rest_for_group"), this, [this] {
                if (const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler()
                                                         : nullptr)
                    pHandler->requestResetPartyHuntAnalyser();
            });
            if (m_premium.hasPremium()) {
                // The offered mode is the opposite of the current one: a non-zero loot type gives
                // 0, market, and zero gives 1, leader. It is captured by value, so the click sends
                // what the label said even if the storage has changed since.
                const int mode = pStorage->getLootType() ? 0 : 1;
                addMenuEntry(
                    *pMenu, qtTrId(mode == 0 ? "partyhunt_set_loot_type_market" : "partyhunt_set_loot_type_leader"),
                    this, [this, mode] {
                        if (const auto pHandler = m_pGameSession ? m_pGameSession->getCyclopediaProtocolMessageHandler()
                                                                 : nullptr)
                            pHandler->requestSetPartyHuntPriceMode(mode);
                    });
            }
            hasEntries = true;
        } else if (!member) {
            addMenuEntry(*pMenu, qtTrId("partyhunt_rest_local"), this, [this] { resetLocally(); });
            hasEntries = true;
        }
    } else {
        qCInfo(lcPartyHunt) << "Without a party hunt or player creature the menu offers the local reset only";
        addMenuEntry(*pMenu, qtTrId("partyhunt_rest_local"), this, [this] { resetLocally(); });
        hasEntries = true;
    }
    if (hasEntries)
        pMenu->addSeparator();
    // The text is put together at the click, not when the menu opens, so the copied figures are
    // those of that moment.
    addMenuEntry(*pMenu, qtTrId("huntinganalyser_copy_data"), this, [this] {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionCopyTrustedTextToClipboard>(copyText()));
    });
    pMenu->showContextMenu();
}

QString TPartyHuntWidgetController::copyText() const
{
    const auto pStorage = storage();
    if (!pStorage)
        return QString();
    QStringList lines;
    // Without a start there is no time span to name, so the line is left out. The end is clamped
    // before it is narrowed to 32 bits, where 4294967296 would otherwise wrap to 0 and print as
    // the earliest date.
    if (pStorage->getSessionStart() != 0)
        lines.append(
            qtTrId("huntinganalyser_session_time")
                .arg(uihelpers::dateTimeText(pStorage->getSessionStart(), true),
                     uihelpers::dateTimeText(quint32(std::clamp<qint64>(referenceSeconds(), 0, 0xFFFFFFFFLL)), true)));
    lines.append(partyHuntLine("huntinganalyser_sessionlength", sessionLengthString()));
    lines.append(partyHuntLine("partyhunt_loot_type_label", lootTypeString()));
    lines.append(partyHuntLine("huntinganalyser_gain",
                               shared::formatNumberWithThousandSeparators(quint64(pStorage->getTotalGain()))));
    lines.append(partyHuntLine("huntinganalyser_waste",
                               shared::formatNumberWithThousandSeparators(quint64(pStorage->getTotalWaste()))));
    // Cast to a signed type, unlike the two lines above, so that a loss keeps its minus sign.
    lines.append(partyHuntLine("huntinganalyser_gain_waste_sum",
                               shared::formatNumberWithThousandSeparators(qint64(pStorage->getTotalBalance()))));
    // Works on a copy, so sorting leaves the storage's order alone. The comparison is the same as
    // the proxy's, which lists the members as the widget shows them; equal names keep the
    // storage's order.
    std::vector<cyclopedia::TPartyMemberData> members = pStorage->getPartyMembers();
    std::stable_sort(members.begin(), members.end(),
                     [](const cyclopedia::TPartyMemberData& left, const cyclopedia::TPartyMemberData& right) {
                         return QString::compare(left.name, right.name, Qt::CaseInsensitive) < 0;
                     });
    const quint32 leaderId = pStorage->getPartyLeaderID();
    for (const cyclopedia::TPartyMemberData& member : members) {
        // Matched by id, so a leader who is not among the members leaves the list without a mark.
        lines.append(member.characterId == leaderId ? QStringLiteral("%1 (Leader)").arg(member.name) : member.name);
        lines.append(
            memberLine("huntinganalyser_gain", shared::formatNumberWithThousandSeparators(quint64(member.gain))));
        lines.append(
            memberLine("huntinganalyser_waste", shared::formatNumberWithThousandSeparators(quint64(member.waste))));
        lines.append(memberLine("huntinganalyser_gain_waste_sum",
                                shared::formatNumberWithThousandSeparators(qint64(member.balance))));
        lines.append(memberLine("damage", shared::formatNumberWithThousandSeparators(member.damage)));
        lines.append(memberLine("healing", shared::formatNumberWithThousandSeparators(member.healing)));
    }
    // Line breaks go between the lines, so the copied text does not end with one.
    return lines.join(QLatin1Char('\n'));
}

}  // namespace marok::gamewindow
