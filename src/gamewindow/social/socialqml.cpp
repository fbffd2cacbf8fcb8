/*
 * Makes the social dialog known to QML by loading its resources and then registering its
 * controllers as types that QML can name but not create.
 */
#include "gamewindow/social/socialqml.h"

#include "gamewindow/social/socialdialogcontroller.h"
#include "qmlcomponents/registerqmltypes.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initSocialQmlResource()
{
    // When the resources are linked from a static library, the linker may drop their own
    // initializer, so they are initialized by this explicit call.
    Q_INIT_RESOURCE(socialqml);
}

namespace marok::gamewindow {

void registerSocialQml()
{
    initSocialQmlResource();
    qmlcomponents::registerUncreatableQmlType<TSocialDialogController>("Social");
    qmlcomponents::registerUncreatableQmlType<TFriendsFriendListPageController>("FriendListPage");
    qmlcomponents::registerUncreatableQmlType<TFriendsInvitesPageController>("InvitesPage");
    qmlcomponents::registerUncreatableQmlType<TFriendsBadgesPageController>("BadgesPage");
    qmlcomponents::registerUncreatableQmlType<marok::teamfinder::TTeamStartTimeManager>("TeamStartTimeManager");
}

}  // namespace marok::gamewindow
