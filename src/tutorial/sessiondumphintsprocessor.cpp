#include "tutorial/sessiondumphintsprocessor.h"

#include "gameactions/sessionactions.h"
#include "sessiondump/sessiondumpplayer.h"
#include "tutorial/sessiondumphint.h"
#include "tutorial/sessiondumphints.h"

#include <QString>
#include <QtDebug>

#include <algorithm>
#include <utility>

namespace marok::tutorial {

TSessiondumpHintsProcessor::TSessiondumpHintsProcessor(std::shared_ptr<TSessiondumpHints> pHints, QObject* pParent)
    : QObject(pParent)
    , m_pHints(std::move(pHints))
{
    updateHints();
}

TSessiondumpHintsProcessor::~TSessiondumpHintsProcessor() = default;

void TSessiondumpHintsProcessor::updateHints()
{
    m_pCurrentHint = m_pHints ? m_pHints->getFirstPendingHint() : nullptr;
}

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == marok::gameactions::TGameActionSessiondumpSkipTo::TYPE_ID) {
        const auto pSkipTo = std::dynamic_pointer_cast<marok::gameactions::TGameActionSessiondumpSkipTo>(pGameAction);
        if (pSkipTo && m_pHints)
            m_pHints->skipTo(marok::gameactions::sessiondumpSkipToTimestamp(*pSkipTo));
        // A skip back brings hints of a time told before: they are told again.
        m_announcedTimestamp = -1;
        updateHints();
        return;
    }
    if (m_pCurrentHint && m_pCurrentHint->getType() == TSessiondumpHintBase::Condition)
        m_pCurrentHint->handleGameAction(pGameAction);
}

void TSessiondumpHintsProcessor::processHintStep(marok::sessiondump::TSessiondumpPlayer& player)
{
    using marok::sessiondump::TSessiondumpPlayer;
    const qint64 hold = m_pCurrentHint ? m_pCurrentHint->getTimestamp() : TSessiondumpPlayer::NO_HOLD;
    player.setHoldTimestamp(hold);
    qint64 now = player.getCurrentTimestamp();
    if (m_pCurrentHint && hold <= now) {
        // Playback first reaches the hint's time and freezes there, so that what was recorded
        // before the hint comes before its actions and nothing after it does.
        player.processSessiondump();
        now = std::min(now, player.getCurrentTimestamp());
        Q_EMIT player.paused();
        updateHints();
        publishDueHints(now);
    }
    // A due hint that still waits keeps playback held; otherwise playback runs on, held at the
    // next hint. (play clears the hold, so the next one is set again after it.)
    if (!m_pCurrentHint || m_pCurrentHint->getTimestamp() > now) {
        player.play();
        player.setHoldTimestamp(m_pCurrentHint ? m_pCurrentHint->getTimestamp() : TSessiondumpPlayer::NO_HOLD);
    }
    player.processSessiondump();
}

void TSessiondumpHintsProcessor::publishDueHints(qint64 now)
{
    while (m_pCurrentHint && m_pCurrentHint->getTimestamp() <= now) {
        // A waiting condition is due again at every frame; it is told once, as it becomes current,
        // and the hints that share its time with it are told with it.
        if (m_pAnnouncedHint.lock() != m_pCurrentHint) {
            m_pAnnouncedHint = m_pCurrentHint;
            if (m_pCurrentHint->getTimestamp() != m_announcedTimestamp)
                qInfo().noquote()
                    << QStringLiteral("Tutorial hint at %1 ms is current").arg(m_pCurrentHint->getTimestamp());
            m_announcedTimestamp = m_pCurrentHint->getTimestamp();
        }
        // The actions go through the router at once; a skip among them moves the hints.
        for (const auto& pGameAction : m_pCurrentHint->takeGameActionsToPublish())
            Q_EMIT publishGameAction(pGameAction);
        if (!m_pCurrentHint || !m_pCurrentHint->isDone())
            return;
        updateHints();
    }
}

}  // namespace marok::tutorial
