#pragma once

#include "gamewindow/cyclopediamap/cyclopediamapselectionrecords.h"
#include "qmlcomponents/marokenumsqmltype.h"

#include <QList>
#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One creature of a sub-area's occurrence list.
class TCyclopediaCreatureInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int raceID READ getRaceId CONSTANT FINAL)
    Q_PROPERTY(QString raceName READ getRaceName CONSTANT FINAL)
    Q_PROPERTY(bool isUnknown READ getIsUnknown CONSTANT FINAL)

public:
    explicit TCyclopediaCreatureInfo(TCyclopediaCreatureEntry entry, QObject* pParent = nullptr);

    int getRaceId() const { return m_entry.raceId; }
    QString getRaceName() const { return m_entry.raceName; }
    bool getIsUnknown() const { return m_entry.isUnknown; }

private:
    TCyclopediaCreatureEntry m_entry;
};

// The creatures of one sub-area by category, as child objects.
class TCyclopediaCreatureOccurrencesInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int subAreaID READ getSubAreaId CONSTANT FINAL)
    Q_PROPERTY(QString subAreaName READ getSubAreaName CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> commonCreatures READ getCommonCreatures CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> rareCreatures READ getRareCreatures CONSTANT FINAL)
    Q_PROPERTY(QList<QObject*> dynamicCreatures READ getDynamicCreatures CONSTANT FINAL)

public:
    explicit TCyclopediaCreatureOccurrencesInfo(TCyclopediaCreatureOccurrences occurrences, QObject* pParent = nullptr);

    int getSubAreaId() const { return m_occurrences.subAreaId; }
    QString getSubAreaName() const { return m_occurrences.subAreaName; }
    QList<QObject*> getCommonCreatures() const { return m_creatures[0]; }
    QList<QObject*> getRareCreatures() const { return m_creatures[1]; }
    QList<QObject*> getDynamicCreatures() const { return m_creatures[2]; }

private:
    TCyclopediaCreatureOccurrences m_occurrences;
    QList<QObject*> m_creatures[TCyclopediaCreatureOccurrences::CATEGORY_COUNT];
};

// What is selected on the cyclopedia map: an area, a sub-area or a passage.
class ICyclopediaMapSelectionInfo : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::qmlcomponents::TMarokEnumsQmlType::ECyclopediaMapSelectionType selectionType READ getSelectionType
                   CONSTANT FINAL)

public:
    using ESelectionType = qmlcomponents::TMarokEnumsQmlType::ECyclopediaMapSelectionType;

    explicit ICyclopediaMapSelectionInfo(QObject* pParent = nullptr);
    ~ICyclopediaMapSelectionInfo() override;

    virtual ESelectionType getSelectionType() const = 0;
};

// An area with its exploration and donations. The same object follows every later selection of
// an area, so every property notifies: a view bound to it must not keep the previous area's id.
class TCyclopediaMapSelectionInfoArea : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(QString areaName READ getAreaName NOTIFY infoChanged FINAL)
    Q_PROPERTY(int areaID READ getAreaId NOTIFY infoChanged FINAL)
    Q_PROPERTY(double percentExplored READ getPercentExplored NOTIFY infoChanged FINAL)
    Q_PROPERTY(QString areaDonationString READ getAreaDonationString NOTIFY infoChanged FINAL)
    Q_PROPERTY(QString areaDonationThreshold READ getAreaDonationThreshold NOTIFY infoChanged FINAL)
    Q_PROPERTY(QString areaDonationsTooltip READ getAreaDonationsTooltip NOTIFY infoChanged FINAL)
    Q_PROPERTY(double percentUnlockedImprovedRespawn READ getPercentUnlockedImprovedRespawn NOTIFY infoChanged FINAL)
    Q_PROPERTY(bool rejectDonations READ getRejectDonations NOTIFY infoChanged FINAL)

public:
    explicit TCyclopediaMapSelectionInfoArea(QObject* pParent = nullptr);

    ESelectionType getSelectionType() const override { return ESelectionType::SelectionTypeArea; }

    // Stores without announcing; the producer emits once the whole object is current.
    void setAreaInfo(const TCyclopediaMapAreaInfo& info) { m_area = info; }
    const TCyclopediaMapAreaInfo& areaInfo() const { return m_area; }

    QString getAreaName() const { return m_area.areaName; }
    int getAreaId() const { return m_area.areaId; }
    double getPercentExplored() const { return m_area.percentExplored; }
    QString getAreaDonationString() const;
    QString getAreaDonationThreshold() const;
    QString getAreaDonationsTooltip() const { return m_area.donationsTooltip; }
    // Donated / threshold, at most 1; 0 without a threshold.
    double getPercentUnlockedImprovedRespawn() const;
    bool getRejectDonations() const { return m_area.rejectDonations; }

Q_SIGNALS:
    void infoChanged();

private:
    TCyclopediaMapAreaInfo m_area;
};

// A sub-area; its area part describes the surrounding area.
class TCyclopediaMapSelectionInfoSubArea : public TCyclopediaMapSelectionInfoArea
{
    Q_OBJECT
    Q_PROPERTY(QString subAreaName READ getSubAreaName NOTIFY subAreaInfoChanged FINAL)
    Q_PROPERTY(int subAreaID READ getSubAreaId NOTIFY subAreaInfoChanged FINAL)
    Q_PROPERTY(int viewpointsCount READ getViewpointsCount NOTIFY subAreaInfoChanged FINAL)
    Q_PROPERTY(int viewpointsFound READ getViewpointsFound NOTIFY subAreaInfoChanged FINAL)
    Q_PROPERTY(bool unlockable READ getUnlockable NOTIFY subAreaInfoChanged FINAL)
    Q_PROPERTY(QObject* creatureOccurrences READ getCreatureOccurrences NOTIFY subAreaInfoChanged FINAL)

public:
    explicit TCyclopediaMapSelectionInfoSubArea(QObject* pParent = nullptr);

    ESelectionType getSelectionType() const override { return ESelectionType::SelectionTypeSubArea; }

    // Takes the record and makes a new occurrence child; returns the previous child, which the
    // caller releases once the change was announced.
    TCyclopediaCreatureOccurrencesInfo* setSubAreaInfo(const TCyclopediaMapSubAreaInfo& info);
    const TCyclopediaMapSubAreaInfo& subAreaInfo() const { return m_subArea; }

    QString getSubAreaName() const { return m_subArea.subAreaName; }
    int getSubAreaId() const { return m_subArea.subAreaId; }
    int getViewpointsCount() const { return m_subArea.viewpointsCount; }
    int getViewpointsFound() const { return m_subArea.viewpointsFound; }
    bool getUnlockable() const { return m_subArea.unlockable; }
    QObject* getCreatureOccurrences() const { return m_pOccurrences; }

Q_SIGNALS:
    void subAreaInfoChanged();

private:
    TCyclopediaMapSubAreaInfo m_subArea;
    TCyclopediaCreatureOccurrencesInfo* m_pOccurrences = nullptr;
};

// A passage and the creatures of every sub-area it leads to.
class TCyclopediaMapSelectionInfoPassage : public ICyclopediaMapSelectionInfo
{
    Q_OBJECT
    Q_PROPERTY(
        QList<QObject*> reachableCreatureOccurrences READ getReachableCreatureOccurrences NOTIFY infoChanged FINAL)

public:
    explicit TCyclopediaMapSelectionInfoPassage(QObject* pParent = nullptr);

    ESelectionType getSelectionType() const override { return ESelectionType::SelectionTypePassage; }

    // Takes the record and makes new children in ascending sub-area id; returns the previous
    // ones, which the caller releases once the change was announced.
    QList<QObject*> setPassageInfo(const TCyclopediaMapPassageInfo& info);
    const TCyclopediaMapPassageInfo& passageInfo() const { return m_passage; }
    QList<QObject*> getReachableCreatureOccurrences() const { return m_reachable; }

Q_SIGNALS:
    void infoChanged();

private:
    TCyclopediaMapPassageInfo m_passage;
    QList<QObject*> m_reachable;
};

}  // namespace marok::gamewindow
