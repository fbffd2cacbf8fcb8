#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the tracked drops of the hunt. For now it shows its caption and keeps its size.
class TLootTrackingWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TLootTrackingWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TLootTrackingWidgetController() override;
};

}  // namespace marok::gamewindow
