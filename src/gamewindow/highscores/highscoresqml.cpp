/*
 * Prepares QML for the highscores dialog in one call: the compiled-in resources first, then the
 * metatypes, then the controller type, which QML can name but not create because C++ owns the
 * instance.
 */
#include "gamewindow/highscores/highscoresqml.h"

#include "gamewindow/highscores/highscoresdialogcontroller.h"

#include <QQmlEngine>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initHighscoresQmlResource()
{
    Q_INIT_RESOURCE(highscoresqml);
}

namespace marok::gamewindow {

void registerHighscoresQml()
{
    initHighscoresQmlResource();
    registerHighscoresMetaTypes();
    qmlRegisterUncreatableType<THighscoresDialogController>(
        "com.brantel.qmlcomponents", 1, 0, "HighscoresDialogController",
        QStringLiteral("The game client owns the highscores dialog"));
}

}  // namespace marok::gamewindow
