#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the VIP list. It hears every game action the widgets manager handles;
// for now it keeps the type of the last one and shows its caption.
class TVipWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;
    static constexpr int NO_GAME_ACTION = -1;

    TVipWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TVipWidgetController() override;

    int lastHandledGameActionType() const { return m_LastHandledGameActionType; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    int m_LastHandledGameActionType = NO_GAME_ACTION;
};

}  // namespace marok::gamewindow
