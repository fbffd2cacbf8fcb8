#pragma once

#include "gameactions/gameaction.h"
#include "gamewindow/itemlists/appearanceinstancelistmodel.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"

#include <QList>
#include <QString>
#include <QTimer>

#include <memory>

namespace marok::appearances {
class TObjectAppearanceInstance;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::container {
struct TContainerRenderInfo;
}
namespace marok::input {
class TMouseInputToGameActionMapper;
}

namespace marok::gamewindow {

// The window of one open container in a sidebar: it shows the container's current page as a
// grid of its slots, pages, goes up to the parent and opens the depot search, and turns clicks,
// drags, drops and target selections on the slots into game actions. The cursor over a slot
// shows what a left click with the held modifiers would do. The window's height and minimised
// state are kept per container id.
class TContainerController : public TSidebarWidgetControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QObject* appearanceTypeListModel READ appearanceTypeListModelObject CONSTANT)
    Q_PROPERTY(int containerId READ containerId CONSTANT)
    Q_PROPERTY(uint indexOfFirstVisibleObject MEMBER m_indexOfFirstVisibleObject NOTIFY containerPropertyChanged)
    Q_PROPERTY(QList<int> tutorialMarkerIDs MEMBER m_tutorialMarkerIDs NOTIFY containerPropertyChanged)
    Q_PROPERTY(QString caption MEMBER m_caption NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfPages MEMBER m_numberOfPages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint currentPage MEMBER m_currentPage NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfContainerSlots MEMBER m_numberOfContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint numberOfFilledContainerSlots MEMBER m_numberOfFilledContainerSlots NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool levelUpButtonVisible MEMBER m_levelUpButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool searchButtonVisible MEMBER m_searchButtonVisible NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool isUpdatable MEMBER m_isUpdatable NOTIFY containerPropertyChanged)
    Q_PROPERTY(bool hasPossiblyMorePages MEMBER m_hasPossiblyMorePages NOTIFY containerPropertyChanged)
    Q_PROPERTY(uint objectID READ objectID NOTIFY containerIconChanged)
    Q_PROPERTY(uint objectCount READ objectCount NOTIFY containerIconChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType READ liquidType NOTIFY
                   containerIconChanged)
    Q_PROPERTY(marok::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection READ
                   hookDirection NOTIFY containerIconChanged)

public:
    static const char* const WIDGET_URL;
    // The slot index of a drop on the window's empty area.
    static constexpr int EMPTY_AREA_SLOT = -1;
    static constexpr int EMPTY_AREA_SLOT_INDEX = 255;
    static constexpr int SEARCH_DEPOT_GAME_ACTION_TYPE = 30;

    TContainerController(quint8 containerId, std::shared_ptr<input::TMouseInputToGameActionMapper> pMouseInputMapper,
                         std::shared_ptr<config::TClientOptions> pClientOptions, QQuickItem* pGameWindowQuickItem,
                         QQmlEngine* pQmlEngine);
    // Leaves the cursor region of a slot still hovered.
    ~TContainerController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;
    // Takes the container's state; several changes in one turn of the event loop are announced
    // once, a new container icon at once.
    void updateFromRenderInfo(const container::TContainerRenderInfo& renderInfo);
    // The cursor over the hovered slot, for the held modifiers; nothing without one.
    void updateHoveredSlotCursor();

    int containerId() const { return m_containerId; }
    TAppearanceInstanceListModel& itemModel() { return m_appearanceTypeListModel; }
    QObject* appearanceTypeListModelObject() { return &m_appearanceTypeListModel; }
    int hoveredSlot() const { return m_hoveredSlot; }
    QString caption() const { return m_caption; }
    uint objectID() const;
    uint objectCount() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType liquidType() const;
    qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection hookDirection() const;

Q_SIGNALS:
    void containerPropertyChanged();
    void containerIconChanged();

public Q_SLOTS:
    void saveWidgetOptions() override;
    void removeThisContainersOptions();
    void onRequestClose() override;
    void onLevelUpClicked() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

private Q_SLOTS:
    void onSlotClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void onSlotEntered(int SlotIDRaw);
    void onSlotExited(int SlotIDRaw);
    void onSlotStartDrag(int SlotIDRaw, QObject* pSource);
    void onSlotDragDropped(int SlotIDRaw);
    void onSlotTargetSelected(int SlotIDRaw);
    void onNextPageClicked();
    void onPreviousPageClicked();
    void onSearchButtonClicked();

private:
    void connectWidgetSignals();
    // A slot of the page shown; any other index from the view is logged and refused.
    bool acceptsSlot(int slot, const char* what) const;
    gameactions::TGameActions slotCandidates(int slot) const;
    int cursorRegion() const;
    template <typename T>
    void takeValue(T& stored, const T& value);

    ::shared::TQtConnectionManager m_widgetConnections;
    TAppearanceInstanceListModel m_appearanceTypeListModel;
    QTimer m_propertyChangeTimer;
    const quint8 m_containerId;
    std::shared_ptr<input::TMouseInputToGameActionMapper> m_pMouseInputMapper;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<appearances::TObjectAppearanceInstance> m_pContainerObject;
    int m_hoveredSlot = -1;

    uint m_indexOfFirstVisibleObject = 0;
    QList<int> m_tutorialMarkerIDs;
    QString m_caption;
    uint m_numberOfPages = 0;
    uint m_currentPage = 0;
    uint m_numberOfContainerSlots = 0;
    uint m_numberOfFilledContainerSlots = 0;
    bool m_levelUpButtonVisible = false;
    bool m_searchButtonVisible = false;
    bool m_isUpdatable = false;
    bool m_hasPossiblyMorePages = false;
};

}  // namespace marok::gamewindow
