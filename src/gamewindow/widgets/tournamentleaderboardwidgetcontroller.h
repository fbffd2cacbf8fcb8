#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the tournament's leading characters. For now it shows its caption and keeps its size.
class TTournamentLeaderboardWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TTournamentLeaderboardWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TTournamentLeaderboardWidgetController() override;
};

}  // namespace marok::gamewindow
