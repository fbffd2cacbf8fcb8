#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// The sidebar widget of the tracked quests and their missions. For now it shows its caption and keeps its size.
class TQuestTrackerWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT

public:
    static const char* const WIDGET_URL;

    TQuestTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TQuestTrackerWidgetController() override;
};

}  // namespace marok::gamewindow
