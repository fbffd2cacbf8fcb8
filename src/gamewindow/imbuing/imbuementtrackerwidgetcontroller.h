#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <memory>

namespace marok::gamewindow {

class TImbuedObjectsModel;
class TImbuedObjectsSortFilterProxyModel;

// The sidebar widget of the imbuement tracker: the imbued objects the player wears with the time
// left of each imbuement, counting down every second, filtered by the bands of remaining time the
// character's options show. Its options menu switches the bands; an object's menu offers its
// look, inspection, cyclopedia and browse actions.
class TImbuementTrackerWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QObject* imbuedObjectsModel READ imbuedObjectsModel CONSTANT)

public:
    static const char* const WIDGET_URL;
    // The object menu's action types, in menu order: look, inspect, cyclopedia, browse.
    static const std::vector<int> OBJECT_MENU_TYPES;

    TImbuementTrackerWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TImbuementTrackerWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QObject* imbuedObjectsModel() const;
    TImbuedObjectsModel& imbuedObjects() const;
    // Once per frame, with the frame's time in milliseconds: the remaining durations count down.
    void updateWithTimestamp(qint64 nowMilliseconds);
    void updateEveryFrame(::shared::TMilliseconds frameTimestamp) override;

public Q_SLOTS:
    // Only the inventory position counts; the button and the modifiers are those of any click.
    void onObjectClicked(int SlotIDRaw, int MouseButtonRaw, int KeyboardModifiersRaw);
    void optionsContextMenu();
    void onImbuedObjectsChanged();

private:
    void toggleFilter(bool config::TImbuementTrackerWidgetOptions::*flag);

    std::unique_ptr<TImbuedObjectsSortFilterProxyModel> m_pImbuedObjects;
};

}  // namespace marok::gamewindow
