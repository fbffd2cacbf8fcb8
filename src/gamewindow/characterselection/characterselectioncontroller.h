#pragma once

#include "authentication/authenticationtypes.h"
#include "gamewindow/characterselection/characterselectionrows.h"
#include "gamewindow/framework/dialogcontrollerbase.h"

#include <QCollator>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
class TRandomNumberGenerator;
}  // namespace shared
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class TPremiumMessage;
}
namespace marok::gameactions {
class IGameAction;
}

namespace marok::input {
}

namespace marok::gamewindow {

class TPreventAutoCloseEventFilter;

// The list of the account's characters after the web login: sorted, filtered and pinned as the
// player's options say, with the account's premium status and three premium benefits. A
// confirmed row asks for that character's login; Cancel, or 30 seconds without a key, wheel or
// mouse button, aborts. While shown it turns collected daily rewards into collectable ones at
// the daily reset.
class TCharacterSelectionController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString accountPremiumStatus READ accountPremiumStatus NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> characterList READ characterList NOTIFY characterListChanged)
    Q_PROPERTY(int lastSelectedIndex READ lastSelectedIndex NOTIFY characterListChanged)
    Q_PROPERTY(int chosenIndex READ chosenIndex NOTIFY chosenIndexChanged)
    Q_PROPERTY(uint sortColumn READ sortColumn NOTIFY sortingChanged)
    Q_PROPERTY(Qt::SortOrder sortOrder READ sortOrder NOTIFY sortingChanged)
    Q_PROPERTY(bool showGetPremiumButton READ showGetPremiumButton NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(bool isPremium READ isPremium NOTIFY accountPremiumStatusChanged)
    Q_PROPERTY(QList<QObject*> premiumFeaturesModel READ premiumFeaturesModel NOTIFY premiumFeaturesChanged)
    Q_PROPERTY(bool showHiddenCharacters READ showHiddenCharacters NOTIFY showHiddenCharactersChanged)
    Q_PROPERTY(bool showOutfits READ showOutfits NOTIFY showOutfitsChanged)
    Q_PROPERTY(bool clientSettingSmoothFiltering READ clientSettingSmoothFiltering CONSTANT)

public:
    static const QUrl DIALOG_URL;
    static constexpr int AUTO_CLOSE_MILLISECONDS = 30000;
    static constexpr int SERVER_SAVE_CHECK_MILLISECONDS = 1000;

    // Without options the list shows hidden characters, sorts by name descending and pins
    // nothing. The clock tells the daily reset; the generator picks the premium benefits.
    TCharacterSelectionController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                  std::shared_ptr<config::TClientOptions> pClientOptions,
                                  std::shared_ptr<::shared::IClockService> pClock,
                                  std::shared_ptr<::shared::TRandomNumberGenerator> pRandomNumberGenerator,
                                  QObject* pParent = nullptr);
    ~TCharacterSelectionController() override;

    void createDialogItem() override;

    // Builds the premium benefits, shows the dialog and starts both timers.
    virtual void showCharacterSelection();
    // Does nothing while hidden.
    virtual void hideCharacterSelection();
    bool isCharacterSelectionShown() const { return m_shown; }

    virtual QString accountPremiumStatus() const;
    virtual QList<QObject*> characterList() const { return m_characterList; }
    virtual uint sortColumn() const;
    virtual Qt::SortOrder sortOrder() const;
    virtual bool showGetPremiumButton() const;
    virtual bool isPremium() const { return m_premiumKind != 0; }
    virtual QList<QObject*> premiumFeaturesModel() const { return m_premiumFeatures; }
    virtual bool showHiddenCharacters() const;
    virtual bool showOutfits() const;
    virtual bool clientSettingSmoothFiltering() const;

    virtual void setLastSelectedCharacterName(const QString& name);
    // Logs the named character in, hidden or not; shows the list when nobody could be logged in.
    virtual void selectCharacterByName(const QString& name);
    virtual int lastSelectedIndex() const;
    // The row of the character the player chose in the shown list: it follows that character when
    // a pin, a sort or a new answer moves the rows; at each showing, and when that character is
    // gone, it is the last selected one's. -1 while the list is empty.
    int chosenIndex() const;
    virtual void clearTutorialFlag(const QString& name);
    virtual void setAccountPremiumStatus(int premiumKind, quint16 premiumDays);
    // Rebuilds the list unless the characters, worlds, ticket and phase are all unchanged.
    virtual void setCharacterList(const authentication::TCharacterList& characters,
                                  const authentication::TWorldList& worlds,
                                  const authentication::TPlaySessionData& sessionData);
    virtual void setAccountStatus(int accountStatus);

    // The characters of the last confirmed selection, in selection order.
    const std::vector<authentication::TCharacterLoginData>& pendingLogins() const { return m_pendingLogins; }

    // For tests: the timers whose timeouts close the dialog and check the daily reset.
    QTimer& autoCloseTimer() { return m_autoCloseTimer; }
    QTimer& serverSaveTimer() { return m_serverSaveTimer; }

Q_SIGNALS:
    void requestCharacterLogin(marok::authentication::TCharacterLoginData CharacterLoginData);
    void accountPremiumStatusChanged();
    void characterListChanged();
    // After characterListChanged, so that the view has the new rows when it follows.
    void chosenIndexChanged();
    void sortingChanged();
    void premiumFeaturesChanged();
    void showHiddenCharactersChanged();
    void showOutfitsChanged();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);

public Q_SLOTS:
    void onCancelClicked();
    void onCharacterSelectionConfirmed(QList<int> SelectedCharacters);
    void onGetPremiumClicked();
    void onMorePremiumFeaturesClicked();
    void onControllerFinished();
    void setShowHiddenCharacters(bool Show);
    void setShowOutfits(bool Show);
    void onOptionsChanged();
    void setSortOrder(uint Column, Qt::SortOrder SordOrder);
    void onPinnedChanged(QString CharName, bool IsPinned);
    int getCharacterIndexForSearchString(QString SearchString);
    // Chooses the character of that row; an index outside the list changes nothing.
    void chooseIndex(int Index);

private Q_SLOTS:
    void onAutocloseTimer();
    void onPreventAutoclose();
    void checkServerSave();

private:
    void rebuildCharacterList();
    void holdChoice();
    // The rows of the shown characters in the chosen order, children of this controller.
    QList<QObject*> buildCharacterRows();
    void rebuildPremiumFeatures();
    // Logs in the first of the entries that has a world; a warning for each that has none.
    void confirmEntries(const std::vector<const authentication::TCharacterListEntry*>& entries);
    const authentication::TCharacterListEntry* findEntry(const QString& name) const;
    const authentication::TWorldListEntry* findWorld(qint32 worldId) const;
    bool isPinned(const QString& name) const;
    qint64 nowSeconds() const;

    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<::shared::IClockService> m_pClock;
    std::shared_ptr<::shared::TRandomNumberGenerator> m_pRandomNumberGenerator;
    int m_premiumKind = 0;
    quint16 m_premiumDays = 0;
    int m_accountStatus = 0;
    TTournamentStanding m_tournamentStanding;
    TPreventAutoCloseEventFilter* m_pPreventAutoCloseFilter;
    std::map<quint8, std::shared_ptr<game::TPremiumMessage>> m_premiumMessages;
    std::vector<authentication::TCharacterListEntry> m_characterEntries;
    QString m_lastSelectedName;
    QString m_chosenName;
    authentication::TWorldList m_worlds;
    QList<QObject*> m_characterList;
    QList<QObject*> m_premiumFeatures;
    QCollator m_collator;
    QTimer m_autoCloseTimer;
    std::vector<authentication::TCharacterLoginData> m_pendingLogins;
    QTimer m_serverSaveTimer;
    qint64 m_lastCheckSeconds;
    bool m_shown = false;
};

}  // namespace marok::gamewindow
