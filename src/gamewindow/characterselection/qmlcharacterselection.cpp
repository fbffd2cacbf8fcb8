/*
 * Translates the login flow's calls into calls on the dialog controller and passes the
 * controller's signals back up as its own. Calls that can bring up the dialog run through one
 * guarded helper, which turns an exception into an abort and reports the change from hidden to
 * shown. The remaining calls go straight to the controller, which holds the state; the adapter
 * keeps only a reference to it.
 */
#include "gamewindow/characterselection/qmlcharacterselection.h"

#include "gamewindow/characterselection/characterselectioncontroller.h"

#include <QTimer>
#include <QtDebug>

#include <exception>
#include <limits>

namespace marok::gamewindow {

TQmlCharacterSelection::TQmlCharacterSelection(TCharacterSelectionController& controller, QObject* pParent)
    : authentication::ICharacterSelection(pParent)
    , m_controller(controller)
{
    connect(&controller, &TCharacterSelectionController::requestCharacterLogin, this,
            &TQmlCharacterSelection::requestCharacterLogin);
    connect(&controller, &TCharacterSelectionController::abort, this, &TQmlCharacterSelection::abort);
    connect(&controller, &TCharacterSelectionController::publishGameAction, this,
            &TQmlCharacterSelection::publishGameAction);
}

TQmlCharacterSelection::~TQmlCharacterSelection() = default;

template <typename TStep>
void TQmlCharacterSelection::showing(TStep step)
{
    // Taken before the step, so that characterSelectionShown goes out only on a change from hidden
    // to shown and not when the list was already open.
    const bool wasShown = m_controller.isCharacterSelectionShown();
    try {
        step();
    } catch (const std::exception& error) {
        qCritical() << "The character list cannot be shown:" << error.what();
        m_controller.hideCharacterSelection();
        // The zero timer lets the caller return from show() before the abort reaches it. With this
        // object as context, the abort is dropped if the adapter is destroyed first.
        QTimer::singleShot(0, this, [this] { Q_EMIT abort(); });
        return;
    }
    if (!wasShown && m_controller.isCharacterSelectionShown())
        Q_EMIT characterSelectionShown();
}

void TQmlCharacterSelection::show()
{
    showing([this] { m_controller.showCharacterSelection(); });
}

void TQmlCharacterSelection::close()
{
    m_controller.hideCharacterSelection();
}

void TQmlCharacterSelection::setLastSelectedCharacterName(const QString& name)
{
    m_controller.setLastSelectedCharacterName(name);
}

void TQmlCharacterSelection::loginCharacterByName(const QString& name)
{
    // Selecting by name may also bring up the dialog, so it needs the same guard as show().
    showing([this, &name] { m_controller.selectCharacterByName(name); });
}

void TQmlCharacterSelection::clearTutorialFlag(const QString& name)
{
    m_controller.clearTutorialFlag(name);
}

void TQmlCharacterSelection::setAccountPremiumStatus(int premiumStatus, quint32 remainingDays)
{
    // More days than the dialog counts are still plenty.
    const quint32 limit = std::numeric_limits<quint16>::max();
    // Clamped before the narrowing: 70,000 days become 65,535, where a bare cast would wrap to
    // 4,464.
    m_controller.setAccountPremiumStatus(premiumStatus, quint16(qMin(remainingDays, limit)));
}

void TQmlCharacterSelection::setCharacters(const authentication::TCharacterList& characters,
                                           const authentication::TWorldList& worlds,
                                           const authentication::TPlaySessionData& playSessionData)
{
    m_controller.setCharacterList(characters, worlds, playSessionData);
}

void TQmlCharacterSelection::setAccountStatus(int accountStatus)
{
    m_controller.setAccountStatus(accountStatus);
}

QList<authentication::TCharacterLoginData> TQmlCharacterSelection::characterLoginQueue() const
{
    // The controller's queue is copied into a new list, so later changes to the queue do not reach
    // the caller.
    const auto& pending = m_controller.pendingLogins();
    return QList<authentication::TCharacterLoginData>(pending.cbegin(), pending.cend());
}

}  // namespace marok::gamewindow
