#pragma once

#include "appearances/objectappearanceinstancetypeid.h"
#include "config/hotkeyactionsetting.h"
#include "gameactions/gameaction.h"
#include "gamewindow/actionbars/assignactiondialogcontrollerbase.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QtGlobal>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
class TAppearanceType;
}  // namespace marok::appearances
namespace marok::gameactions {
class IGameActionContext;
}

namespace marok::gamewindow {

// Chooses an object and how it is used for a button. An empty button's object is picked in the
// game window with a target selection; a dropped object comes with its context.
class TAssignObjectActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(uint objectID READ getObjectId NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint upgradeTier READ getUpgradeTier NOTIFY objectAppearanceChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY objectAppearanceChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY objectAppearanceChanged)
    Q_PROPERTY(uint useObjectType READ getUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canBeEquiped READ canBeEquiped NOTIFY changed)
    Q_PROPERTY(bool canBeMultiUsed READ canBeMultiUsed NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ getSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ getClientSettingSmoothFiltering NOTIFY changed)

public:
    using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;
    using TTypeID = appearances::TObjectAppearanceInstanceTypeID;

    static const QUrl DIALOG_URL;

    TAssignObjectActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TAssignObjectActionDialogController() override;

    // The session's factory: it knows the appearance types and makes the shown object.
    void setAppearanceInstanceFactory(std::shared_ptr<appearances::TAppearanceInstanceFactory> pFactory);
    void setClientSettingSmoothFiltering(bool smoothFiltering);

    // Starts a target selection: the player picks the object in the game window.
    void openForButton(TActionButtonID buttonId) override;
    // An object type from a target selection or a drop: refused without the take flag,
    // otherwise opened (or, with `apply`, requested at once) with its default use type.
    void assignFromObjectContext(TActionButtonID buttonId,
                                 const std::shared_ptr<gameactions::IGameActionContext>& pContext, bool apply);
    void openWithObject(TActionButtonID buttonId, const TTypeID& identity, config::EHotkeyUseObjectType useType,
                        bool smartMode, bool apply);

    uint getObjectId() const;
    uint getObjectCount() const;
    uint getUpgradeTier() const;
    TObjectInfo::ELiquidType getLiquidType() const;
    TObjectInfo::EHookDirection getHookDirection() const;
    uint getUseObjectType() const { return uint(m_useObjectType); }
    bool canBeEquiped() const;
    bool canBeMultiUsed() const;
    bool canHaveSmartMode() const;
    bool getSmartModeEnabled() const { return m_smartMode; }
    bool getClientSettingSmoothFiltering() const { return m_smoothFiltering; }
    bool isWaitingForTarget() const { return m_waitingForTarget; }
    const TTypeID& getIdentity() const { return m_identity; }

Q_SIGNALS:
    void changed();
    void objectAppearanceChanged();
    void requestAssignObject(marok::gamewindow::TActionButtonID ButtonId,
                             marok::appearances::TObjectAppearanceInstanceTypeID ObjectAppearanceInstanceTypeID,
                             marok::config::EHotkeyUseObjectType UseObjectType, bool UseEquipSmartMode);
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onApplyClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void onOkClicked(uint UseObjectTypeEnumId, bool UseEquipSmartModeEnabled);
    void startTargetSelection();
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    // The instance's type; null without an instance.
    const appearances::TAppearanceType* objectType() const;
    void refuseObject(const QString& reason);

    bool m_smoothFiltering = false;
    bool m_waitingForTarget = false;
    std::shared_ptr<appearances::TAppearanceInstanceFactory> m_pFactory;
    TTypeID m_identity;
    std::shared_ptr<appearances::TAppearanceInstance> m_pObject;
    config::EHotkeyUseObjectType m_useObjectType = config::EHotkeyUseObjectType::SelectUseTarget;
    bool m_smartMode = false;
};

// The use type an object type starts with on a button: equip for clothes that are no
// containers, else use with crosshair for multi-use objects, else use.
config::EHotkeyUseObjectType defaultUseObjectType(const appearances::TAppearanceType& type);

}  // namespace marok::gamewindow
