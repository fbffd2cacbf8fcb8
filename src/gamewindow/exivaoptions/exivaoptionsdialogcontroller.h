#pragma once

#include "gameactions/optionsactions.h"
#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/framework/featurepart.h"
#include "gamewindow/messagedialog/messagedialogcontroller.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QString>
#include <QUrl>

#include <memory>

namespace marok::game {
class IGameSession;
}
namespace marok::gameactions {
class IGameAction;
}
namespace marok::exivaoptions {
class TExivaOptionsStorage;
}

namespace marok::gamewindow {

// Who may locate the player with the exiva spell. The dialog edits a working copy of the six
// switches; "apply" asks the server for the change, and the storage's answer flows back into the
// copy. Worlds other than optional PvP have no such options: there a notice shows instead.
class TExivaOptionsDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool allowEveryone READ allowEveryone WRITE setAllowEveryone NOTIFY allowEveryoneChanged)
    Q_PROPERTY(bool allowGuild READ allowGuild WRITE setAllowGuild NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowParty READ allowParty WRITE setAllowParty NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowVIPs READ allowVIPs WRITE setAllowVIPs NOTIFY allowedGroupsChanged)
    Q_PROPERTY(bool allowCharacterWhitelist READ allowCharacterWhitelist WRITE setAllowCharacterWhitelist NOTIFY
                   allowedGroupsChanged)
    Q_PROPERTY(
        bool allowGuildWhitelist READ allowGuildWhitelist WRITE setAllowGuildWhitelist NOTIFY allowedGroupsChanged)
    Q_PROPERTY(QString characterWhitelist READ characterWhitelist NOTIFY characterWhitelistChanged)
    Q_PROPERTY(QString guildWhitelist READ guildWhitelist NOTIFY guildWhitelistChanged)

public:
    static const QUrl DIALOG_URL;
    static constexpr int SHOW_EXIVA_OPTIONS_ACTION = 155;

    TExivaOptionsDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TExivaOptionsDialogController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession);
    void createDialogItem() override;

    bool allowEveryone() const { return m_settings.allowEveryone; }
    bool allowGuild() const { return m_settings.allowGuild; }
    bool allowParty() const { return m_settings.allowParty; }
    bool allowVIPs() const { return m_settings.allowVIPs; }
    bool allowCharacterWhitelist() const { return m_settings.allowCharacterWhitelist; }
    bool allowGuildWhitelist() const { return m_settings.allowGuildWhitelist; }
    void setAllowEveryone(bool allow);
    void setAllowGuild(bool allow);
    void setAllowParty(bool allow);
    void setAllowVIPs(bool allow);
    void setAllowCharacterWhitelist(bool allow);
    void setAllowGuildWhitelist(bool allow);
    // One name a line, each line ending in a line feed; empty without a storage.
    QString characterWhitelist() const;
    QString guildWhitelist() const;

    // The notice for worlds without the options.
    TMessageDialogController& notice() { return m_notice; }

Q_SIGNALS:
    void allowEveryoneChanged();
    void allowedGroupsChanged();
    void characterWhitelistChanged();
    void guildWhitelistChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction);
    // Not the base's showDialog: this one picks between the notice and the dialog.
    void showExivaOptions();
    void closeDialog() override;
    void closeButtonClicked();
    void applyButtonClicked(const QString& CharacterWhitelistString, const QString& GuildWhitelistString);
    void okButtonClicked(const QString& CharacterWhitelistString, const QString& GuildWhitelistString);
    void onAllowEveryoneChanged();
    void onAllowedGroupsChanged();

private:
    void setAllowedGroup(bool exivaoptions::TExivaOptionsSettings::*pSetting, bool allow);

    ::shared::TQtConnectionManager m_connections;
    TMessageDialogController m_notice;
    std::shared_ptr<game::IGameSession> m_pGameSession;
    std::shared_ptr<exivaoptions::TExivaOptionsStorage> m_pStorage;
    exivaoptions::TExivaOptionsSettings m_settings;
};

using TExivaOptionsPart = TControllerPart<TExivaOptionsDialogController>;

std::unique_ptr<TExivaOptionsPart> createExivaOptionsPart(const TFeaturePartContext& context);

}  // namespace marok::gamewindow
