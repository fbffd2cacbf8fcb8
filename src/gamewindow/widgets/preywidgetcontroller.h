#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the prey slots at a glance. For now it shows its caption and keeps its size.
class TPreyWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPreyWidgetController() override;
};

}  // namespace marok::gamewindow
