#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace marok::container {

// One entry of an item list as QML shows it: type, count and name with its tooltip.
class TQMLItemSlotData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint16 typeID READ getTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(quint16 displayTypeID READ getDisplayTypeID NOTIFY typeIDchanged)
    Q_PROPERTY(int cumulativeCount READ getCumulativeCount NOTIFY countChanged)
    Q_PROPERTY(QString countString READ getCountString NOTIFY countChanged)
    Q_PROPERTY(QString tooltipString READ getTooltipString NOTIFY countChanged)
    Q_PROPERTY(
        QString lootvalueImageSourceUnderItem READ getLootValueImageSourceUnderItem NOTIFY lootvalueCategoryChanged)
    Q_PROPERTY(
        QString lootvalueImageSourceOverItem READ getLootValueImageSourceOverItem NOTIFY lootvalueCategoryChanged)

public:
    // A stack shows at most this many objects.
    static constexpr qint32 MAXIMUM_CUMULATIVE_COUNT = 255;

    explicit TQMLItemSlotData(QObject* pParent = nullptr);
    ~TQMLItemSlotData() override;

    quint16 getTypeID() const { return m_typeId; }
    quint16 getDisplayTypeID() const { return m_displayTypeId; }
    qint32 getCount() const { return m_count; }
    QString getName() const { return m_name; }
    int getCumulativeCount() const;
    QString getCountString() const;
    // Plain text: the name comes from the server.
    QString getTooltipString() const;
    QString getLootValueImageSourceUnderItem() const { return m_lootValueImageSourceUnderItem; }
    QString getLootValueImageSourceOverItem() const { return m_lootValueImageSourceOverItem; }

    void setTypeIDs(quint16 typeId, quint16 displayTypeId);
    void setCount(qint32 count);
    void setName(const QString& name);
    void setLootValueImageSources(const QString& underItem, const QString& overItem);

Q_SIGNALS:
    void typeIDchanged();
    void countChanged();
    void lootvalueCategoryChanged();

private:
    quint16 m_typeId = 0;
    quint16 m_displayTypeId = 0;
    qint32 m_count = 0;
    QString m_name;
    QString m_lootValueImageSourceUnderItem;
    QString m_lootValueImageSourceOverItem;
};

// Item lists sort by name ignoring case, then by type id.
bool itemSlotDataLess(const TQMLItemSlotData* pLeft, const TQMLItemSlotData* pRight);

}  // namespace marok::container
