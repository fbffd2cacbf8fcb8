#pragma once

#include "container/containerslotrenderinfo.h"

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <set>

namespace marok::appearances {
class TObjectAppearanceInstance;
}

namespace marok::container {

// One inventory slot as QML shows it. The inventory widget's controller creates it and hands
// its ownership to the QML engine.
class TContainerSlotQmlInformation : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int slotID READ getSlotID NOTIFY slotIDChanged)
    Q_PROPERTY(int objectID READ getObjectID NOTIFY appearanceChanged)
    Q_PROPERTY(int objectCount READ getObjectCount NOTIFY appearanceChanged)
    Q_PROPERTY(int upgradeTier READ getUpgradeTier NOTIFY appearanceChanged)
    Q_PROPERTY(int liquidType READ getLiquidType NOTIFY appearanceChanged)
    Q_PROPERTY(int hookDirection READ getHookDirection NOTIFY appearanceChanged)
    Q_PROPERTY(QString text READ getText NOTIFY textChanged)
    Q_PROPERTY(bool acceptsDrop READ getAcceptsDrop NOTIFY acceptsDropChanged)
    Q_PROPERTY(bool isUpdatable READ getIsUpdatable NOTIFY isUpdatableChanged)
    Q_PROPERTY(QString backgroundImage READ getBackgroundImage NOTIFY backgroundImageChanged)
    Q_PROPERTY(int tutorialMarkerID READ getTutorialMarkerID NOTIFY tutorialMarkerIDChanged)
    Q_PROPERTY(QString lootContainerTooltip READ getLootContainerTooltip NOTIFY lootContainerTooltipChanged)
    Q_PROPERTY(bool showExpiry READ getShowExpiry NOTIFY showExpiryChanged)

public:
    explicit TContainerSlotQmlInformation(QObject* pParent = nullptr);
    ~TContainerSlotQmlInformation() override;

    int getSlotID() const { return m_slotRenderInfo.slotId; }
    // 0 for an empty slot.
    int getObjectID() const;
    // The count of a cumulative object, else 1.
    int getObjectCount() const;
    // The tier of an upgradeable object, else 0.
    int getUpgradeTier() const;
    // The liquid of a vessel or pool, else 0 (none).
    int getLiquidType() const;
    int getHookDirection() const;
    QString getText() const { return m_slotRenderInfo.text; }
    bool getAcceptsDrop() const { return m_slotRenderInfo.acceptsDrop; }
    bool getIsUpdatable() const { return m_slotRenderInfo.isUpdatable; }
    QString getBackgroundImage() const { return m_backgroundImage; }
    int getTutorialMarkerID() const { return m_slotRenderInfo.tutorialMarkerId; }
    QString getLootContainerTooltip() const { return m_slotRenderInfo.lootContainerTooltip; }
    const TContainerSlotRenderInfo& getSlotRenderInfo() const { return m_slotRenderInfo; }
    bool isRemainingTimeRefreshed() const { return m_isRemainingTimeRefreshed; }
    quint8 getTimeFormat() const { return m_timeFormat; }
    bool getShowExpiry() const { return m_showExpiry; }
    bool getShowExpiryWhenUnused() const { return m_showExpiryWhenUnused; }

    // Stores the record and signals what differs from the one before.
    void setSlotRenderInfo(const TContainerSlotRenderInfo& slotRenderInfo);
    void setRemainingTimeRefreshed(bool isRefreshed) { m_isRemainingTimeRefreshed = isRefreshed; }
    void setBackgroundImage(const QString& backgroundImage);
    // Advances the object's animation to `now`.
    void updateRemainingTime(quint64 now);
    void setTimeFormat(quint8 format);
    // Switching the expiry display off also drops an expiry text already shown.
    void setShowExpiry(bool showExpiry);
    void setShowExpiryWhenUnused(bool showWhenUnused) { m_showExpiryWhenUnused = showWhenUnused; }

Q_SIGNALS:
    void slotIDChanged();
    void appearanceChanged();
    void textChanged();
    void acceptsDropChanged();
    void isUpdatableChanged();
    void backgroundImageChanged();
    void tutorialMarkerIDChanged();
    void lootContainerTooltipChanged();
    void showExpiryChanged();

private:
    TContainerSlotRenderInfo m_slotRenderInfo;
    bool m_isRemainingTimeRefreshed = false;
    quint8 m_timeFormat = 0;
    bool m_showExpiry = false;
    bool m_showExpiryWhenUnused = false;
    QString m_backgroundImage;
};

// The tooltip of a loot container: the caption followed by the names of its quick-loot
// categories, sorted and one per line; empty without categories. The names are translated text
// ids, never server text, so they go into the markup unescaped.
QString makeQuickLootCategoriesTooltip(const std::set<quint32>& categories,
                                       const std::function<QString(quint32)>& categoryName);

// The tooltip of an object that is a loot container, with the market categories' names; empty
// for every other object.
QString lootContainerCategoriesTooltip(const marok::appearances::TObjectAppearanceInstance& object);

}  // namespace marok::container
