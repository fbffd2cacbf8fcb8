#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/itemlists/appearancetypelistmodelsortfilterproxy.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPremiumTimeStorage;
}
namespace marok::gameactions {
class IGameAction;
class TGameActionTargetSelected;
}  // namespace marok::gameactions
namespace marok::quickloot {
class TQuickLootBlackWhitelistStorage;
class TQuickLootStorage;
}  // namespace marok::quickloot

namespace marok::gamewindow {

class TLootContainerQMLInfo;
class TMessageDialogController;

// The dialog in which the player chooses the container that collects each category of loot,
// whether the main backpack takes the rest, and which object types quick loot skips (black
// list) or alone takes (white list). A container is chosen by pointing at it: the dialog hides
// while the target selection runs and comes back when it ends.
class TManageLootContainerDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged FINAL)
    Q_PROPERTY(QList<QObject*> lootContainers READ lootContainers CONSTANT FINAL)
    Q_PROPERTY(int blackWhiteListType READ blackWhiteListType NOTIFY lootBlackWhitelistChanged FINAL)
    Q_PROPERTY(QObject* listItems READ listItems CONSTANT FINAL)
    Q_PROPERTY(bool useMainBackpackAsFallback READ useMainBackpackAsFallback WRITE setUseMainBackpackAsFallback NOTIFY
                   useMainBackpackAsFallbackChanged FINAL)
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged FINAL)

public:
    static const QUrl DIALOG_URL;
    static constexpr int START_TARGET_SELECTION_ACTION = 77;
    static constexpr int TARGET_SELECTION_FINISHED_ACTION = 79;
    static constexpr int OPEN_ACTION = 253;
    static constexpr int OPEN_SCROLLED_DOWN_ACTION = 254;

    TManageLootContainerDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                         std::shared_ptr<config::TClientOptions> pClientOptions);
    ~TManageLootContainerDialogController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void setPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

    bool isPremium() const;
    QList<QObject*> lootContainers() const { return m_lootContainers; }
    int blackWhiteListType() const;
    QObject* listItems() const { return m_pListItems.get(); }
    bool useMainBackpackAsFallback() const;
    void setUseMainBackpackAsFallback(bool useMainBackpack);
    QString filterString() const { return m_filterString; }
    void setFilterString(const QString& filter);

    const std::vector<std::shared_ptr<TLootContainerQMLInfo>>& lootContainerInfos() const
    {
        return m_lootContainerInfos;
    }
    TAppearanceTypeListModelSortFilterProxy& listModel() const { return *m_pListItems; }
    TMessageDialogController& invalidContainerMessage() const { return *m_pInvalidContainerMessage; }
    TMessageDialogController& confirmClearMessage() const { return *m_pConfirmClearMessage; }
    bool isAwaitingTargetSelection() const { return m_awaitingTargetSelection; }

    void createDialogItem() override;
    void closeDialog() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void premiumStatusChanged();
    void useMainBackpackAsFallbackChanged();
    void lootBlackWhitelistChanged();
    // The QML scrolls its list of categories to the end.
    void scrollDown();
    // The QML shows its list of categories from the first row: a dialog item that was only hidden
    // keeps where its list stood, which a new open must not show.
    void scrollToTop();
    void filterStringChanged();

public Q_SLOTS:
    void showDialog() override;
    void closeButtonClicked();
    void getPremiumClicked();
    void requestClearItemBlackWhitelist();
    void onClearItemBlackWhitelistConfirmed();
    void requestLootBlackWhitelistSwitch(int NewListMode);
    void requestAddItemBlackWhitelist();
    void removeItemFromList(int AppearanceTypeIDRaw);
    void showItemDetails(int AppearanceTypeIDRaw);
    void onPremiumTimeChanged();
    void onLootContainersUpdated();
    void onRequestSelectLootContainer(int Category);
    void onRequestClearLootContainer(int Category);
    void onRequestOpenLootContainer(int Category);
    void onLootBlackWhitelisteChanged();
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    std::shared_ptr<quickloot::TQuickLootBlackWhitelistStorage> blackWhitelistStorage() const;
    void refillList();
    void onTargetSelected(const gameactions::TGameActionTargetSelected& selected);
    void onTargetSelectionFinished();
    void onInvalidContainerMessageClosed();
    void openDialog(bool scrollDown);
    // Logs and answers false for a type id from QML that is no object type id.
    static bool acceptsTypeId(int typeId, const char* what);

    ::shared::TQtConnectionManager m_Connections;
    ::shared::TQtConnectionManager m_SessionConnections;
    std::unique_ptr<TMessageDialogController> m_pInvalidContainerMessage;
    std::unique_ptr<TMessageDialogController> m_pConfirmClearMessage;
    std::vector<std::shared_ptr<TLootContainerQMLInfo>> m_lootContainerInfos;
    QList<QObject*> m_lootContainers;
    bool m_awaitingTargetSelection = false;
    bool m_closing = false;
    int m_selectionCategory = 31;
    QString m_filterString;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<quickloot::TQuickLootStorage> m_pQuickLootStorage;
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    QMetaObject::Connection m_premiumConnection;
    std::unique_ptr<TAppearanceTypeListModelSortFilterProxy> m_pListItems;
};

using TManageLootContainerPart = TControllerPart<TManageLootContainerDialogController>;

// The dialog over the client's options and premium time, hearing and publishing on the client's
// router.
std::unique_ptr<TManageLootContainerPart> createManageLootContainerPart(
    const TFeaturePartContext& context, std::shared_ptr<config::TClientOptions> pClientOptions,
    std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
