/*
 * Shows one page of the forge history at a time: it publishes requests for pages and rebuilds its
 * list when the storage reports a change. Showing the tab asks for the history, the storage's
 * historyChanged leads to onHistoryChanged, and that sorts the entries, fills the model and tells
 * the view. The page numbers are not kept here but read from the storage on demand, so rows and
 * numbers are announced by the same signal. Without a session the list is empty and both numbers
 * are 0.
 */
#include "gamewindow/forge/exaltationforgepages.h"

#include "chat/htmlformattinghelper.h"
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
#include "shared/models/simplevectorabstractlistmodel.h"
#include "uihelpers/texts.h"

#include <QColor>
#include <QDateTime>

namespace marok::gamewindow {

namespace {

// Only the number tells these three requests apart, as they are published as simple actions
// without further data.
constexpr int OPEN_EXALTATION_HISTORY_ACTION = 295;
constexpr int NEXT_EXALTATION_HISTORY_PAGE_ACTION = 296;
constexpr int PREVIOUS_EXALTATION_HISTORY_PAGE_ACTION = 297;

const QColor HIGHLIGHTED_HISTORY_ACTION_COLOR(QStringLiteral("#3FBBCA"));

// One server page of the forge history, newest first.
class THistoryModel : public ::shared::TSimpleVectorAbstractListModel<exaltation::TExaltationStorage::THistoryEntry>
{
public:
    enum ERole : int {
        // Qt keeps the role numbers below Qt::UserRole (256) for itself, so the model's own roles
        // start one above that.
        DateStringRole = 257,
        ActionStringRole = 258,
        DetailsStringRole = 259,
    };

    // The view's delegates reach the values by these names, so a renamed entry here has to be
    // renamed there too.
    QHash<int, QByteArray> roleNames() const override
    {
        return {
            {DateStringRole, "dateString"}, {ActionStringRole, "actionString"}, {DetailsStringRole, "detailsString"}};
    }

protected:
    QVariant entryData(const exaltation::TExaltationStorage::THistoryEntry& entry, int role) const override
    {
        switch (role) {
        case DateStringRole:
            return dateText(entry.timestamp);
        case ActionStringRole:
            return actionText(entry);
        case DetailsStringRole:
            return entry.details;
        default:
            // A role the model does not know yields an invalid QVariant, as Qt expects for missing
            // data.
            return {};
        }
    }

private:
    static QString dateText(qint64 timestamp)
    {
        // The check protects the cast to quint32: 4294967295 still fits, while 4294967296 would
        // wrap round to 0 and show a date in 1970. Such values and negative ones take the path
        // below.
        if (timestamp >= 0 && timestamp <= qint64(std::numeric_limits<quint32>::max()))
            return uihelpers::dateTimeText(quint32(timestamp), true);
        // Beyond what the shared date text takes, in the same form.
        return QDateTime::fromSecsSinceEpoch(timestamp).toString(QStringLiteral("yyyy-MM-dd, HH:mm:ss"));
    }

    // The column shows styled text, so the server's text is escaped whether or not it is lit.
    static QString actionText(const exaltation::TExaltationStorage::THistoryEntry& entry)
    {
        // Escaping has to come before the colouring, otherwise the font markup added below would
        // be escaped too and appear as text.
        QString text = entry.action.toHtmlEscaped();
        if (entry.highlighted)
            chat::THtmlFormattingHelper::wrapWithFontColor(text, HIGHLIGHTED_HISTORY_ACTION_COLOR);
        return text;
    }
};

// The history tab: asks for the first page when it shows, and pages on.
class TExaltationForgeHistoryPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QVariant exaltationHistoryModel READ exaltationHistoryModel CONSTANT)
    Q_PROPERTY(ushort currentPageId READ currentPageId NOTIFY historyChanged)
    Q_PROPERTY(ushort numberOfPages READ numberOfPages NOTIFY historyChanged)

public:
    void connectToGameSession(std::shared_ptr<game::IGameSession> pGameSession) override
    {
        m_connections.disconnectAll();
        m_pGameSession = std::move(pGameSession);
        m_pForge = forgeOf(m_pGameSession);
        if (m_pForge)
            m_connections.addConnection(connect(m_pForge.get(), &exaltation::TExaltationStorage::historyChanged, this,
                                                &TExaltationForgeHistoryPageController::onHistoryChanged));
        // Called for a missing session as well, which empties the list and makes the view read
        // both page numbers as 0.
        onHistoryChanged();
    }

    QVariant exaltationHistoryModel() const
    {
        return QVariant::fromValue<QObject*>(const_cast<THistoryModel*>(&m_historyModel));
    }
    ushort currentPageId() const { return m_pForge ? m_pForge->getHistoryCurrentPage() : 0; }
    ushort numberOfPages() const { return m_pForge ? m_pForge->getHistoryPageCount() : 0; }

public Q_SLOTS:
    void showDialogTab() override
    {
        // The request goes out first, then the list is filled with whatever the storage holds at
        // that moment. The rows are replaced again once the storage reports the answer.
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(OPEN_EXALTATION_HISTORY_ACTION));
        onHistoryChanged();
    }
    // Only the rows are dropped here. The storage is left alone, so the next showDialogTab can
    // fill the list without waiting.
    void hideDialogTab() override { m_historyModel.setEntries({}); }

    // The request names a direction, not a page. currentPageId stays as it is until the storage
    // takes on the new page and signals the change.
    void requestPreviousPage()
    {
        Q_EMIT publishGameAction(
            std::make_shared<gameactions::TGameActionSimple>(PREVIOUS_EXALTATION_HISTORY_PAGE_ACTION));
    }
    void requestNextPage()
    {
        Q_EMIT publishGameAction(std::make_shared<gameactions::TGameActionSimple>(NEXT_EXALTATION_HISTORY_PAGE_ACTION));
    }

    void onHistoryChanged()
    {
        // Sorting works on a local vector, so the order inside the storage is not touched. Without
        // a storage the vector stays empty and clears the list.
        std::vector<exaltation::TExaltationStorage::THistoryEntry> entries;
        if (m_pForge)
            entries = m_pForge->getHistoryEntries();
        // Puts the latest first: timestamps 100, 300, 200 become 300, 200, 100. std::sort is not
        // stable, so entries of the same second have no guaranteed order among themselves.
        std::sort(entries.begin(), entries.end(),
                  [](const auto& left, const auto& right) { return left.timestamp > right.timestamp; });
        m_historyModel.setEntries(entries);
        // Sent after the rows are in place, so a view that reacts to it finds page numbers and
        // rows that belong together.
        Q_EMIT historyChanged();
    }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void historyChanged();

private:
    THistoryModel m_historyModel;
    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exaltation::TExaltationStorage> m_pForge;
};

}  // namespace

// As sender and context of the connection the page takes the publisher with it when it is
// destroyed.
std::unique_ptr<IDialogTabPage> createExaltationForgeHistoryPage(TForgeActionPublisher publish)
{
    auto pPage = std::make_unique<TExaltationForgeHistoryPageController>();
    QObject::connect(pPage.get(), &TExaltationForgeHistoryPageController::publishGameAction, pPage.get(),
                     std::move(publish));
    return pPage;
}

}  // namespace marok::gamewindow

#include "exaltationforgehistorypage.moc"
