/*
 * Carries the data of one text request from the controller to QML. The controller writes the
 * public fields directly, and the view reads them through constant properties, some of which are
 * worked out from the object on each call. As no notify signals exist, the fields have to be
 * filled before the view is created.
 */
#pragma once

#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QObject>
#include <QString>

#include <memory>

namespace marok::appearances {
// A declaration is enough here; the functions that look into the object are defined in the source
// file.
class TObjectAppearanceInstance;
}

namespace marok::gamewindow {

// What the edit-text view shows for one request. Every request builds a new view, so nothing
// here changes after the view read it.
class TEditTextUIData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString dialogCaption READ getDialogCaption CONSTANT)
    Q_PROPERTY(QString editDescription READ getEditDescription CONSTANT)
    Q_PROPERTY(QString editText READ getEditText CONSTANT)
    Q_PROPERTY(bool textIsEditable READ isTextEditable CONSTANT)
    Q_PROPERTY(int maximumEditTextLength READ getMaximumEditTextLength CONSTANT)
    Q_PROPERTY(bool hasDisplaySprite READ hasDisplaySprite CONSTANT)
    Q_PROPERTY(int objectID READ getObjectID CONSTANT)
    Q_PROPERTY(int objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(
        marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(bool showPhishingWarning READ getShowPhishingWarning CONSTANT)
    Q_PROPERTY(bool showRecentlyTradedWarning READ getShowRecentlyTradedWarning CONSTANT)
    Q_PROPERTY(bool showReportButton READ getShowReportButton CONSTANT)

public:
    using TObjectInfo = qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

    TEditTextUIData();
    ~TEditTextUIData() override;

    QString m_editText;
    // The longest text the player may enter. It is an int for QML, so larger limits are clamped
    // before they are stored here.
    int m_maximumEditTextLength = 0;
    bool m_textIsEditable = false;
    // Null for house lists, guild messages and plain read-only texts. The pointer shares
    // ownership, so the object stays available while the dialog shows it.
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pObject;
    bool m_showPhishingWarning = false;
    bool m_showRecentlyTradedWarning = false;
    bool m_showReportButton = false;
    QString m_dialogCaption;
    QString m_editDescription;

    QString getDialogCaption() const { return m_dialogCaption; }
    QString getEditDescription() const { return m_editDescription; }
    QString getEditText() const { return m_editText; }
    bool isTextEditable() const { return m_textIsEditable; }
    int getMaximumEditTextLength() const { return m_maximumEditTextLength; }
    // Goes by the id rather than the pointer: an object whose type id is 0 counts as having no
    // sprite, just like a missing one.
    bool hasDisplaySprite() const { return getObjectID() != 0; }
    int getObjectID() const;
    int getObjectCount() const;
    TObjectInfo::ELiquidType getLiquidType() const;
    TObjectInfo::EHookDirection getHookDirection() const;
    bool getShowPhishingWarning() const { return m_showPhishingWarning; }
    bool getShowRecentlyTradedWarning() const { return m_showRecentlyTradedWarning; }
    bool getShowReportButton() const { return m_showReportButton; }
};

}  // namespace marok::gamewindow
