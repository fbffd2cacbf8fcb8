#include "gamewindow/skills/skillsqml.h"

#include "game/skillswidgetentrydata.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSkillsQmlResource()
{
    Q_INIT_RESOURCE(skillsqml);
}

namespace marok::gamewindow {

void registerSkillsQml()
{
    initSkillsQmlResource();
    qmlRegisterType<game::TSkillsWidgetEntryData>("Marok.Game", 1, 0, "TSkillsWidgetEntryData");
}

}  // namespace marok::gamewindow
