#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the experience gained in the hunt. For now it shows its caption and keeps its size.
class TProgressWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TProgressWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TProgressWidgetController() override;
};

}  // namespace marok::gamewindow
