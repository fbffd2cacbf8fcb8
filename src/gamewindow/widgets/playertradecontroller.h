#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of a trade between two players, which the server opens and closes. It
// stores no options.
class TPlayerTradeController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TPlayerTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPlayerTradeController() override;
};

}  // namespace marok::gamewindow
