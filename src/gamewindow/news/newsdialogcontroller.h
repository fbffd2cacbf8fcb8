#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "news/newsentry.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QTimer>
#include <QUrl>

#include <memory>
#include <vector>

namespace shared {
class IClockService;
}
namespace marok::shared {
class TMarokFileSystemHelper;
}
namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionOpenNewsDialog;
}  // namespace marok::gameactions
namespace marok::news {
class TNewsProtocolMessageHandler;
class TNewsRequestUploader;
class TNewsStorage;
class TNewsViewsUploader;
struct TNewsQuery;
}  // namespace marok::news

namespace marok::gamewindow {

// The news dialog: the entries of one of five categories, ten a page, newest first. It asks the
// client web service for what the storage lacks, tells the game server which entries the player
// read and the web service which ones were viewed, opens on an announced entry, and opens links
// of the web only.
class TNewsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> categoryList READ categoryList WRITE setCategoryList NOTIFY categoryListChanged)
    Q_PROPERTY(QList<QObject*> entryList READ entryList WRITE setEntryList NOTIFY entryListChanged)
    Q_PROPERTY(EDialogTab dialogTab READ dialogTab NOTIFY selectedCategoryChanged)
    Q_PROPERTY(uint queriedEntriesBegin READ queriedEntriesBegin WRITE setQueriedEntriesBegin NOTIFY entryListChanged)
    Q_PROPERTY(uint queriedEntriesEnd READ queriedEntriesEnd NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntryCount READ maxEntryCount NOTIFY entryListChanged)
    Q_PROPERTY(uint maxEntriesPerPage READ maxEntriesPerPage CONSTANT)
    Q_PROPERTY(uint autoOpenNewsEntryID READ autoOpenNewsEntryID WRITE setAutoOpenNewsEntryID)
    // The failure of the last query, shown with the news; empty once news arrive.
    Q_PROPERTY(QString queryError READ queryError NOTIFY queryErrorChanged)

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        ClientFeatures = 1,
        UsefulInfo = 2,
        GameContents = 3,
        MajorUpdates = 4,
        Support = 5
    };
    Q_ENUM(EDialogTab)

    static const QUrl DIALOG_URL;
    static constexpr unsigned ENTRIES_PER_PAGE = 10;
    static constexpr int REFRESH_DELAY_MILLISECONDS = 1000;

    // `clientWebService` is where the news are asked for and views reported; the file-system
    // helper, if any, serves the first page from the cache file.
    TNewsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem, const QUrl& clientWebService,
                          std::shared_ptr<news::TNewsStorage> pNewsStorage,
                          std::shared_ptr<::shared::IClockService> pClock,
                          std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper = {});
    ~TNewsDialogController() override;

    // The new session, or none: the open dialog goes either way.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    void createDialogItem() override;

    QList<QObject*> categoryList() const { return m_categoryList; }
    void setCategoryList(const QList<QObject*>& categories);
    QList<QObject*> entryList() const { return m_entryList; }
    void setEntryList(const QList<QObject*>& entries);
    EDialogTab dialogTab() const;
    uint queriedEntriesBegin() const { return m_queriedEntriesBegin; }
    void setQueriedEntriesBegin(uint begin);
    uint queriedEntriesEnd() const;
    uint maxEntryCount() const;
    uint maxEntriesPerPage() const { return ENTRIES_PER_PAGE; }
    uint autoOpenNewsEntryID() const { return m_autoOpenNewsEntryId; }
    void setAutoOpenNewsEntryID(uint id) { m_autoOpenNewsEntryId = id; }
    QString queryError() const { return m_queryError; }
    int selectedCategoryIndex() const { return m_selectedCategoryIndex; }
    int pendingNewsType() const { return m_pendingNewsType; }
    news::TNewsRequestUploader& requestUploader() const { return *m_pRequestUploader; }
    news::TNewsViewsUploader& viewsUploader() const { return *m_pViewsUploader; }

    Q_INVOKABLE void requestClose();
    Q_INVOKABLE void selectMainCategory(int CategoryIndex);
    Q_INVOKABLE void requestTabSwitch(marok::gamewindow::TNewsDialogController::EDialogTab NewTab);
    Q_INVOKABLE void showNewsWithLowerIndex();
    Q_INVOKABLE void showNewsWithHigherIndex();
    Q_INVOKABLE void openedNewsEntry(uint ID);
    Q_INVOKABLE void linkClicked(const QString& Url);
    Q_INVOKABLE void linkHoverChanged(bool IsOverLink);
    // The entry's text as the view shows it: no image from anywhere but the client itself.
    Q_INVOKABLE QString displayText(const QString& newsHtml) const;

Q_SIGNALS:
    void selectedCategoryChanged();
    void categoryListChanged();
    void entryListChanged();
    void queryErrorChanged();
    void markGameNewsAsRead(marok::news::TNewsEntryID NewsEntryID, bool NewsSelectedActively);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void handleOpenNewsDialogGameAction(std::shared_ptr<marok::gameactions::TGameActionOpenNewsDialog> pGameAction);
    void showDialog() override;
    void closeDialog() override;
    void onNewsQueryFailed(QString ErrorMessage);
    void onReceivedNewsEntries(std::shared_ptr<marok::news::TNewsData> pNewsData);
    void onNewsStorageContentsChanged();
    void selectCategoryWithNewestEntryOrNewestUnreadEntryIfDataAvailableAndCategoryChanged();

private:
    void sendRefreshQuery();
    void requestMissingEntries();
    void rebuildEntryList();
    // False while the entry of the pending type is not loaded.
    bool tryAutoOpen();
    int indexOfCategory(news::ENewsCategory category) const;
    news::ENewsCategory selectedCategory() const;
    news::TNewsQuery query(uint offset, uint count) const;
    void setQueryError(const QString& error);

    std::shared_ptr<news::TNewsStorage> m_pNewsStorage;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<news::TNewsProtocolMessageHandler> m_pNewsProtocolMessageHandler;
    ::shared::TQtConnectionManager m_sessionConnections;
    std::unique_ptr<news::TNewsRequestUploader> m_pRequestUploader;
    std::unique_ptr<news::TNewsViewsUploader> m_pViewsUploader;
    QList<QObject*> m_categoryList;
    QList<QObject*> m_entryList;
    // The shown entries stay alive while the view holds them, whatever the storage drops.
    std::vector<std::shared_ptr<news::TNewsEntry>> m_shownEntries;
    int m_selectedCategoryIndex = 0;
    uint m_queriedEntriesBegin = 0;
    uint m_autoOpenNewsEntryId = 0;
    int m_pendingNewsType = 0;
    bool m_categorySelectedActively = false;
    QString m_queryError;
    QTimer m_refreshTimer;
};

using TNewsDialogPart = TControllerPart<TNewsDialogController>;

// The news dialog, publishing to the client's router and hearing its open and refresh actions.
std::unique_ptr<TNewsDialogPart> createNewsDialogPart(
    const TFeaturePartContext& context, const QUrl& clientWebService, std::shared_ptr<news::TNewsStorage> pNewsStorage,
    std::shared_ptr<::shared::IClockService> pClock,
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> pFileSystemHelper);

}  // namespace marok::gamewindow
