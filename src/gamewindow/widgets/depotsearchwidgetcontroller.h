#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of what the character's depot, inbox and stash hold. For now it shows its caption and keeps its size.
class TDepotSearchWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TDepotSearchWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TDepotSearchWidgetController() override;
};

}  // namespace marok::gamewindow
