/*
 * Wraps one hotkey setting with its two keys and works out the colour, key texts and object
 * details of its row. An edit copies the setting, changes the copy and passes it to
 * replaceSetting, which emits changed only if the result differs. The appearance instance is held
 * beside the setting and set by its own call; the object id, count, liquid and hook direction come
 * from the instance, not from the setting.
 */
#include "gamewindow/options/hotkeyactionsettingqmlwrapper.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearancetype.h"
#include "input/hotkeyactiontable.h"

namespace marok::config {

TMarokHotkeyActionSettingQmlWrapper::TMarokHotkeyActionSettingQmlWrapper(const QKeySequence& firstKeySequence,
                                                                         QObject* pParent)
    : QObject(pParent)
    , m_firstKeySequence(firstKeySequence)
{
}

TMarokHotkeyActionSettingQmlWrapper::~TMarokHotkeyActionSettingQmlWrapper() = default;

QString TMarokHotkeyActionSettingQmlWrapper::keyText(const QKeySequence& keySequence)
{
    return input::normalizeBacktabKeyText(keySequence.toString(QKeySequence::NativeText));
}

// The order of the tests decides: a chat text wins over everything, then an action name without an
// object, then the object by its use type, then a passive ability. An empty setting passes all of
// them and ends at the last red.
QColor TMarokHotkeyActionSettingQmlWrapper::descriptionColorOf(const TMarokHotkeyActionSetting& setting)
{
    if (!setting.chatText.isEmpty())
        return setting.sendAutomatically ? QColor(255, 255, 255) : QColor(175, 175, 175);
    if (!setting.gameActionName.isEmpty() && setting.objectTypeId == 0)
        return QColor(192, 192, 192);
    if (setting.objectTypeId != 0) {
        // There is no default branch, so a compiler that checks enum switches can report a kind
        // left out; a value outside the enum drops to the red below.
        switch (setting.useType) {
        case EHotkeyUseObjectType::Use:
            return QColor(176, 176, 255);
        case EHotkeyUseObjectType::UseOnYourself:
            return QColor(176, 255, 176);
        case EHotkeyUseObjectType::UseOnTarget:
            return QColor(255, 176, 176);
        case EHotkeyUseObjectType::SelectUseTarget:
            return QColor(200, 125, 125);
        case EHotkeyUseObjectType::Equip:
            return QColor(191, 191, 0);
        }
        return QColor(255, 0, 0);
    }
    if (setting.passiveAbility != 0)
        return QColor();
    return QColor(255, 0, 0);
}

void TMarokHotkeyActionSettingQmlWrapper::setChatText(const QString& text)
{
    // The change is made on a copy, because replaceSetting has to compare old and new to know
    // whether to emit.
    TMarokHotkeyActionSetting setting = m_actionSetting;
    setting.chatText = text;
    // A text takes the place of an object, so the object id and the liquid are cleared. An empty
    // text leaves them alone.
    if (!text.isEmpty()) {
        setting.objectTypeId = 0;
        setting.liquidTypePresent = false;
        setting.liquidType = 0;
    }
    replaceSetting(setting);
}

void TMarokHotkeyActionSettingQmlWrapper::setUseObjectType(int type)
{
    TMarokHotkeyActionSetting setting = m_actionSetting;
    // Only 1 to 4 are cast to the enum. Other numbers, such as 0, 5 or -1, become Use, so a stray
    // number from the view cannot produce an unnamed kind.
    setting.useType = type >= 1 && type <= 4 ? static_cast<EHotkeyUseObjectType>(type) : EHotkeyUseObjectType::Use;
    replaceSetting(setting);
}

void TMarokHotkeyActionSettingQmlWrapper::setSmartModeEnabled(bool enabled)
{
    TMarokHotkeyActionSetting setting = m_actionSetting;
    setting.smartMode = enabled;
    replaceSetting(setting);
}

void TMarokHotkeyActionSettingQmlWrapper::setSendAutomatically(bool send)
{
    TMarokHotkeyActionSetting setting = m_actionSetting;
    setting.sendAutomatically = send;
    replaceSetting(setting);
}

uint TMarokHotkeyActionSettingQmlWrapper::objectID() const
{
    // 0 stands for no object, as it does for objectTypeId in the setting.
    return m_pAppearanceInstance ? uint(m_pAppearanceInstance->getAppearanceType().m_id) : 0u;
}

uint TMarokHotkeyActionSettingQmlWrapper::objectCount() const
{
    const int count = TObjectInfo::getQmlCumulativeCount(m_pAppearanceInstance);
    // A count of 0 or below is reported as 1, so the result is at least 1.
    return count > 0 ? uint(count) : 1u;
}

TMarokHotkeyActionSettingQmlWrapper::TObjectInfo::ELiquidType TMarokHotkeyActionSettingQmlWrapper::liquidType() const
{
    return TObjectInfo::getQmlLiquidType(m_pAppearanceInstance);
}

TMarokHotkeyActionSettingQmlWrapper::TObjectInfo::EHookDirection TMarokHotkeyActionSettingQmlWrapper::hookDirection()
    const
{
    return TObjectInfo::getQmlHookDirection(m_pAppearanceInstance);
}

void TMarokHotkeyActionSettingQmlWrapper::setActionSetting(const TMarokHotkeyActionSetting& setting)
{
    replaceSetting(setting);
}

void TMarokHotkeyActionSettingQmlWrapper::setAppearanceInstance(
    std::shared_ptr<appearances::TAppearanceInstance> pInstance)
{
    // The object properties are read from this instance, so the signal has to follow the
    // assignment and not precede it.
    m_pAppearanceInstance = std::move(pInstance);
    Q_EMIT changed();
}

void TMarokHotkeyActionSettingQmlWrapper::setFirstKeySequence(const QKeySequence& keySequence)
{
    if (keySequence == m_firstKeySequence)
        return;
    m_firstKeySequence = keySequence;
    Q_EMIT changed();
}

void TMarokHotkeyActionSettingQmlWrapper::setSecondKeySequence(const QKeySequence& keySequence)
{
    if (keySequence == m_secondKeySequence)
        return;
    m_secondKeySequence = keySequence;
    Q_EMIT changed();
}

// The one place that writes m_actionSetting. An equal setting ends here, which lets the setters
// above be called freely without waking the view.
void TMarokHotkeyActionSettingQmlWrapper::replaceSetting(const TMarokHotkeyActionSetting& setting)
{
    if (setting == m_actionSetting)
        return;
    m_actionSetting = setting;
    Q_EMIT changed();
}

}  // namespace marok::config
