/*
 * Holds the entries behind an inspection dialog and swaps them so that the list property and the
 * objects it points to stay consistent. Both changing methods exchange the member first, then
 * signal, and delete the old entries last. The session is only stored here; derived controllers
 * manage their connections to it.
 */
#include "gamewindow/inspect/inspectdialogcontrollerbase.h"

#include "gameactions/clipboardactions.h"
#include "gamewindow/framework/smoothfiltering.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"

namespace marok::gamewindow {

TInspectDialogControllerBase::TInspectDialogControllerBase(
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectDialogControllerBase::~TInspectDialogControllerBase()
{
    qDeleteAll(m_inspectObjectList);
}

bool TInspectDialogControllerBase::getClientSettingSmoothFiltering() const
{
    return clientSettingSmoothFiltering(m_pClientOptions);
}

TInspectObjectQMLData* TInspectDialogControllerBase::entry(int row) const
{
    if (row < 0 || row >= m_inspectObjectList.size())
        return nullptr;
    // The cast is unchecked, so the list may hold nothing but TInspectObjectQMLData. With three
    // entries, rows 0 to 2 reach it, while -1 and 3 give null.
    return static_cast<TInspectObjectQMLData*>(m_inspectObjectList.at(row));
}

void TInspectDialogControllerBase::clearInspectObjectList()
{
    const QList<QObject*> previous = std::exchange(m_inspectObjectList, {});
    Q_EMIT inspectObjectListChanged();
    qDeleteAll(previous);
}

void TInspectDialogControllerBase::setInspectObjectList(QList<QObject*> entries)
{
    // Takes ownership of the new entries. None of them may already be in the list, because
    // everything in the old list is deleted below.
    const QList<QObject*> previous = std::exchange(m_inspectObjectList, std::move(entries));
    Q_EMIT inspectObjectListChanged();
    qDeleteAll(previous);
}

void TInspectDialogControllerBase::publishCopy(const QString& text)
{
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionCopyTrustedTextToClipboard>(text));
}

void TInspectDialogControllerBase::setGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

}  // namespace marok::gamewindow
