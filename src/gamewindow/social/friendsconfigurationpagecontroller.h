#pragma once

#include "friends/frienddata.h"
#include "gamewindow/framework/dialogtabpage.h"
#include "shared/connections/qtconnectionmanager.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <memory>

namespace marok::gameactions {
class IGameAction;
}

namespace marok::gamewindow {

// Who may see the character, the account and inspect the player: a row for everyone (setting
// type 0) and one per friend group, by setting type. What everyone may is granted, and locked, in
// every group's row.
class TVisibilitySettingsModel : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TVisibilitySetting>
{
    Q_OBJECT

public:
    enum ERole {
        SettingTypeRole = Qt::UserRole + 1,
        ShowCharacterInfoRole,
        ShowAccountInfoRole,
        AllowInspectRole,
        EnableShowCharacterInfoRole,
        EnableShowAccountInfoRole,
        EnableAllowInspectRole,
    };

    explicit TVisibilitySettingsModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::friends::TVisibilitySetting& entry, int role) const override;

private:
    // The first row for everyone; all flags off when there is none.
    marok::friends::TVisibilitySetting everyone() const;
};

// The social dialog's privacy page: the visibility settings and their change, sent to the
// server; the rows change with the server's next settings.
class TFriendsConfigurationPageController : public IDialogTabPage
{
    Q_OBJECT
    Q_PROPERTY(QObject* friendSettings READ friendSettings CONSTANT)

public:
    TFriendsConfigurationPageController();
    ~TFriendsConfigurationPageController() override;

    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession) override;

    QObject* friendSettings() { return &m_model; }
    TVisibilitySettingsModel& settingsModel() { return m_model; }

    // A group outside everyone and the three friend groups is logged and not sent.
    Q_INVOKABLE void setFriendGroupSetting(int FriendGroupID, bool ShowCharacterInfo, bool ShowAccountInfo,
                                           bool AllowInspect);

public Q_SLOTS:
    void showDialogTab() override;
    void hideDialogTab() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

private:
    void refreshSettings();

    ::shared::TQtConnectionManager m_connections;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    TVisibilitySettingsModel m_model;
};

}  // namespace marok::gamewindow
