#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <set>
#include <vector>

namespace marok::appearances {
class TAppearancesManager;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::container {
class TContainerGameActionProvider;
class TContainerProtocolMessageHandler;
class TQMLItemSlotData;
class TStashStorage;
}  // namespace marok::container
namespace marok::game {
class IGameSession;
class TTraderStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

class TMessageDialogController;
class TQmlObjectCategory;

// The supply stash: what the stash holds as a grid of object slots, filtered by name, object
// category and the trader who buys the objects, with the free slots and each object's actions.
// The server opens it; the content stays in the session's stash storage.
class TStashDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint freeSlots READ freeSlots NOTIFY freeSlotsChanged)
    Q_PROPERTY(bool hasUnlimitedSize READ hasUnlimitedSize NOTIFY freeSlotsChanged)
    Q_PROPERTY(QList<QObject*> stashContent READ stashContent NOTIFY displaydStashContentChanged)
    Q_PROPERTY(QStringList categoryFilterModel READ categoryFilterModel NOTIFY categoryFilterModelChanged)
    Q_PROPERTY(QStringList traderFilterModel READ traderFilterModel NOTIFY traderFilterModelChanged)
    Q_PROPERTY(QString nameFilter READ nameFilter WRITE setNameFilter NOTIFY nameFilterChanged)
    Q_PROPERTY(
        int categoryFilterIndex READ categoryFilterIndex WRITE setCategoryFilterIndex NOTIFY categoryFilterIndexChanged)
    Q_PROPERTY(int traderFilterIndex READ traderFilterIndex WRITE setTraderFilterIndex NOTIFY traderFilterIndexChanged)

public:
    static const QUrl DIALOG_URL;
    // The category number that stands for every category.
    static constexpr int ALL_CATEGORIES = 255;
    static constexpr int OPEN_QUICK_LOOT_MANAGEMENT_ACTION = 254;
    // The market browse: the market takes over from the stash.
    static constexpr int CLOSE_STASH_ACTION = 275;

    TStashDialogController(std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper,
                           std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
                           std::shared_ptr<marok::game::TTraderStorage> pTraderStorage,
                           std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                           QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TStashDialogController() override;

    // The new primary session, or none: filters back to all, the open stash closes.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);

    void createDialogItem() override;

    uint freeSlots() const;
    bool hasUnlimitedSize() const;
    QList<QObject*> stashContent() const { return m_stashContent; }
    QStringList categoryFilterModel() const { return m_categoryFilterModel; }
    QStringList traderFilterModel() const { return m_traderFilterModel; }
    QString nameFilter() const { return m_nameFilter; }
    void setNameFilter(const QString& filter);
    int categoryFilterIndex() const { return m_categoryFilterIndex; }
    void setCategoryFilterIndex(int index);
    int traderFilterIndex() const { return m_traderFilterIndex; }
    void setTraderFilterIndex(int index);

    // The category numbers behind categoryFilterModel, all categories first.
    std::vector<int> categoryIdentifiers() const;
    TMessageDialogController& messageDialog() const { return *m_pMessageDialog; }

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void freeSlotsChanged();
    void displaydStashContentChanged();
    void categoryFilterModelChanged();
    void traderFilterModelChanged();
    void nameFilterChanged();
    void categoryFilterIndexChanged();
    void traderFilterIndexChanged();

public Q_SLOTS:
    // Refreshes an open dialog.
    void showDialog() override;
    // Also empties the stash storage: the next opening gets the content afresh from the server.
    void closeDialog() override;
    void closeButtonClicked();
    // A type id that does not fit 16 bits is refused with a log line.
    void slotClicked(int TypeID, int MouseButtonRaw, int KeyboardModifiersRaw);
    void requestOpenManageQuickLootDialog();
    void onRequestShowStashMessageDialog(const QString& Message);
    void onStashContentChanged();
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void rebuildCategoryFilter(const std::set<int>& categories);
    void rebuildTraderFilter(const std::set<QString>& traderNames);
    void refreshContent();
    int wantedCategory() const;
    QString wantedTrader() const;
    void replaceContent(QList<QObject*> content);

    ::shared::TQtConnectionManager m_connections;
    std::unique_ptr<TMessageDialogController> m_pMessageDialog;
    std::shared_ptr<marok::input::TMouseInputToGameActionMapper> m_pMouseMapper;
    std::shared_ptr<marok::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<marok::game::TTraderStorage> m_pTraderStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::container::TStashStorage> m_pStashStorage;
    std::shared_ptr<marok::container::TContainerProtocolMessageHandler> m_pContainerHandler;
    std::shared_ptr<marok::container::TContainerGameActionProvider> m_pActionProvider;
    QList<QObject*> m_stashContent;
    QStringList m_categoryFilterModel;
    QStringList m_traderFilterModel;
    std::vector<std::shared_ptr<TQmlObjectCategory>> m_categories;
    QStringList m_traders;
    QString m_nameFilter;
    int m_categoryFilterIndex = 0;
    int m_traderFilterIndex = 0;
};

using TStashPart = TControllerPart<TStashDialogController>;

// The stash dialog over the client's mouse bindings, appearances, traders and options,
// publishing to and hearing the client's router.
std::unique_ptr<TStashPart> createStashPart(
    const TFeaturePartContext& context, std::shared_ptr<marok::input::TMouseInputToGameActionMapper> pMouseMapper,
    std::shared_ptr<marok::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<marok::game::TTraderStorage> pTraderStorage,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions);

}  // namespace marok::gamewindow
