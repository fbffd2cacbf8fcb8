/*
 * Shows screen messages, NPC bubbles and speech bubbles over the map with reusable text
 * controllers. createBubbleComponent and a session must both come before an update has any effect.
 * An update takes finished items, gives controllers their texts and wished places, then lets the
 * shared layout settle the final rectangles and shows or hides the items. The pools and the fixed
 * array own the controllers, while m_allControllers lists them all for the steps that treat them
 * alike. The idle mark carries the decision to hide from the text steps to the layout.
 */
#include "gamewindow/mapwindow/speechbubbleoverlayquickitem.h"

#include "chat/speechbubblelayout.h"
#include "chat/textoverlayrenderprovider.h"
#include "chat/textstorage.h"
#include "game/igamesession.h"
#include "gamewindow/mapwindow/speechbubblecontroller.h"
#include "qmlcomponents/qmlincubation.h"
#include "renderer/worldmapcamera.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <algorithm>
#include <cmath>

namespace marok::worldmap {

namespace {

const QUrl SPEECH_BUBBLE_URL(QStringLiteral("qrc:/qmlcomponents/SpeechBubbleTemplate.qml"));
constexpr int BUBBLE_FIELD_SIZE = 32;
// The height the creature HUD (qml/qmlcomponents/CreatureHUD.qml) takes above a field's top edge at
// most: a line of its 11-pixel bold name over a health and a mana bar of 4 pixels, 2 pixels above
// the edge. The HUD grows by the map's scale from 1 on; the words do not.
constexpr int CREATURE_HUD_HEIGHT = 26;

int floorOf(double value)
{
    return int(std::floor(value));
}

}  // namespace

TSpeechBubbleOvelayQuickItem::TSpeechBubbleOvelayQuickItem(QQuickItem* pParent)
    : QQuickItem(pParent)
{
}

TSpeechBubbleOvelayQuickItem::~TSpeechBubbleOvelayQuickItem()
{
    // Unfinished creations end before their component.
    m_allControllers.clear();
    m_speechBubblePool.clear();
    m_npcBubblePool.clear();
    for (auto& pController : m_fixedControllers)
        pController.reset();
}

// The flag is set last: if loading throws, it stays false, updates keep returning early and a
// later call tries again.
void TSpeechBubbleOvelayQuickItem::createBubbleComponent()
{
    if (m_componentCreated)
        return;
    m_pComponent = qmlcomponents::loadOverlayComponent(qmlEngine(this), SPEECH_BUBBLE_URL);
    for (auto& pController : m_fixedControllers)
        pController = newController(Qt::white, Qt::black);
    m_componentCreated = true;
}

std::unique_ptr<TSpeechBubbleController> TSpeechBubbleOvelayQuickItem::newController(const QColor& textColor,
                                                                                     const QColor& styleColor)
{
    auto pController = std::make_unique<TSpeechBubbleController>(qmlcomponents::startIncubation(*m_pComponent), this);
    pController->setTextColor(textColor);
    pController->setStyleColor(styleColor);
    // True for every controller, because applyText turns plain text into rich text before storing
    // it.
    pController->setIsHtmlText(true);
    pController->setMaximumWidth(m_maximumBubbleWidth);
    // A borrowed pointer. It stays valid because the pools only grow until the destructor, and
    // growth moves the owning pointers, not the controllers.
    m_allControllers.push_back(pController.get());
    return pController;
}

void TSpeechBubbleOvelayQuickItem::growPool(std::vector<std::unique_ptr<TSpeechBubbleController>>& pool,
                                            std::size_t count)
{
    while (pool.size() < count)
        pool.push_back(newController(Qt::white, Qt::black));
}

void TSpeechBubbleOvelayQuickItem::setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pTextOverlayRenderProvider = pGameSession ? pGameSession->getTextOverlayRenderProvider() : nullptr;
    m_pCamera = pGameSession ? pGameSession->getWorldMapCamera() : nullptr;
    m_ready = m_pTextOverlayRenderProvider && m_pCamera;
}

TSpeechBubbleController* TSpeechBubbleOvelayQuickItem::fixedController(int area) const
{
    if (area < 0 || area >= FIXED_AREA_COUNT)
        return nullptr;
    return m_fixedControllers[static_cast<std::size_t>(area)].get();
}

void TSpeechBubbleOvelayQuickItem::triggerUpdate()
{
    updateTextOverlays();
}

void TSpeechBubbleOvelayQuickItem::geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickItem::geometryChanged(newGeometry, oldGeometry);
    if (m_componentCreated)
        updateTextOverlays();
}

// Subfield coordinates count map pixels, 32 to a field, and each floor shifts by one field: x 3216
// on floor 7 becomes 3216 + 224 = 3440 before the camera's matrix.
QPoint TSpeechBubbleOvelayQuickItem::toView(const TWorldMapSubfieldCoordinate& coordinate) const
{
    return m_pCamera->getViewMatrix().map(
        QPoint(coordinate.x + BUBBLE_FIELD_SIZE * coordinate.z, coordinate.y + BUBBLE_FIELD_SIZE * coordinate.z));
}

// Scale 1.5 lifts the point by 39 pixels, while 0.5 still lifts it by 26. Rounding up keeps a
// fraction of a pixel from cutting into the HUD.
QPoint TSpeechBubbleOvelayQuickItem::aboveCreatureHUD(const QPoint& fieldTop) const
{
    const double grownBy = std::max(1.0, double(m_pCamera->getScaleFactor()));
    return fieldTop - QPoint(0, int(std::ceil(CREATURE_HUD_HEIGHT * grownBy)));
}

void TSpeechBubbleOvelayQuickItem::updateTextOverlays()
{
    if (!m_ready || !m_componentCreated)
        return;
    // Items first: a new item reports its size at once, so that this frame's places use it.
    for (TSpeechBubbleController* pController : m_allControllers)
        pController->takeItemWhenReady();
    // Texts go in before places: a changed text can make the QML item report a new size, from
    // which the wished place is computed. A controller the pools add here takes its item in the
    // next update at the earliest.
    applyScreenMessages();
    applyNpcBubbles();
    applySpeechBubbles();
    placeFixedAreas();
    layOut();
}

// The entry's kind chooses the area; one outside the range finds no controller and is dropped.
// Nothing is marked idle beforehand, unlike in the pools, so an area keeps its state until an
// entry for it comes.
void TSpeechBubbleOvelayQuickItem::applyScreenMessages()
{
    for (const chat::TSpeechBubbleEntry& entry : m_pTextOverlayRenderProvider->updateFixedTextEntries())
        if (TSpeechBubbleController* pController = fixedController(entry.kind))
            pController->applyText(entry.shown, entry.text, entry.color, entry.isHtml);
}

void TSpeechBubbleOvelayQuickItem::applyNpcBubbles()
{
    // All start idle, and applyText clears the mark of those in use. So the early return below
    // still gets last frame's bubbles hidden in layOut.
    for (const auto& pController : m_npcBubblePool)
        pController->markIdle();
    const auto pTextStorage = m_pTextOverlayRenderProvider->getTextStorage();
    if (!pTextStorage || !pTextStorage->isAnyNpcSpeechBubbleVisible())
        return;
    std::vector<const chat::TNpcSpeechBubble*> active;
    for (int index = 0; index < pTextStorage->getNpcSpeechBubbleCount(); ++index) {
        const chat::TNpcSpeechBubble& bubble = pTextStorage->getNpcSpeechBubble(index);
        if (bubble.getCurrent().visible)
            active.push_back(&bubble);
    }
    growPool(m_npcBubblePool, active.size());
    for (std::size_t index = 0; index < active.size(); ++index) {
        const chat::TNpcSpeechBubble& bubble = *active[index];
        TSpeechBubbleController& controller = *m_npcBubblePool[index];
        // The storage's NPC text is rich text: escaped, with its keywords coloured.
        controller.applyText(true, bubble.getDisplayText(), bubble.getColor(), true);
        const TWorldMapCoordinate field = bubble.getCoordinate();
        // The middle of the field's top edge: field x 100 gives 3200 + 16 = 3216.
        controller.setWishedPositionAbove(aboveCreatureHUD(toView(TWorldMapSubfieldCoordinate(
            BUBBLE_FIELD_SIZE * field.x + BUBBLE_FIELD_SIZE / 2, BUBBLE_FIELD_SIZE * field.y, field.z))));
    }
}

void TSpeechBubbleOvelayQuickItem::applySpeechBubbles()
{
    for (const auto& pController : m_speechBubblePool)
        pController->markIdle();
    const std::vector<chat::TSpeechBubbleEntry> entries = m_pTextOverlayRenderProvider->getSpeechBubbleEntries();
    growPool(m_speechBubblePool, entries.size());
    // Entries meet controllers by index, not by speaker, so a controller may carry another
    // bubble's text in the next frame. With 3 controllers and 2 entries the third stays idle.
    for (std::size_t index = 0; index < entries.size(); ++index) {
        const chat::TSpeechBubbleEntry& entry = entries[index];
        TSpeechBubbleController& controller = *m_speechBubblePool[index];
        controller.applyText(entry.shown, entry.text, entry.color, entry.isHtml);
        controller.setWishedPositionAbove(aboveCreatureHUD(toView(entry.position)));
    }
}

// In an overlay of 600 by 400, a message of 201 by 40 gets x = floor(300 - 100.5) = 199. Area 0
// stands at the bottom above the margin, area 1 ends at the middle (y 160), area 2 begins there (y
// 200), and the others end at a quarter of the height (y 60).
void TSpeechBubbleOvelayQuickItem::placeFixedAreas()
{
    const double W = width();
    const double H = height();
    for (int area = 0; area < FIXED_AREA_COUNT; ++area) {
        TSpeechBubbleController& controller = *m_fixedControllers[static_cast<std::size_t>(area)];
        // A hidden message is placed in the frame that shows it, after its text came.
        if (controller.isIdleThisFrame())
            continue;
        const double w = controller.getCalculatedSize().width();
        const double h = controller.getCalculatedSize().height();
        const int x = floorOf(W / 2 - w / 2);
        switch (area) {
        case 0:
            controller.setWishedPosition(QPoint(x, floorOf(H - h - m_margin)));
            break;
        case 1:
            controller.setWishedPosition(QPoint(x, floorOf(H / 2 - h)));
            break;
        case 2:
            controller.setWishedPosition(QPoint(x, floorOf(H / 2)));
            break;
        default:
            controller.setWishedPosition(QPoint(x, floorOf(H / 4 - h)));
            break;
        }
    }
}

// A controller in use whose item or size has not come yet (the width starts at -1) is neither
// moved nor hidden; it waits for a later update. The key is the index in m_allControllers, so a
// placed rectangle finds its controller whatever the order of the vector.
void TSpeechBubbleOvelayQuickItem::layOut()
{
    std::vector<chat::TSpeechBubbleLayoutItem> shown;
    for (std::size_t index = 0; index < m_allControllers.size(); ++index) {
        TSpeechBubbleController& controller = *m_allControllers[index];
        if (controller.isIdleThisFrame())
            controller.setVisible(false);
        else if (controller.item() != nullptr && controller.getCalculatedSize().width() >= 0)
            shown.push_back({index, QRectF(controller.getWishedPosition(), controller.getCalculatedSize())});
    }
    chat::layoutSpeechBubbles(size(), shown);
    for (const chat::TSpeechBubbleLayoutItem& placed : shown) {
        TSpeechBubbleController& controller = *m_allControllers[placed.key];
        // Moved before it is shown, so that a bubble does not first appear at its old place.
        controller.moveTo(QPoint(floorOf(placed.rect.x()), floorOf(placed.rect.y())));
        controller.setVisible(true);
    }
}

}  // namespace marok::worldmap
