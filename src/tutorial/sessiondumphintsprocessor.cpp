#include "tutorial/sessiondumphintsprocessor.h"

#include "input/gameactions.h"
#include "input/sessiondumpskipto.h"
#include "tutorial/sessiondumphint.h"
#include "tutorial/sessiondumphints.h"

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

void TSessiondumpHintsProcessor::handleGameAction(std::shared_ptr<marok::input::IGameAction> pGameAction)
{
    if (!pGameAction)
        return;
    if (pGameAction->getType() == marok::input::TGameActionSessiondumpSkipTo::TYPE_ID) {
        const auto pSkipTo = std::dynamic_pointer_cast<marok::input::TGameActionSessiondumpSkipTo>(pGameAction);
        if (pSkipTo && m_pHints)
            m_pHints->skipTo(marok::input::sessiondumpSkipToTimestamp(*pSkipTo));
        updateHints();
        return;
    }
    if (m_pCurrentHint && m_pCurrentHint->getType() == TSessiondumpHintBase::Condition)
        m_pCurrentHint->handleGameAction(pGameAction);
}

}  // namespace marok::tutorial
