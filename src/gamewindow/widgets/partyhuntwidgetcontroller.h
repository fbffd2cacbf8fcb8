#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the party's shared hunt. For now it shows its caption and keeps its size.
class TPartyHuntWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TPartyHuntWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPartyHuntWidgetController() override;
};

}  // namespace marok::gamewindow
