#pragma once

#include <QAbstractListModel>
#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <tuple>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
}
namespace marok::cyclopedia {
struct TDroppedLoot;
struct TTrackedItem;
}  // namespace marok::cyclopedia

namespace marok::gamewindow {

// One recent drop of a tracked item as the loot tracker shows it under the item's row: who
// dropped how many, and when.
class TQmlDroppedLoot : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString monsterName READ monsterName CONSTANT FINAL)
    Q_PROPERTY(QString dropCountString READ dropCountString CONSTANT FINAL)
    Q_PROPERTY(QString dropTimestamp READ dropTimestamp CONSTANT FINAL)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT FINAL)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT FINAL)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT FINAL)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT FINAL)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT FINAL)

public:
    explicit TQmlDroppedLoot(const cyclopedia::TDroppedLoot& drop);
    ~TQmlDroppedLoot() override;

    QString monsterName() const { return m_monsterName; }
    QString dropCountString() const { return m_dropCountString; }
    QString dropTimestamp() const;
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

private:
    QString m_monsterName;
    // The local time text is made when a view first reads it: most drops of a busy hunt come and
    // go out of sight, and a local time costs a look at the time zone.
    quint32 m_dropTime = 0;
    mutable QString m_dropTimestamp;
    QString m_dropCountString;
    std::shared_ptr<appearances::TAppearanceInstance> m_pCreatureOutfit;
};

// The recent drops of one tracked item as rows of its view, newest first, each row its drop
// object (role "drop"). A change keeps the objects of the drops that stay, so that the view adds
// and removes only the rows of the drops that came and went; the item that holds the model owns
// the objects.
class TQmlDroppedLootListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum ERole { DROP_ROLE = Qt::UserRole + 1 };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<QObject*>& objects() const { return m_objects; }
    // Makes the rows those of `drops`; the objects of the rows that went are moved to `gone`.
    // False when the drops are those shown.
    bool setDrops(const std::vector<const cyclopedia::TDroppedLoot*>& drops, QList<QObject*>& gone);
    // Empties the list; its objects are moved to `gone`.
    void clear(QList<QObject*>& gone);

private:
    // What tells the shown drops apart: each drop's kill, time, count and monster.
    using TDropKey = std::tuple<QUuid, quint32, quint32, QString>;

    void removeRow(int row, QList<QObject*>& gone);
    static TDropKey keyOf(const cyclopedia::TDroppedLoot& drop);
    // The drops are those shown, compared in place: the usual answer to a change of another
    // item's drops, so it copies nothing.
    bool shows(const std::vector<const cyclopedia::TDroppedLoot*>& drops) const;

    std::vector<TDropKey> m_keys;
    QList<QObject*> m_objects;
};

// One tracked item type in the loot tracker: its name and value, its drops since tracking began,
// and its recent drops, newest first. It owns its drop objects; QML must not keep them across
// lootDropsChanged.
class TQmlTrackedItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int appearanceTypeID READ appearanceTypeID CONSTANT FINAL)
    Q_PROPERTY(QString itemName READ itemName CONSTANT FINAL)
    Q_PROPERTY(uint objectID READ objectID CONSTANT FINAL)
    Q_PROPERTY(QString trackingStartTime READ trackingStartTime CONSTANT FINAL)
    Q_PROPERTY(QString itemValueString READ itemValueString NOTIFY itemValueChanged FINAL)
    Q_PROPERTY(int dropCount READ dropCount NOTIFY dropCountChanged FINAL)
    Q_PROPERTY(QString dropCountString READ dropCountString NOTIFY dropCountChanged FINAL)
    Q_PROPERTY(QList<QObject*> lootDrops READ lootDrops NOTIFY lootDropsChanged FINAL)

public:
    explicit TQmlTrackedItem(const cyclopedia::TTrackedItem& item);
    ~TQmlTrackedItem() override;

    int appearanceTypeID() const { return m_objectType; }
    quint16 objectType() const { return m_objectType; }
    QString itemName() const { return m_itemName; }
    uint objectID() const { return m_objectType; }
    QString trackingStartTime() const { return m_trackingStartTime; }
    QString itemValueString() const;
    int dropCount() const { return m_dropCount; }
    QString dropCountString() const;
    QList<QObject*> lootDrops() const { return m_lootDrops.objects(); }
    // The same drops as rows, which the loot tracker's list of rows follows.
    const TQmlDroppedLootListModel& lootDropsModel() const { return m_lootDrops; }

    void setDropCount(int count);
    void setItemValue(quint64 value);
    // Takes the drops when they differ from those shown: the new objects are told first, the
    // objects of the drops that went go after. Drops that stay keep their objects, so that a new
    // drop adds one row to the view and a drop of another item changes no row of this one.
    void setLootDrops(const std::vector<const cyclopedia::TDroppedLoot*>& drops);

Q_SIGNALS:
    void dropCountChanged();
    void lootDropsChanged();
    void itemValueChanged();

private:
    quint16 m_objectType = 0;
    QString m_itemName;
    quint64 m_itemValue = 0;
    int m_dropCount = 0;
    QString m_trackingStartTime;
    TQmlDroppedLootListModel m_lootDrops;
};

}  // namespace marok::gamewindow
