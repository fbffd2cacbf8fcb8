/*
 * Turns area records into caption values and puts them on a QML item that is created
 * asynchronously. Values from apply() are stored first and pushed to the item by
 * updateCaptionItem(), which runs both after each apply() and when the incubator reports ready, so
 * either may come first.
 */
#include "gamewindow/cyclopediamap/areacaptioncontroller.h"

#include <QQuickItem>
#include <QVariant>

namespace marok::qmlcomponents {

// The pointer form of boost::get gives null for another kind, so a record that is neither area nor
// sub-area returns the defaults: id 0 and a transparent colour.
TAreaCaptionInformation areaCaptionInformationOf(const worldmap::TGenericWorldMapAreaData& record)
{
    TAreaCaptionInformation information;
    if (const auto* pSubArea = boost::get<worldmap::TSubAreaWorldMapAreaData>(&record.data)) {
        information = {false,           pSubArea->subAreaId,        pSubArea->name, pSubArea->imminentRaidCount,
                       pSubArea->color, pSubArea->donationFlag != 0};
    } else if (const auto* pArea = boost::get<worldmap::TAreaWorldMapAreaData>(&record.data)) {
        information = {true,         pArea->areaId,           pArea->name, pArea->imminentRaidCount,
                       pArea->color, pArea->donationFlag != 0};
    }
    return information;
}

TAreaCaptionController::TAreaCaptionController(std::shared_ptr<TQmlIncubatorWithCallbackOnReady> pIncubator,
                                               QQuickItem* pParentItem)
    : m_item(pIncubator)
    , m_pParentItem(pParentItem)
{
    // An incubator that has already finished, even with an error, is handled at once and gets no
    // callback.
    if (pIncubator && (pIncubator->isReady() || pIncubator->isError())) {
        updateCaptionItem();
        return;
    }
    if (pIncubator)
        pIncubator->onReady = [this] { updateCaptionItem(); };
}

TAreaCaptionController::~TAreaCaptionController() = default;

void TAreaCaptionController::apply(const QRect& rect, float opacity, const TAreaCaptionInformation& information)
{
    m_rect = rect;
    m_opacity = opacity;
    m_area.isArea = information.isArea;
    m_area.areaId = information.areaId;
    m_caption = information.caption;
    m_numberOfImminentRaids = information.numberOfImminentRaids;
    m_captionColor = information.captionColor;
    m_isImprovedRespawnActive = information.isImprovedRespawnActive;
    Q_EMIT propertyChanged();
    updateCaptionItem();
}

void TAreaCaptionController::onClicked()
{
    Q_EMIT clicked(m_area);
}

void TAreaCaptionController::updateCaptionItem()
{
    if (m_item.takeWhenReady()) {
        // The item's bindings read their texts through this property, so it is set before the item
        // joins the scene.
        m_item.item()->setProperty("controller", QVariant::fromValue<QObject*>(this));
        m_item.item()->setParentItem(m_pParentItem);
    }
    QQuickItem* pItem = m_item.item();
    // Not created yet: the stored values wait for the ready call.
    if (pItem == nullptr)
        return;
    pItem->setPosition(m_rect.topLeft());
    pItem->setSize(QSizeF(m_rect.width(), m_rect.height()));
    pItem->setOpacity(m_opacity);
}

}  // namespace marok::qmlcomponents
