/*
 * Makes the tournament views usable from QML: loads their compiled-in resource, then registers
 * both dialog controllers as types that QML can refer to but not create, since C++ constructs them
 * with their engine and parent item.
 */
#include "gamewindow/tournament/tournamentqml.h"

#include "gamewindow/tournament/tournamentdialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initTournamentQmlResource()
{
    Q_INIT_RESOURCE(tournamentqml);
}

namespace marok::gamewindow {

void registerTournamentQml()
{
    initTournamentQmlResource();
    qmlcomponents::registerUncreatableQmlType<TTournamentDialogController>("TournamentDialogController");
    qmlcomponents::registerUncreatableQmlType<TTournamentTicketConfigurationDialogController>(
        "TournamentTicketConfigurationDialogController");
}

}  // namespace marok::gamewindow
