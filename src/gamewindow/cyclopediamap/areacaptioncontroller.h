#pragma once

#include "cyclopedia/areadata.h"
#include "minimap/worldmapareadata.h"
#include "qmlcomponents/qmlincubation.h"

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>
#include <memory>

class QQuickItem;

namespace marok::qmlcomponents {

// What a caption shows of an area or sub-area record; empty for the other kinds.
struct TAreaCaptionInformation
{
    bool isArea = false;
    std::uint16_t areaId = 0;
    QString caption;
    std::uint8_t numberOfImminentRaids = 0;
    QColor captionColor = QColor(0, 0, 0, 0);
    bool isImprovedRespawnActive = false;
};
TAreaCaptionInformation areaCaptionInformationOf(const worldmap::TGenericWorldMapAreaData& record);

// One caption over the cyclopedia map: names an area where it lies on screen. Its QML item is
// created in slices; until it exists the controller only keeps the values.
class TAreaCaptionController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString caption READ getCaption NOTIFY propertyChanged FINAL)
    Q_PROPERTY(int numberOfImminentRaids READ getNumberOfImminentRaids NOTIFY propertyChanged FINAL)
    Q_PROPERTY(QString captionColor READ getCaptionColor NOTIFY propertyChanged FINAL)
    Q_PROPERTY(bool isImprovedRespawnActive READ getIsImprovedRespawnActive NOTIFY propertyChanged FINAL)

public:
    TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator, QQuickItem* pParentItem);
    ~TAreaCaptionController() override;

    QString getCaption() const { return m_caption; }
    int getNumberOfImminentRaids() const { return m_numberOfImminentRaids; }
    // "#rrggbb".
    QString getCaptionColor() const { return m_captionColor.name(); }
    bool getIsImprovedRespawnActive() const { return m_isImprovedRespawnActive; }
    cyclopedia::TAreaData getArea() const { return m_area; }
    QRect getRect() const { return m_rect; }
    float getOpacity() const { return m_opacity; }
    QQuickItem* item() const { return m_item.item(); }

    // The caption's place in view pixels, its fade and its texts; announces and moves the item.
    void apply(const QRect& rect, float opacity, const TAreaCaptionInformation& information);

    Q_INVOKABLE void onHovered() { }
    Q_INVOKABLE void onClicked();

Q_SIGNALS:
    void propertyChanged();
    void clicked(marok::cyclopedia::TAreaData AreaData);

private:
    void updateCaptionItem();

    TIncubatedQuickItem m_item;
    QQuickItem* m_pParentItem;
    QRect m_rect;
    float m_opacity = 0.0f;
    cyclopedia::TAreaData m_area;
    QString m_caption;
    std::uint8_t m_numberOfImminentRaids = 0;
    QColor m_captionColor = QColor(0, 0, 0, 0);
    bool m_isImprovedRespawnActive = false;
};

}  // namespace marok::qmlcomponents
