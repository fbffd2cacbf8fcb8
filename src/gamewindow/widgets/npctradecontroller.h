#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the goods of the NPC the character trades with. For now it shows its caption and keeps its size.
class TNPCTradeController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TNPCTradeController() override;
};

}  // namespace marok::gamewindow
