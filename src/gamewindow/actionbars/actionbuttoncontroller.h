#pragma once

#include "config/hotkeyactionsetting.h"
#include "game/cooldownprogress.h"
#include "gameactions/gameaction.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}
namespace marok::game {
class TPassiveAbilityInfoStorage;
class TSpellInfoStorage;
}  // namespace marok::game

namespace marok::gamewindow {

// The number of a button within its bar, from 1.
using TActionButtonID = uint;

// One button of an action bar: what it holds (a spell, an object, a chat text or a passive
// ability), how QML draws it and its cooldown. The bar decides what it holds and keeps its
// counts and states; a click only publishes the trigger action, which the action-button handler
// turns into the stored action.
class TActionButtonController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uint actionBarID READ getActionBarId CONSTANT)
    Q_PROPERTY(uint actionButtonID READ getActionButtonId CONSTANT)
    Q_PROPERTY(EQmlActionButtonType type READ getType NOTIFY changed)
    Q_PROPERTY(EQmlActionButtonProgressType progressType READ getProgressType NOTIFY changed)
    Q_PROPERTY(QString spellIconUrl READ getSpellIconUrl NOTIFY changed)
    Q_PROPERTY(QString spellParameters READ getSpellParameters NOTIFY changed)
    Q_PROPERTY(QString tooltip READ getTooltip NOTIFY changed)
    Q_PROPERTY(QString hotkeyShort READ getHotkeyShort NOTIFY changed)
    Q_PROPERTY(QString text READ getText NOTIFY changed)
    Q_PROPERTY(uint objectID READ getObjectId NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectCount READ getObjectCount NOTIFY appearanceChanged)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType
                   NOTIFY appearanceChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(bool objectIsEquiped READ getObjectIsEquiped NOTIFY changed)
    Q_PROPERTY(bool isEquipeAction READ isEquipeAction NOTIFY changed)
    Q_PROPERTY(bool isEnabled READ isEnabled NOTIFY changed)
    Q_PROPERTY(QString passiveAbilityIconUrl READ getPassiveAbilityIconUrl NOTIFY changed)
    // The cooldown as the view draws it; each notifies only when what it shows changes, so that a
    // moving cooldown costs the view nothing between whole percents and whole seconds.
    Q_PROPERTY(int cooldownPercent READ getCooldownPercent NOTIFY cooldownPercentChanged)
    Q_PROPERTY(QString cooldownText READ getCooldownText NOTIFY cooldownTextChanged)

public:
    enum EQmlActionButtonType {
        EMPTY = 0,
        SPELL = 1,
        OBJECT = 2,
        TEXT = 3,
        PASSIVEABILITY = 4,
    };
    Q_ENUM(EQmlActionButtonType)

    enum EQmlActionButtonProgressType {
        COOLDOWN = 0,
        ANCHORED_COOLDOWN = 1,
        COUNTER_COOLDOWN = 2,
    };
    Q_ENUM(EQmlActionButtonProgressType)

    using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    TActionButtonController(game::TSpellInfoStorage* pSpellInfoStorage,
                            game::TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage, quint8 actionBarId,
                            int actionButtonId);
    ~TActionButtonController() override;

    // The bar's operations. Assignments that leave the button as it is emit nothing.
    void clearAction();
    void assignSpell(quint16 spell, const QString& parameters);
    void assignObject(std::shared_ptr<appearances::TAppearanceInstance> pObject, config::EHotkeyUseObjectType useType,
                      bool smartMode);
    void assignText(const QString& text, bool sendAutomatically);
    void assignPassiveAbility(quint8 ability);
    void setKeySequences(const std::vector<QKeySequence>& keySequences);
    // The carried count, kept in 32 bits: a stack of 70,000 gold is shown as such.
    void setObjectCount(quint32 count);
    void setObjectName(const QString& name);
    void setObjectIsEquiped(bool equiped);
    void setEnabled(bool enabled);
    // Silent: the display follows at the next updateCooldownDisplay.
    void setCooldown(qint64 total, qint64 end);
    void setAnchoredCooldown(const game::TPassiveAbilityCooldown& cooldown);
    void setCounter(int current, int maximum);
    // Once per frame. Anchored cooldowns count on their own clock, `anchorClockNow`.
    void updateCooldownDisplay(qint64 now);
    void updateCooldownDisplay(qint64 now, qint64 anchorClockNow);

    uint getActionBarId() const { return m_actionBarId; }
    uint getActionButtonId() const { return uint(m_actionButtonId); }
    EQmlActionButtonType getType() const { return m_type; }
    EQmlActionButtonProgressType getProgressType() const { return m_progressType; }
    QString getSpellIconUrl() const;
    QString getSpellParameters() const;
    QString getTooltip() const;
    QString getHotkeyShort() const;
    QString getText() const;
    uint getObjectId() const;
    uint getObjectCount() const { return m_objectCount; }
    uint getObjectUpgradeTier() const;
    TObjectInfo::ELiquidType getLiquidType() const;
    TObjectInfo::EHookDirection getHookDirection() const;
    bool getObjectIsEquiped() const { return m_objectIsEquiped; }
    bool isEquipeAction() const;
    bool isEnabled() const { return m_isEnabled; }
    QString getPassiveAbilityIconUrl() const;
    int getCooldownPercent() const { return m_cooldownPercent; }
    const QString& getCooldownText() const { return m_cooldownText; }

    // The state behind the properties, for the tooltip and the bar.
    quint16 getSpell() const { return m_spell; }
    quint8 getPassiveAbility() const { return m_passiveAbility; }
    // The chat text, the spell's parameters or the object's name, unescaped.
    const QString& getRawText() const { return m_text; }
    bool getSendAutomatically() const { return m_sendAutomatically; }
    config::EHotkeyUseObjectType getUseObjectType() const { return m_useObjectType; }
    bool getUseEquipSmartMode() const { return m_useEquipSmartMode; }
    const std::shared_ptr<appearances::TAppearanceInstance>& getObject() const { return m_pObject; }
    const std::vector<QKeySequence>& getKeySequences() const { return m_keySequences; }
    qint64 getCooldownEnd() const { return m_cooldownEnd; }
    game::TSpellInfoStorage* getSpellInfoStorage() const { return m_pSpellInfoStorage; }
    game::TPassiveAbilityInfoStorage* getPassiveAbilityInfoStorage() const { return m_pPassiveAbilityInfoStorage; }

public Q_SLOTS:
    void onTriggered();
    void contextMenuRequested();
    void onSpellDataModified();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void requestContextMenu(marok::gamewindow::TActionButtonID ButtonId);
    void changed();
    void appearanceChanged();
    void cooldownChanged(int RemainingPercent, int RemainingValue, bool IsDurationMs);
    void cooldownPercentChanged();
    void cooldownTextChanged();

private:
    // What the cooldown number shows: nothing, whole seconds, whole minutes or a count.
    struct TCooldownNumber
    {
        enum EUnit { None, Seconds, Minutes, Count } unit = None;
        qint64 number = 0;
        bool operator==(const TCooldownNumber& other) const { return unit == other.unit && number == other.number; }
        bool operator!=(const TCooldownNumber& other) const { return !(*this == other); }
    };

    // The first step of every assignment: EMPTY, with the smart mode and hotkeys kept.
    void resetToEmpty();
    // Emits `cooldownChanged` and updates the drawn percent and number where they changed.
    void showCooldown(int percent, qint64 value, bool isDurationMs);

    game::TSpellInfoStorage* m_pSpellInfoStorage;
    game::TPassiveAbilityInfoStorage* m_pPassiveAbilityInfoStorage;
    quint8 m_actionBarId;
    int m_actionButtonId;
    EQmlActionButtonType m_type = EMPTY;
    EQmlActionButtonProgressType m_progressType = COOLDOWN;
    quint16 m_spell = 0;
    quint8 m_passiveAbility = 0;
    QString m_text;
    std::shared_ptr<appearances::TAppearanceInstance> m_pObject;
    config::EHotkeyUseObjectType m_useObjectType = config::EHotkeyUseObjectType::SelectUseTarget;
    quint32 m_objectCount = 0;
    bool m_sendAutomatically = false;
    bool m_objectIsEquiped = false;
    bool m_useEquipSmartMode = false;
    bool m_isEnabled = true;
    std::vector<QKeySequence> m_keySequences;
    qint64 m_cooldownEnd = 0;
    // What the display shows: a cleared button shows 0.
    qint64 m_lastRemaining = 0;
    qint64 m_cooldownTotal = 0;
    game::TPassiveAbilityCooldown m_anchoredCooldown;
    int m_counterCurrent = 0;
    int m_counterMaximum = 0;
    int m_cooldownPercent = 0;
    TCooldownNumber m_cooldownNumber;
    QString m_cooldownText;
};

// Makes the button's identifier known to queued connections and QML properties, once per process.
void registerActionButtonMetaTypes();

}  // namespace marok::gamewindow
