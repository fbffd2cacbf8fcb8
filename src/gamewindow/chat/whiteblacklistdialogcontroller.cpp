/*
 * Lets the player edit a working copy of the chat filter. openDialog copies the switches into
 * members and the names into row objects, which the view shows and changes; onOkClicked turns the
 * rows back into entries and writes everything to the filter, and cancelling drops the copy. The
 * view only gets lists of pointers to the rows, so each change to a list is followed by handing it
 * over again, and rows are taken from the view before they are deleted in bulk.
 */
#include "gamewindow/chat/whiteblacklistdialogcontroller.h"

#include "chat/whiteblacklist.h"
#include "gameactions/gameaction.h"
#include "gamewindow/framework/routedcontroller.h"

#include <QVariant>
#include <QtDebug>

#include <exception>
#include <vector>

namespace marok::gamewindow {

namespace {

// These must match the property names of the view's root item. They are looked up as text at run
// time: for an unknown name, setProperty only adds a dynamic property that the view does not read.
const char* const WHITE_BLACKLIST_BLACKLIST_SOURCE = "blacklistSource";
const char* const WHITE_BLACKLIST_WHITELIST_SOURCE = "whitelistSource";

// This text also marks a row as not yet named. whiteBlacklistEntriesOf skips a row that bears
// exactly this name, so rows "abc", "" and "new entry" give the single entry "abc".
QString whiteBlacklistNewEntryName()
{
    return QStringLiteral("new entry");
}

QList<QObject*> whiteBlacklistRowsOf(const std::vector<chat::TWhiteBlacklistEntry>& entries)
{
    QList<QObject*> rows;
    // The rows get no parent, so the controller has to delete them: removeEntryAtIndex does it for
    // one row, clearEntries for all.
    for (const chat::TWhiteBlacklistEntry& entry : entries)
        rows.append(new TWhiteBlacklistQmlEntry(entry.name, entry.permanent, false));
    return rows;
}

// Rows never named are left out.
std::vector<chat::TWhiteBlacklistEntry> whiteBlacklistEntriesOf(const QList<QObject*>& rows)
{
    std::vector<chat::TWhiteBlacklistEntry> entries;
    for (const QObject* pObject : rows) {
        const auto* pRow = qobject_cast<const TWhiteBlacklistQmlEntry*>(pObject);
        if (pRow == nullptr || pRow->name().isEmpty() || pRow->name() == whiteBlacklistNewEntryName())
            continue;
        entries.push_back({pRow->name(), pRow->permanently()});
    }
    return entries;
}

}  // namespace

TWhiteBlacklistQmlEntry::TWhiteBlacklistQmlEntry(QString name, bool permanently, bool editmodeEnabled)
    : m_name(std::move(name))
    , m_permanently(permanently)
    , m_editmodeEnabled(editmodeEnabled)
{
}

void TWhiteBlacklistQmlEntry::setName(const QString& name)
{
    // An unchanged value is not announced, which keeps two-way bindings in the view from answering
    // each other without end.
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT changed();
}

void TWhiteBlacklistQmlEntry::setPermanently(bool permanently)
{
    if (m_permanently == permanently)
        return;
    m_permanently = permanently;
    Q_EMIT changed();
}

void TWhiteBlacklistQmlEntry::setEditmodeEnabled(bool enabled)
{
    if (m_editmodeEnabled == enabled)
        return;
    m_editmodeEnabled = enabled;
    Q_EMIT edditmodeEnabledChanged();
}

const QUrl TWhiteBlacklistDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/WhiteBlacklistDialog.qml"));

TWhiteBlacklistDialogController::TWhiteBlacklistDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
    : TDialogControllerBase(pEngine, pParentItem)
    , m_pWhiteBlacklist(std::move(pWhiteBlacklist))
{
}

TWhiteBlacklistDialogController::~TWhiteBlacklistDialogController()
{
    clearEntries();
}

void TWhiteBlacklistDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
}

void TWhiteBlacklistDialogController::handleGameAction(const std::shared_ptr<gameactions::IGameAction>& pGameAction)
{
    if (!pGameAction || pGameAction->getType() != OPEN_WHITE_BLACKLIST_ACTION)
        return;
    // Reached from game actions: a view that fails to load is logged, never thrown on.
    try {
        openDialog();
    } catch (const std::exception& error) {
        qWarning() << "The white and blacklist cannot be shown:" << error.what();
    }
}

void TWhiteBlacklistDialogController::openDialog()
{
    // Without a filter the switches keep their present values and both lists open empty.
    if (m_pWhiteBlacklist) {
        // Not announced: the view reads them when it binds, and an open view keeps what it shows.
        m_blacklistActive = m_pWhiteBlacklist->isFilterEnabled();
        m_whitelistActive = m_pWhiteBlacklist->isWhitelistEnabled();
        m_ignoreYelling = m_pWhiteBlacklist->isBlockAllYells();
        m_ignorePrivateMessages = m_pWhiteBlacklist->isBlockAllPrivateMessages();
        m_allowVips = m_pWhiteBlacklist->isVipsWhitelisted();
    }
    createDialogItem();
    // The view lets go of the old rows before they are deleted.
    handEntriesToView({}, WHITE_BLACKLIST_BLACKLIST_SOURCE);
    handEntriesToView({}, WHITE_BLACKLIST_WHITELIST_SOURCE);
    // This has to come before the lists are filled again: assigning new rows first would lose the
    // only pointers to the old ones.
    clearEntries();
    if (m_pWhiteBlacklist) {
        m_blacklistEntries = whiteBlacklistRowsOf(m_pWhiteBlacklist->getBlacklist());
        m_whitelistEntries = whiteBlacklistRowsOf(m_pWhiteBlacklist->getWhitelist());
    }
    handEntriesToView(m_blacklistEntries, WHITE_BLACKLIST_BLACKLIST_SOURCE);
    handEntriesToView(m_whitelistEntries, WHITE_BLACKLIST_WHITELIST_SOURCE);
    showDialog();
}

void TWhiteBlacklistDialogController::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT displayDataChanged();
}

void TWhiteBlacklistDialogController::addNewBlacklistEntry()
{
    addNewEntry(m_blacklistEntries, WHITE_BLACKLIST_BLACKLIST_SOURCE);
}

void TWhiteBlacklistDialogController::addNewWhitelistEntry()
{
    addNewEntry(m_whitelistEntries, WHITE_BLACKLIST_WHITELIST_SOURCE);
}

void TWhiteBlacklistDialogController::addNewEntry(QList<QObject*>& entries, const char* sourceName)
{
    // Only the new row is to be in edit mode, so the others leave it first.
    for (QObject* pObject : entries)
        if (auto* pRow = qobject_cast<TWhiteBlacklistQmlEntry*>(pObject))
            pRow->setEditmodeEnabled(false);
    auto* pNewRow = new TWhiteBlacklistQmlEntry(whiteBlacklistNewEntryName(), false, true);
    entries.append(pNewRow);
    Q_EMIT pNewRow->edditmodeEnabledChanged();
    handEntriesToView(entries, sourceName);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromBlacklist(int RowIndex)
{
    removeEntryAtIndex(m_blacklistEntries, RowIndex, WHITE_BLACKLIST_BLACKLIST_SOURCE);
}

void TWhiteBlacklistDialogController::removeEntryAtIndexFromWhitelist(int RowIndex)
{
    removeEntryAtIndex(m_whitelistEntries, RowIndex, WHITE_BLACKLIST_WHITELIST_SOURCE);
}

void TWhiteBlacklistDialogController::removeEntryAtIndex(QList<QObject*>& entries, int RowIndex, const char* sourceName)
{
    QObject* pRemoved = nullptr;
    // An index outside the list removes nothing, but the view still gets the list again. With
    // three rows, index 1 takes the middle one and the former row 2 becomes row 1.
    if (RowIndex >= 0 && RowIndex < entries.size())
        pRemoved = entries.takeAt(RowIndex);
    handEntriesToView(entries, sourceName);
    // Later: the view's delegate may still be running the click that removed it.
    if (pRemoved != nullptr)
        pRemoved->deleteLater();
}

// The variant holds a copy of the pointer list, so later changes to the member list do not reach
// the view until this is called again. Without a dialog item it does nothing.
void TWhiteBlacklistDialogController::handEntriesToView(const QList<QObject*>& entries, const char* sourceName)
{
    if (QQuickItem* pItem = dialogItem())
        pItem->setProperty(sourceName, QVariant::fromValue(entries));
}

void TWhiteBlacklistDialogController::clearEntries()
{
    // The pointers are copied first and the members emptied, so neither list still holds a row
    // that is waiting for deletion. deleteLater leaves the deletion to the event loop, since a
    // row's own signal or a view handler may still be running.
    const QList<QObject*> rows = m_blacklistEntries + m_whitelistEntries;
    m_blacklistEntries.clear();
    m_whitelistEntries.clear();
    for (QObject* pRow : rows)
        pRow->deleteLater();
}

void TWhiteBlacklistDialogController::closeDialog()
{
    // The view gives up the rows before clearEntries schedules their deletion; otherwise its
    // delegates could be left with destroyed objects.
    handEntriesToView({}, WHITE_BLACKLIST_BLACKLIST_SOURCE);
    handEntriesToView({}, WHITE_BLACKLIST_WHITELIST_SOURCE);
    clearEntries();
    TDialogControllerBase::closeDialog();
}

void TWhiteBlacklistDialogController::onCancelClicked()
{
    closeDialog();
    Q_EMIT abort();
}

void TWhiteBlacklistDialogController::onOkClicked()
{
    // Writing back has to precede closeDialog, which empties both lists; the other way round the
    // filter would be given empty ones.
    if (m_pWhiteBlacklist) {
        m_pWhiteBlacklist->setFilterEnabled(m_blacklistActive);
        m_pWhiteBlacklist->setWhitelistEnabled(m_whitelistActive);
        m_pWhiteBlacklist->setBlockAllYells(m_ignoreYelling);
        m_pWhiteBlacklist->setBlockAllPrivateMessages(m_ignorePrivateMessages);
        m_pWhiteBlacklist->setVipsWhitelisted(m_allowVips);
        m_pWhiteBlacklist->setLists(whiteBlacklistEntriesOf(m_blacklistEntries),
                                    whiteBlacklistEntriesOf(m_whitelistEntries));
    }
    closeDialog();
}

void TWhiteBlacklistDialogController::onControllerFinished()
{
    destroyDialogItem();
}

std::unique_ptr<TWhiteBlacklistPart> createWhiteBlacklistPart(const TFeaturePartContext& context,
                                                              std::shared_ptr<chat::TWhiteBlacklist> pWhiteBlacklist)
{
    auto pPart = std::make_unique<TWhiteBlacklistPart>(std::make_unique<TWhiteBlacklistDialogController>(
        context.pEngine, context.pDialogPlaceholder, std::move(pWhiteBlacklist)));
    // Without a router the part is still built, but no game action opens the dialog.
    if (context.pGameActionRouter != nullptr)
        context.pGameActionRouter->connectGameActionHandler(&pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
