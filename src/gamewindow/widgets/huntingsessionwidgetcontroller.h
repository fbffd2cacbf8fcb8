#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the summary of the hunting session. For now it shows its caption and keeps its size.
class THuntingSessionWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    THuntingSessionWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~THuntingSessionWidgetController() override;
};

}  // namespace marok::gamewindow
