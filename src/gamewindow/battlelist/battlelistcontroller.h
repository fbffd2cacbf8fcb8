#pragma once

#include "gamewindow/widgets/contentoptionswidgetcontroller.h"

namespace marok::gamewindow {

// One battle list in a sidebar, numbered by its battle-list id; 254 is the primary list. For now
// it shows its caption.
class TBattleListController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(int battleListId READ battleListId CONSTANT)

public:
    static const char* const WIDGET_URL;
    static constexpr quint8 PRIMARY_BATTLE_LIST_ID = 254;

    TBattleListController(quint8 battleListId, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TBattleListController() override;

    int battleListId() const { return m_BattleListId; }

private:
    quint8 m_BattleListId;
};

}  // namespace marok::gamewindow
