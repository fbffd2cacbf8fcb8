/*
 * Connects the exiva options dialog to the storage of the current game session. Storage signals
 * refresh m_settings, the QML setters change only that copy, and applyButtonClicked packs it with
 * the two name lists into one published action. The lists are not part of the copy: their text is
 * read from the storage and comes back from QML as arguments. connectToGameSession has to run
 * before there is a storage to read from or apply to.
 */
#include "gamewindow/exivaoptions/exivaoptionsdialogcontroller.h"

#include "exivaoptions/exivaoptionsstorage.h"
#include "game/gamesessiontypes.h"
#include "game/igamesession.h"
#include "gamewindow/framework/routedcontroller.h"

#include <QStringList>
#include <QtDebug>

#include <exception>
#include <set>

namespace marok::gamewindow {

namespace {

// Pasted lists end their lines in "\r\n" and carry stray blanks: names are trimmed so that they
// match the characters they stand for.
std::set<QString> exivaWhitelistNamesFromText(const QString& text)
{
    // The set sorts the names and drops duplicates, comparing case. "Bob \r\n\r\nAnna\r\nBob"
    // splits into "Bob \r", "\r", "Anna\r" and "Bob", and ends as Anna and Bob.
    std::set<QString> names;
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        // A line holding only "\r" is not an empty part for split, so emptiness is tested again
        // after trimming.
        const QString name = line.trimmed();
        if (!name.isEmpty())
            names.insert(name);
    }
    return names;
}

QString exivaWhitelistText(const std::set<QString>& names)
{
    QString text;
    for (const QString& name : names)
        text += name + QLatin1Char('\n');
    // One more line feed follows the last name: Anna and Bob give "Anna\nBob\n\n", and an empty
    // set gives "\n". Reading the text back yields the same names, as blank lines are skipped.
    return text + QLatin1Char('\n');
}

}  // namespace

const QUrl TExivaOptionsDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ExivaOptionsDialog.qml"));

TExivaOptionsDialogController::TExivaOptionsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_notice(pEngine, pParentItem)
{
    m_notice.m_CloseDialogOnButtonClick = true;
    // Guild and party start out allowed, and these values stand until a storage delivers its own.
    m_settings.allowGuild = true;
    m_settings.allowParty = true;
}

TExivaOptionsDialogController::~TExivaOptionsDialogController() = default;

void TExivaOptionsDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

// Accepts null, which leaves the controller without session and storage. The old session's dialog
// is closed and its connections are cut before the new storage is fetched, so signals of the old
// storage no longer reach this object.
void TExivaOptionsDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    closeDialog();
    m_connections.disconnectAll();
    m_pStorage.reset();
    m_pGameSession = pGameSession;
    if (m_pGameSession) {
        m_pStorage = m_pGameSession->getExivaOptionsStorage();
        if (m_pStorage) {
            using exivaoptions::TExivaOptionsStorage;
            const TExivaOptionsStorage* pStorage = m_pStorage.get();
            // Each connection is recorded, because the next session change must be able to remove
            // it.
            m_connections.addConnection(connect(pStorage, &TExivaOptionsStorage::allowEveryoneChanged, this,
                                                &TExivaOptionsDialogController::onAllowEveryoneChanged));
            m_connections.addConnection(connect(pStorage, &TExivaOptionsStorage::allowedGroupsChanged, this,
                                                &TExivaOptionsDialogController::onAllowedGroupsChanged));
            // The whitelist signals are passed straight on: the getters read the storage each
            // time, so there is no copy to refresh.
            m_connections.addConnection(connect(pStorage, &TExivaOptionsStorage::characterWhitelistChanged, this,
                                                &TExivaOptionsDialogController::characterWhitelistChanged));
            m_connections.addConnection(connect(pStorage, &TExivaOptionsStorage::guildWhitelistChanged, this,
                                                &TExivaOptionsDialogController::guildWhitelistChanged));
        }
    }
    // The storage announces only later changes, so its present values are loaded by hand. This
    // also makes QML read the properties again when there is no storage.
    onAllowEveryoneChanged();
    onAllowedGroupsChanged();
    Q_EMIT characterWhitelistChanged();
    Q_EMIT guildWhitelistChanged();
}

void TExivaOptionsDialogController::onAllowEveryoneChanged()
{
    m_settings.allowEveryone = m_pStorage ? m_pStorage->getAllowEveryone() : false;
    Q_EMIT allowEveryoneChanged();
}

void TExivaOptionsDialogController::onAllowedGroupsChanged()
{
    // Without a storage the five group switches stay as they are, whereas allowEveryone falls back
    // to false.
    if (m_pStorage) {
        m_settings.allowGuild = m_pStorage->getAllowGuild();
        m_settings.allowParty = m_pStorage->getAllowParty();
        m_settings.allowVIPs = m_pStorage->getAllowVIPs();
        m_settings.allowCharacterWhitelist = m_pStorage->getAllowCharacterWhitelist();
        m_settings.allowGuildWhitelist = m_pStorage->getAllowGuildWhitelist();
    }
    Q_EMIT allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowEveryone(bool allow)
{
    // An unchanged value emits nothing, which keeps a QML binding that writes the value back from
    // going round in circles.
    if (m_settings.allowEveryone == allow)
        return;
    m_settings.allowEveryone = allow;
    Q_EMIT allowEveryoneChanged();
}

// The member pointer names the switch to change, so the five group setters share one comparison
// and one signal. That signal makes QML read all five again.
void TExivaOptionsDialogController::setAllowedGroup(bool exivaoptions::TExivaOptionsSettings::*pSetting, bool allow)
{
    if (m_settings.*pSetting == allow)
        return;
    m_settings.*pSetting = allow;
    Q_EMIT allowedGroupsChanged();
}

void TExivaOptionsDialogController::setAllowGuild(bool allow)
{
    setAllowedGroup(&exivaoptions::TExivaOptionsSettings::allowGuild, allow);
}

void TExivaOptionsDialogController::setAllowParty(bool allow)
{
    setAllowedGroup(&exivaoptions::TExivaOptionsSettings::allowParty, allow);
}

void TExivaOptionsDialogController::setAllowVIPs(bool allow)
{
    setAllowedGroup(&exivaoptions::TExivaOptionsSettings::allowVIPs, allow);
}

void TExivaOptionsDialogController::setAllowCharacterWhitelist(bool allow)
{
    setAllowedGroup(&exivaoptions::TExivaOptionsSettings::allowCharacterWhitelist, allow);
}

void TExivaOptionsDialogController::setAllowGuildWhitelist(bool allow)
{
    setAllowedGroup(&exivaoptions::TExivaOptionsSettings::allowGuildWhitelist, allow);
}

QString TExivaOptionsDialogController::characterWhitelist() const
{
    return m_pStorage ? exivaWhitelistText(m_pStorage->getCharacterWhitelist()) : QString();
}

QString TExivaOptionsDialogController::guildWhitelist() const
{
    return m_pStorage ? exivaWhitelistText(m_pStorage->getGuildWhitelist()) : QString();
}

void TExivaOptionsDialogController::handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction)
{
    if (pGameAction && pGameAction->getType() == SHOW_EXIVA_OPTIONS_ACTION)
        showExivaOptions();
}

void TExivaOptionsDialogController::showExivaOptions()
{
    // Reached from game actions: a view that fails to load is logged, never thrown on.
    try {
        // Without a session the world type is unknown and the dialog itself is shown, not the
        // notice.
        if (m_pGameSession && m_pGameSession->getWorldType() != game::WorldTypeOptionalPvp) {
            m_notice.showMessage(qtTrId("exivaoptions_only_optional_pvp_caption"),
                                 qtTrId("exivaoptions_only_optional_pvp_text"), createOkButtons());
            return;
        }
        createDialogItem();
        // Named with its class, so the base's version runs whatever a subclass overrides. The item
        // has to be created first.
        TDialogControllerBase::showDialog();
    } catch (const std::exception& error) {
        qWarning() << "The exiva options cannot be shown:" << error.what();
    }
}

// Covers the notice as well as the dialog and emits dialogClosed even when neither was open, as
// can happen on a session change.
void TExivaOptionsDialogController::closeDialog()
{
    m_notice.closeDialog();
    destroyDialogItem();
    Q_EMIT dialogClosed();
}

void TExivaOptionsDialogController::closeButtonClicked()
{
    closeDialog();
}

void TExivaOptionsDialogController::applyButtonClicked(const QString& CharacterWhitelistString,
                                                       const QString& GuildWhitelistString)
{
    // Without a storage nothing is published, yet the OK button still closes the dialog.
    if (!m_pStorage)
        return;
    exivaoptions::TExivaOptionsWhitelists whitelists;
    whitelists.characterWhitelist = exivaWhitelistNamesFromText(CharacterWhitelistString);
    whitelists.guildWhitelist = exivaWhitelistNamesFromText(GuildWhitelistString);
    // The action carries all six switches and both lists, not just what was edited; an empty text
    // becomes an empty list. The storage is not touched here, so the getters show the old lists
    // until it reports a change.
    Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionUpdateExivaOptions>(m_settings, whitelists));
}

void TExivaOptionsDialogController::okButtonClicked(const QString& CharacterWhitelistString,
                                                    const QString& GuildWhitelistString)
{
    applyButtonClicked(CharacterWhitelistString, GuildWhitelistString);
    closeDialog();
}

std::unique_ptr<TExivaOptionsPart> createExivaOptionsPart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TExivaOptionsPart>(
        std::make_unique<TExivaOptionsDialogController>(context.pEngine, context.pDialogPlaceholder));
    // The part owns the controller by now, so the router is connected through the part.
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
