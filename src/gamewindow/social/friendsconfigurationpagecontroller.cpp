/*
 * Drives the privacy page, where each row holds three permissions for one friend group. Rows come
 * from the friends storage, are sorted by group and put into the model, which merges the row for
 * everyone into the others as they are read. An edit from QML goes to the server as a request and
 * leaves the model untouched, so the rows change only when the storage signals new settings.
 */
#include "gamewindow/social/friendsconfigurationpagecontroller.h"

#include "friends/friendsprotocolmessagehandler.h"
#include "friends/friendsstorage.h"
#include "gamewindow/social/socialpagesession.h"

#include <algorithm>

namespace marok::gamewindow {

namespace {
// The group value for people who are not friends doubles as the key of the row that applies to
// everyone.
constexpr qint32 EVERYONE = static_cast<qint32>(marok::friends::EFriendGroup::NoFriend);
constexpr qint32 LAST_GROUP = static_cast<qint32>(marok::friends::EFriendGroup::CloseFriend);
}  // namespace

TVisibilitySettingsModel::TVisibilitySettingsModel(QObject* pParent)
    : TSimpleVectorAbstractListModel(pParent)
{
}

QHash<int, QByteArray> TVisibilitySettingsModel::roleNames() const
{
    return {{SettingTypeRole, "settingType"},
            {ShowCharacterInfoRole, "showCharacterInfo"},
            {ShowAccountInfoRole, "showAccountInfo"},
            {AllowInspectRole, "allowInspect"},
            {EnableShowCharacterInfoRole, "enableShowCharacterInfo"},
            {EnableShowAccountInfoRole, "enableShowAccountInfo"},
            {EnableAllowInspectRole, "enableAllowInspect"}};
}

// Looks the row up on each read instead of caching it, so the result can't go stale after the
// entries are replaced. It returns a copy, which stays valid when the rows change.
marok::friends::TVisibilitySetting TVisibilitySettingsModel::everyone() const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(),
                                    [](const auto& row) { return row.friendGroup == EVERYONE; });
    return found != m_rows.end() ? *found : marok::friends::TVisibilitySetting{};
}

// Reports effective permissions, not the stored ones. If everyone may inspect and a group's own
// flag is off, that group's AllowInspectRole gives true || false, so true, and
// EnableAllowInspectRole gives false || !true, so false: the box is ticked and locked. The row for
// everyone remains editable.
QVariant TVisibilitySettingsModel::entryData(const marok::friends::TVisibilitySetting& entry, int role) const
{
    const bool isEveryone = entry.friendGroup == EVERYONE;
    const auto all = everyone();
    switch (role) {
    case SettingTypeRole:
        return entry.friendGroup;
    case ShowCharacterInfoRole:
        return entry.showCharacterInfo || all.showCharacterInfo;
    case ShowAccountInfoRole:
        return entry.showAccountInfo || all.showAccountInfo;
    case AllowInspectRole:
        return entry.allowInspect || all.allowInspect;
    case EnableShowCharacterInfoRole:
        return isEveryone || !all.showCharacterInfo;
    case EnableShowAccountInfoRole:
        return isEveryone || !all.showAccountInfo;
    case EnableAllowInspectRole:
        return isEveryone || !all.allowInspect;
    default:
        return {};
    }
}

TFriendsConfigurationPageController::TFriendsConfigurationPageController() = default;

TFriendsConfigurationPageController::~TFriendsConfigurationPageController() = default;

void TFriendsConfigurationPageController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    m_connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
}

void TFriendsConfigurationPageController::showDialogTab()
{
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    // Clearing first keeps one subscription however often the tab is shown.
    m_connections.disconnectAll();
    m_connections.addConnection(connect(pStorage.get(), &marok::friends::TFriendsStorage::visibilitySettingsChanged,
                                        this, &TFriendsConfigurationPageController::refreshSettings));
    // Shows the settings already stored at once; the request below then brings newer ones through
    // the signal.
    refreshSettings();
    if (const auto pHandler = friendsHandlerOf(m_pGameSession))
        pHandler->requestSettings();
}

void TFriendsConfigurationPageController::hideDialogTab()
{
    m_connections.disconnectAll();
}

void TFriendsConfigurationPageController::refreshSettings()
{
    const auto pStorage = friendsStorageOf(m_pGameSession);
    if (!pStorage)
        return;
    auto settings = pStorage->visibilitySettings();
    // Sorting by group gives the rows a fixed order whatever order the storage holds. Being
    // stable, it keeps rows of the same group in storage order, so the first of several rows for
    // everyone stays the one that counts.
    std::stable_sort(settings.begin(), settings.end(),
                     [](const auto& left, const auto& right) { return left.friendGroup < right.friendGroup; });
    m_model.setEntries(settings);
}

void TFriendsConfigurationPageController::setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo,
                                                                bool ShowAccountInfo, bool AllowInspect)
{
    const auto pHandler = friendsHandlerOf(m_pGameSession);
    if (!pHandler || !acceptFromQml("the friend group", FriendGroupID, LAST_GROUP))
        return;
    // The three flags travel together, so a caller changing one must pass the current values of
    // the other two.
    pHandler->changeSetting({FriendGroupID, ShowCharacterInfo, ShowAccountInfo, AllowInspect});
}

}  // namespace marok::gamewindow
