#pragma once

#include <QQuickItem>

#include <array>
#include <memory>
#include <vector>

class QQmlComponent;

namespace marok::chat {
class TTextOverlayRenderProvider;
class TTextStorage;
}  // namespace marok::chat
namespace marok::game {
class IGameSession;
}
namespace marok::renderer {
class TWorldMapCamera;
}

namespace marok::worldmap {

class TSpeechBubbleController;
class TWorldMapSubfieldCoordinate;

// The texts over the map window: four screen messages in fixed places, the NPC conversation
// bubbles and the speech bubbles of characters, laid out each frame so that they stay inside
// the overlay and clear of each other. Text items are made once and reused; pools only grow.
class TSpeechBubbleOvelayQuickItem : public QQuickItem
{
    Q_OBJECT

public:
    static constexpr int FIXED_AREA_COUNT = 4;

    explicit TSpeechBubbleOvelayQuickItem(QQuickItem* pParent = nullptr);
    ~TSpeechBubbleOvelayQuickItem() override;

    // Loads the text item's QML and makes the four screen-message controllers; a QML error is
    // logged as critical and thrown as std::runtime_error.
    void createBubbleComponent();
    void setGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);

    const std::vector<TSpeechBubbleController*>& allControllers() const { return m_allControllers; }
    TSpeechBubbleController* fixedController(int area) const;
    std::size_t speechBubblePoolSize() const { return m_speechBubblePool.size(); }
    std::size_t npcBubblePoolSize() const { return m_npcBubblePool.size(); }

public Q_SLOTS:
    void triggerUpdate();

private Q_SLOTS:
    void updateTextOverlays();

protected:
    void geometryChanged(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::unique_ptr<TSpeechBubbleController> newController(const QColor& textColor, const QColor& styleColor);
    void growPool(std::vector<std::unique_ptr<TSpeechBubbleController>>& pool, std::size_t count);
    QPoint toView(const TWorldMapSubfieldCoordinate& coordinate) const;
    // Where words said at a field stand: their bottom edge above the name and bars that the
    // creature HUD draws over the field's top edge at `fieldTop`, so that they cover neither.
    QPoint aboveCreatureHUD(const QPoint& fieldTop) const;
    void applyScreenMessages();
    void applyNpcBubbles();
    void applySpeechBubbles();
    void placeFixedAreas();
    void layOut();

    int m_margin = 3;
    int m_maximumBubbleWidth = 288;
    bool m_ready = false;
    bool m_componentCreated = false;
    std::shared_ptr<chat::TTextOverlayRenderProvider> m_pTextOverlayRenderProvider;
    std::shared_ptr<renderer::TWorldMapCamera> m_pCamera;
    std::array<std::unique_ptr<TSpeechBubbleController>, FIXED_AREA_COUNT> m_fixedControllers;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_npcBubblePool;
    std::shared_ptr<QQmlComponent> m_pComponent;
    std::vector<std::unique_ptr<TSpeechBubbleController>> m_speechBubblePool;
    std::vector<TSpeechBubbleController*> m_allControllers;
};

}  // namespace marok::worldmap
