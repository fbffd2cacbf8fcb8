/*
 * Reads the conversion prices and limits from the session's forge storage for the view and passes
 * the three conversion requests straight to the protocol handler. connectToGameSession has to
 * supply a session first: without a storage the amounts read 0, apart from the fixed core result,
 * and without a handler the requests do nothing. No amount is cached, so a getter computes from
 * the storage at the moment it is read. A changed dust limit is the one event that makes the view
 * read its values again.
 */
#include "gamewindow/forge/exaltationforgepages.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "container/objectcountstorage.h"
#include "exaltation/exaltationprotocolmessagehandler.h"
#include "exaltation/exaltationstorage.h"
#include "game/igamesession.h"
#include "gameactions/dialogactions.h"
#include "gameactions/marketactions.h"
#include "gameactions/messageactions.h"
#include "gamewindow/forge/forgecosts.h"
#include "gamewindow/forge/forgepagesupport.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"

namespace marok::gamewindow {

namespace {

// The conversion tab: dust into slivers, slivers into a core, dust into a higher dust limit.
class TExaltationForgeConversionPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(int convertDustToSliversCost READ convertDustToSliversCost CONSTANT)
    Q_PROPERTY(int convertDustToSliversResult READ convertDustToSliversResult CONSTANT)
    Q_PROPERTY(int convertSliversToCoresCost READ convertSliversToCoresCost CONSTANT)
    Q_PROPERTY(int convertSliversToCoresResult READ convertSliversToCoresResult CONSTANT)
    Q_PROPERTY(int increaseDustLimitCost READ increaseDustLimitCost NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(int increaseDustLimitResult READ increaseDustLimitResult NOTIFY increaseDustLimitValueChanged)
    Q_PROPERTY(bool maxDustLimitReached READ maxDustLimitReached NOTIFY increaseDustLimitValueChanged)

public:
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        // The old connections go first, so the previous session's storage can no longer call into
        // this page once the pointers below belong to another session.
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pForge = forgeOf(m_pGameSession);
        m_pHandler = m_pGameSession ? m_pGameSession->getExaltationProtocolMessageHandler() : nullptr;
        if (m_pForge)
            m_connections.addConnection(connect(m_pForge.get(),
                                                &exaltation::TExaltationStorage::currentDustLimitChanged, this,
                                                &TExaltationForgeConversionPageController::onDustLimitChanged));
    }

    int convertDustToSliversCost() const
    {
        // The price of a whole conversion, not of a single sliver: at 20 dust per sliver and 3
        // slivers per conversion it is 20 * 3 = 60.
        return m_pForge ? int(m_pForge->getDustPerSliver()) * int(m_pForge->getSliversPerConversion()) : 0;
    }
    int convertDustToSliversResult() const { return m_pForge ? int(m_pForge->getSliversPerConversion()) : 0; }
    int convertSliversToCoresCost() const { return m_pForge ? int(m_pForge->getSliversPerCore()) : 0; }
    int convertSliversToCoresResult() const { return 1; }
    // A limit the server puts below the cost base would cost a negative amount: it reads 0.
    int increaseDustLimitCost() const
    {
        // Both values become int before the subtraction, so the difference can go below zero and
        // be caught: limit 100 and base 75 give 25, limit 70 and base 75 give -5 and so 0.
        return m_pForge ? std::max(0, int(m_pForge->getCurrentDustLimit()) - int(m_pForge->getDustLimitCostBase())) : 0;
    }
    // One step raises the limit by one, from 100 to 101. The result is not held to the maximum;
    // maxDustLimitReached reports that separately.
    int increaseDustLimitResult() const { return m_pForge ? int(m_pForge->getCurrentDustLimit()) + 1 : 0; }
    bool maxDustLimitReached() const
    {
        // A missing storage counts as reached, so no further step is reported as possible while
        // its price is unknown.
        return !m_pForge || m_pForge->getCurrentDustLimit() >= m_pForge->getMaximumDustLimit();
    }

    // The balances are the view's to check; without a session these do nothing.
    Q_INVOKABLE void convertDust()
    {
        if (m_pHandler)
            m_pHandler->createSlivers();
    }
    Q_INVOKABLE void convertSlivers()
    {
        if (m_pHandler)
            m_pHandler->createCore();
    }
    Q_INVOKABLE void increaseDustLimit()
    {
        // Nothing changes locally here. The view keeps the old cost until the storage reports a
        // new limit through onDustLimitChanged.
        if (m_pHandler)
            m_pHandler->increaseDustLimit();
    }

public Q_SLOTS:
    // Showing and hiding need no work, because this page holds no list or selection.
    void showDialogTab() override { }
    void hideDialogTab() override { }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void increaseDustLimitValueChanged();

private:
    void onDustLimitChanged()
    {
        // The cost getter turns this case into 0 without a word, so the log entry is the only
        // trace of it.
        if (m_pForge && m_pForge->getCurrentDustLimit() < m_pForge->getDustLimitCostBase())
            qCWarning(forgeDialogLog) << "The server's dust limit" << m_pForge->getCurrentDustLimit()
                                      << "lies below its cost base" << m_pForge->getDustLimitCostBase();
        Q_EMIT increaseDustLimitValueChanged();
    }

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
    std::shared_ptr<exaltation::TExaltationProtocolMessageHandler> m_pHandler;
};

}  // namespace

// The page is both sender and context of the connection, so the publisher, which points back at
// the dialog controller, is dropped together with the page.
std::unique_ptr<IDialogTabPage> createExaltationForgeConversionPage(TForgeActionPublisher publish)
{
    auto pPage = std::make_unique<TExaltationForgeConversionPageController>();
    QObject::connect(pPage.get(), &TExaltationForgeConversionPageController::publishGameAction, pPage.get(),
                     std::move(publish));
    return pPage;
}

}  // namespace marok::gamewindow

#include "exaltationforgeconversionpage.moc"
