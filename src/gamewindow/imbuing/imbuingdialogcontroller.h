#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "imbuing/imbuingrecords.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>
#include <optional>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
class TObjectAppearanceInstance;
}  // namespace marok::appearances
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TPremiumTimeStorage;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::imbuing {
class TImbuingStorage;
}

namespace marok::gamewindow {

class TMessageDialogController;

// The imbuing dialog of an imbuing shrine: the object with its three slot buttons, the offered
// imbuements of a free slot by category with their costs, success rate and astral sources, or
// the imbuement in an occupied slot with its remaining time and clearing cost. Imbuing and
// clearing each wait for a yes; the answer acts only on what the question was about.
class TImbuingDialogController : public TDialogControllerBase
{
    Q_OBJECT
    using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    Q_PROPERTY(uint imbuedItemObjectID READ imbuedItemObjectID NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectCount READ imbuedItemObjectCount NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(uint imbuedItemObjectUpgradeTier READ imbuedItemObjectUpgradeTier NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType imbuedItemLiquidType READ
                   imbuedItemLiquidType NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection imbuedItemHookDirection READ
                   imbuedItemHookDirection NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QList<QObject*> imbuementSlots READ imbuementSlots NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QStringList imbuementCategories READ imbuementCategories NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QStringList imbuementNamesForCategory READ imbuementNamesForCategory NOTIFY imbuingCategoriesChanged)
    Q_PROPERTY(QObject* currentImbuementData READ currentImbuementData NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(QObject* existingImbuement READ existingImbuement NOTIFY imbuingQmlDataChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY premiumStatusChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int SLOT_BUTTON_COUNT = 3;
    static constexpr int ASTRAL_SOURCE_PLACES = 3;
    static const QString EMPTY_SLOT_IMAGE;
    static const QString LOCKED_SLOT_IMAGE;

    TImbuingDialogController(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pInstanceFactory,
                             std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine,
                             QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TImbuingDialogController() override;

    // The new primary session, or none; an open dialog closes first, still over the old one.
    void connectToGameSession(const std::shared_ptr<marok::game::IGameSession>& pGameSession);
    // Where the account's premium status is read; its changes reach premiumStatusChanged.
    void setPremiumTimeStorage(std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

    void createDialogItem() override;

    uint imbuedItemObjectID() const;
    uint imbuedItemObjectCount() const;
    uint imbuedItemObjectUpgradeTier() const;
    TObjectInfo::ELiquidType imbuedItemLiquidType() const;
    TObjectInfo::EHookDirection imbuedItemHookDirection() const;
    QList<QObject*> imbuementSlots() const { return m_imbuementSlots; }
    QStringList imbuementCategories() const { return m_imbuementCategories; }
    QStringList imbuementNamesForCategory() const;
    QObject* currentImbuementData() const { return m_pCurrentImbuementData; }
    QObject* existingImbuement() const { return m_pExistingImbuement; }
    bool isPremium() const;
    bool clientSettingSmoothFiltering() const;

    unsigned selectedSlot() const { return m_selectedSlot; }
    TMessageDialogController& infoDialog() const { return *m_pInfoDialog; }
    TMessageDialogController& imbueConfirmation() const { return *m_pImbueConfirmation; }
    TMessageDialogController& clearConfirmation() const { return *m_pClearConfirmation; }

    // The whole percent of a success rate of 0 to 1, as the confirmation shows it: a rate that
    // is a whole percent in decimal reads as that percent, not one below.
    static int successPercent(double successRate);

Q_SIGNALS:
    void imbuingQmlDataChanged();
    void imbuingCategoriesChanged();
    void premiumStatusChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void showDialog() override;
    // Tells the server whenever an open dialog closes, also when the server asked for it.
    void closeDialog() override;
    void requestImbue(bool UseProtectionCharm);
    void requestClearImbuement();
    void requestSelectImbuementSlot(uint Slot);
    void requestSelectImbuementCategory(int CategoryIndex);
    void requestSelectImbuement(int ImbuementIndex);
    void requestOpenStoreWithPremiumCategory();
    void requestClose();

private Q_SLOTS:
    void onImbuingStorageDataChanged();
    void onDisplayResultMessage(const QString& ResultMessage);
    void onImbueSlotConfirmed();
    void onClearSlotConfirmed();

private:
    // What a confirmation was shown for.
    struct TPendingRequest
    {
        unsigned slot = 0;
        quint32 imbuementId = 0;
        bool useProtectionCharm = false;
    };

    std::shared_ptr<marok::imbuing::TImbuingStorage> imbuingStorage() const;
    void updateSlots();
    void updateSelection();
    void updateOccupiedSlot(const marok::imbuing::TImbuingSlot& slot);
    void showNothingToImbue();
    void updateComboBoxes();
    void replaceCurrentImbuementData();
    void replaceExistingImbuement(QObject* pExistingImbuement);
    void callItemFunction(const char* function, const QVariant& first = {}, const QVariant& second = {},
                          int argumentCount = 0);
    void showConfirmation(TMessageDialogController& dialog, const char* captionId, const QString& text);
    // The slot entry at the index, or none past the storage's slots.
    const marok::imbuing::TImbuingSlot* storedSlot(unsigned slot) const;
    bool isOffered(quint32 imbuementId) const;

    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pInstanceFactory;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    std::shared_ptr<marok::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::unique_ptr<TMessageDialogController> m_pInfoDialog;
    std::unique_ptr<TMessageDialogController> m_pImbueConfirmation;
    std::unique_ptr<TMessageDialogController> m_pClearConfirmation;
    ::shared::TQtConnectionManager m_connections;
    QMetaObject::Connection m_premiumConnection;
    QList<QObject*> m_imbuementSlots;
    QStringList m_imbuementCategories;
    QObject* m_pCurrentImbuementData = nullptr;
    QObject* m_pExistingImbuement = nullptr;
    std::shared_ptr<marok::appearances::TObjectAppearanceInstance> m_pImbuedObject;
    unsigned m_selectedSlot = 0;
    std::vector<marok::imbuing::TImbuementData> m_shownImbuements;
    std::optional<marok::imbuing::TImbuementData> m_currentImbuement;
    std::optional<marok::imbuing::TImbuingSlot> m_occupiedSlot;
    std::optional<TPendingRequest> m_pendingImbue;
    std::optional<TPendingRequest> m_pendingClear;
};

using TImbuingPart = TControllerPart<TImbuingDialogController>;

// The imbuing dialog over the client's instance factory and options, with the client's premium
// time, publishing to and hearing the client's router.
std::unique_ptr<TImbuingPart> createImbuingPart(
    const TFeaturePartContext& context,
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pInstanceFactory,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
    std::shared_ptr<marok::game::TPremiumTimeStorage> pPremiumTimeStorage);

}  // namespace marok::gamewindow
