#pragma once

#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace marok::appearances {
class TAppearanceInstance;
}

namespace marok::gamewindow {

struct TInspectObjectData;

// One inspected object, or an equipment slot of an inspected player, as the inspection views
// read it: its picture, its name, its details as a table and as plain text for the clipboard.
class TInspectObjectQMLData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString objectName READ getObjectName CONSTANT)
    Q_PROPERTY(QString objectInformation READ getObjectInformation CONSTANT)
    Q_PROPERTY(QString textOnSprite READ getTextOnSprite CONSTANT)
    Q_PROPERTY(QStringList imbumentIcons READ getImbuementIcons CONSTANT)
    Q_PROPERTY(QString backgroundImageUrl READ getBackgroundImageUrl CONSTANT)
    Q_PROPERTY(QString clipboardReadyText READ getClipboardReadyText CONSTANT)
    Q_PROPERTY(int inventoryPosition READ getInventoryPosition CONSTANT)
    Q_PROPERTY(uint appearanceID READ getAppearanceID CONSTANT)
    Q_PROPERTY(uint objectCount READ getObjectCount CONSTANT)
    Q_PROPERTY(uint objectUpgradeTier READ getObjectUpgradeTier CONSTANT)
    Q_PROPERTY(
        marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ getLiquidType CONSTANT)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   getHookDirection CONSTANT)
    Q_PROPERTY(QColor headColor READ getHeadColor CONSTANT)
    Q_PROPERTY(QColor torsoColor READ getTorsoColor CONSTANT)
    Q_PROPERTY(QColor legsColor READ getLegsColor CONSTANT)
    Q_PROPERTY(QColor detailColor READ getDetailColor CONSTANT)
    Q_PROPERTY(bool firstAddOn READ getFirstAddOn CONSTANT)
    Q_PROPERTY(bool secondAddOn READ getSecondAddOn CONSTANT)

public:
    // An empty equipment slot: no texts, no picture.
    explicit TInspectObjectQMLData(int inventoryPosition, QObject* pParent = nullptr);
    explicit TInspectObjectQMLData(const TInspectObjectData& data, QObject* pParent = nullptr);
    ~TInspectObjectQMLData() override;

    void setData(const TInspectObjectData& data);

    QString getObjectName() const { return m_objectName; }
    QString getObjectInformation() const { return m_objectInformation; }
    QString getTextOnSprite() const { return m_textOnSprite; }
    QStringList getImbuementIcons() const { return m_imbuementIcons; }
    QString getBackgroundImageUrl() const;
    QString getClipboardReadyText() const { return m_clipboardReadyText; }
    int getInventoryPosition() const { return m_inventoryPosition; }
    const std::shared_ptr<marok::appearances::TAppearanceInstance>& getAppearanceInstance() const
    {
        return m_pAppearanceInstance;
    }
    bool isOutfit() const;

    // 0, 1, 0 and invalid colours without an instance.
    uint getAppearanceID() const;
    uint getObjectCount() const;
    uint getObjectUpgradeTier() const;
    marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType getLiquidType() const;
    marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection getHookDirection() const;
    QColor getHeadColor() const;
    QColor getTorsoColor() const;
    QColor getLegsColor() const;
    QColor getDetailColor() const;
    bool getFirstAddOn() const;
    bool getSecondAddOn() const;

private:
    // The instance when it is an outfit with colours and add-ons, else null.
    std::shared_ptr<marok::appearances::TAppearanceInstance> customizableOutfit() const;

    QString m_objectName;
    QString m_objectInformation;
    std::shared_ptr<marok::appearances::TAppearanceInstance> m_pAppearanceInstance;
    QString m_textOnSprite;
    QStringList m_imbuementIcons;
    int m_inventoryPosition = 0;
    QString m_clipboardReadyText;
};

// The details as the rows of an HTML table, labels and values escaped, the first row without
// space above it.
QString inspectDetailsTable(const std::vector<std::pair<QString, QString>>& details);
// "Inspecting <name>" and one "label: value" line per detail, plain.
QString inspectClipboardText(const QString& objectName, const std::vector<std::pair<QString, QString>>& details);

}  // namespace marok::gamewindow
