/*
 * One object of this class backs one hotkey row, with properties worked out from a setting, an
 * optional object instance and two key sequences. The getters compute their values on each call
 * and cache nothing, so a single changed signal after a write to one of these parts brings the
 * whole row up to date. Writes from the view alter this object alone; storing the row is up to its
 * holder. Visibility stands apart from the properties, as a plain flag for the holder that is set
 * without a signal.
 */
#pragma once

#include "config/hotkeyactionsetting.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QColor>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
// A forward declaration is enough, because a shared_ptr can be held and destroyed while its type
// is incomplete.
class TAppearanceInstance;
}

namespace marok::config {

// One row of the hotkeys page: what the keys do and up to two keys.
class TMarokHotkeyActionSettingQmlWrapper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString firstHotkeyText READ firstHotkeyText NOTIFY changed)
    Q_PROPERTY(QString secondHotkeyText READ secondHotkeyText NOTIFY changed)
    Q_PROPERTY(QString chatText READ chatText WRITE setChatText NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    Q_PROPERTY(bool isChatText READ isChatText NOTIFY changed)
    Q_PROPERTY(bool isUseObject READ isUseObject NOTIFY changed)
    Q_PROPERTY(bool isUseWithObject READ isUseWithObject NOTIFY changed)
    Q_PROPERTY(bool isStaticAction READ isStaticAction NOTIFY changed)
    Q_PROPERTY(int useObjectType READ useObjectType WRITE setUseObjectType NOTIFY changed)
    Q_PROPERTY(bool canHaveSmartMode READ canHaveSmartMode NOTIFY changed)
    Q_PROPERTY(bool smartModeEnabled READ smartModeEnabled WRITE setSmartModeEnabled NOTIFY changed)
    Q_PROPERTY(QString descriptionText READ descriptionText NOTIFY changed)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor NOTIFY changed)
    Q_PROPERTY(bool hasDescriptionColor READ hasDescriptionColor NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ sendAutomatically WRITE setSendAutomatically NOTIFY changed)
    Q_PROPERTY(uint objectID READ objectID NOTIFY changed)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY changed)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   changed)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY changed)

public:
    using TObjectInfo = marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    // Without a parent the entry belongs to its creator, who has to delete it.
    explicit TMarokHotkeyActionSettingQmlWrapper(const QKeySequence& firstKeySequence = QKeySequence(),
                                                 QObject* pParent = nullptr);
    ~TMarokHotkeyActionSettingQmlWrapper() override;

    // The text of a key as the page shows it: native text, Shift+Tab as Tab.
    static QString keyText(const QKeySequence& keySequence);
    // The colour a setting's description is shown in; invalid for a passive ability alone.
    static QColor descriptionColorOf(const TMarokHotkeyActionSetting& setting);

    QString firstHotkeyText() const { return keyText(m_firstKeySequence); }
    QString secondHotkeyText() const { return keyText(m_secondKeySequence); }
    QString chatText() const { return m_actionSetting.chatText; }
    void setChatText(const QString& text);
    bool isEmpty() const { return m_actionSetting.isEmpty(); }
    // True for spells as well, since the page stores a spell as the chat text of its formula.
    bool isChatText() const { return !m_actionSetting.chatText.isEmpty(); }
    // An object type of 0 means that the setting has no object.
    bool isUseObject() const { return m_actionSetting.objectTypeId != 0; }
    // True for each kind but Use, with Equip among them. It does not look at whether an object is
    // set, so ask isUseObject() too where that matters.
    bool isUseWithObject() const { return m_actionSetting.useType != EHotkeyUseObjectType::Use; }
    // True for each setting with an action name, whether the action belongs to an action button or
    // not.
    bool isStaticAction() const { return !m_actionSetting.gameActionName.isEmpty(); }
    int useObjectType() const { return static_cast<int>(m_actionSetting.useType); }
    void setUseObjectType(int type);
    bool canHaveSmartMode() const { return m_canHaveSmartMode; }
    bool smartModeEnabled() const { return m_actionSetting.smartMode; }
    void setSmartModeEnabled(bool enabled);
    QString descriptionText() const { return m_actionSetting.descriptionText(); }
    QColor descriptionColor() const { return descriptionColorOf(m_actionSetting); }
    // A passive ability alone has no colour of its own: the view uses its default text colour.
    bool hasDescriptionColor() const { return descriptionColor().isValid(); }
    bool sendAutomatically() const { return m_actionSetting.sendAutomatically; }
    void setSendAutomatically(bool send);
    uint objectID() const;
    uint objectCount() const;
    TObjectInfo::ELiquidType liquidType() const;
    TObjectInfo::EHookDirection hookDirection() const;

    // Refers to the live member, so a caller that changes the entry and still needs the old
    // setting has to copy it first.
    const TMarokHotkeyActionSetting& actionSetting() const { return m_actionSetting; }
    // Announces only a real change.
    void setActionSetting(const TMarokHotkeyActionSetting& setting);
    // Always announced.
    void setAppearanceInstance(std::shared_ptr<appearances::TAppearanceInstance> pInstance);
    // An empty sequence means that this slot has no key.
    const QKeySequence& firstKeySequence() const { return m_firstKeySequence; }
    const QKeySequence& secondKeySequence() const { return m_secondKeySequence; }
    void setFirstKeySequence(const QKeySequence& keySequence);
    void setSecondKeySequence(const QKeySequence& keySequence);
    bool isVisible() const { return m_visible; }
    // Emits nothing. The page reads the flag when it puts together its list of visible rows, so a
    // later change shows only once the page announces that list again.
    void setVisible(bool visible) { m_visible = visible; }

Q_SIGNALS:
    // Shared by the properties of the row; it does not tell which of them changed.
    void changed();

private:
    // The setters that change the setting end here, so the test for a real change is made once for
    // them.
    void replaceSetting(const TMarokHotkeyActionSetting& setting);

    TMarokHotkeyActionSetting m_actionSetting;
    // Null for rows without an object, and also where the page could not create the object.
    std::shared_ptr<appearances::TAppearanceInstance> m_pAppearanceInstance;
    // Which slot a key sits in matters: the page sorts custom rows by the first key and falls back
    // on the second only if the first ones are equal.
    QKeySequence m_firstKeySequence;
    QKeySequence m_secondKeySequence;
    bool m_canHaveSmartMode = false;
    // A new row is visible until the page has tested it against its mode and name filter.
    bool m_visible = true;
};

}  // namespace marok::config
