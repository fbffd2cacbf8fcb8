#pragma once

#include "gamewindow/panels/gameactionpanelcontroller.h"
#include "gamewindow/widgets/sidebarwidgettype.h"

#include <set>

namespace marok::game {
class TPremiumTimeStorage;
}

namespace marok::gamewindow {

// The button bar panel: the buttons that open and close the sidebar widgets and dialogs. For now
// the panel is its view's frame; it knows which widgets are open.
class TButtonBarController : public TGameActionPanelController
{
    Q_OBJECT

public:
    TButtonBarController();
    ~TButtonBarController() override;

    void connectToPremiumTimeStorage(std::shared_ptr<game::TPremiumTimeStorage> pPremiumTimeStorage);
    bool isWidgetVisible(EWidgetType type) const { return m_VisibleWidgets.count(type) != 0; }

public Q_SLOTS:
    void onWidgetVisible(marok::gamewindow::EWidgetType WidgetType);
    void onWidgetHidden(marok::gamewindow::EWidgetType WidgetType);

private:
    std::shared_ptr<game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    std::set<EWidgetType> m_VisibleWidgets;
};

}  // namespace marok::gamewindow
