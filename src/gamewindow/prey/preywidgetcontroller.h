#pragma once

#include "gamewindow/sidebar/contentoptionswidgetcontroller.h"

#include <QList>
#include <QObject>

#include <memory>

namespace marok::prey {
class TPreyHuntingTaskStorage;
class TPreyStorage;
}  // namespace marok::prey

namespace marok::gamewindow {

// The sidebar widget of the prey slots and hunting tasks at a glance. It keeps panels and slot
// controllers of its own for display only (their buttons reach nothing); a click on a row opens
// the prey dialog on the row's tab.
class TPreyWidgetController : public TContentOptionsWidgetController
{
    Q_OBJECT
    Q_PROPERTY(QList<QObject*> preyList READ preyList NOTIFY preyListChanged)
    Q_PROPERTY(bool bonusRerollpossible READ bonusRerollPossible NOTIFY bonusRerollPossibleChanged)
    Q_PROPERTY(bool lockPreyPossible READ lockPreyPossible NOTIFY lockPreyPossibleChanged)
    Q_PROPERTY(QList<QObject*> preyHuntingTaskList READ preyHuntingTaskList NOTIFY preyHuntingTaskListChanged)

public:
    static const char* const WIDGET_URL;

    TPreyWidgetController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine);
    ~TPreyWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

    QList<QObject*> preyList() const { return m_preyList; }
    QList<QObject*> preyHuntingTaskList() const { return m_preyHuntingTaskList; }
    bool bonusRerollPossible() const;
    bool lockPreyPossible() const;

    Q_INVOKABLE void requestOpenPreyDialog();
    Q_INVOKABLE void requestOpenPreyHuntingTasksDialog();

Q_SIGNALS:
    void preyListChanged();
    void preyHuntingTaskListChanged();
    void bonusRerollPossibleChanged();
    void lockPreyPossibleChanged();

protected:
    void onGameSessionConnected() override;

private:
    void clearLists();

    std::shared_ptr<prey::TPreyStorage> m_pPreyStorage;
    std::shared_ptr<prey::TPreyHuntingTaskStorage> m_pTaskStorage;
    QList<QObject*> m_preyList;
    QList<QObject*> m_preyHuntingTaskList;
};

}  // namespace marok::gamewindow
