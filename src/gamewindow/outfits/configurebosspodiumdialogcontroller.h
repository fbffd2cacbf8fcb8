/*
 * Declares the controller behind the boss podium dialog, with its state exposed to QML as
 * properties. The session side enters through connectToGameSession and the show slot, the QML side
 * through the property setters and the invokable click and index handlers. Both sides write the
 * same members, and the notify signals keep the bindings in step with them. The confirmed result
 * leaves through publishGameAction, so a receiver has to be connected to that signal for it to
 * have an effect.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/outfits/bossskinmodels.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QObject>
#include <QUrl>

#include <memory>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TOutfitDialogStorage;
struct TConfigureBossPodiumData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::qmlcomponents {
class TOutfitPresetQmlType;
}

namespace marok::gamewindow {

// The boss podium the server opens: which unlocked boss it shows, whether the boss and the
// podium show at all, and which way the boss looks.
class TConfigureBossPodiumDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(bool showOutfit READ getShowOutfit WRITE setShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ getShowFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ getShowSocket WRITE setShowSocket NOTIFY showChanged)
    Q_PROPERTY(marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ
                   getDirection WRITE setDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* bossSkinsModel READ getBossSkinsModel CONSTANT)
    Q_PROPERTY(
        marok::qmlcomponents::TOutfitPresetQmlType* outfitPreset READ getOutfitPreset NOTIFY selectedBossOutfitChanged)
    Q_PROPERTY(int selectedIndex READ getSelectedIndex WRITE setSelectedIndex NOTIFY selectedIndexChanged)
    Q_PROPERTY(int chosenOutfit READ getChosenOutfit NOTIFY chosenOutfitChanged)
    Q_PROPERTY(int chosenRace READ getChosenRace WRITE setChosenRace NOTIFY chosenRaceChanged)

public:
    using TLookDirection = marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;
    static const QUrl DIALOG_URL;

    TConfigureBossPodiumDialogController(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory,
                                         std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                         QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent = nullptr);
    ~TConfigureBossPodiumDialogController() override;

    void createDialogItem() override;
    // May be called again for each new session, and with null to detach from the current one.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

    bool getShowOutfit() const { return m_showOutfit; }
    bool getShowFloor() const { return m_showFloor; }
    bool getShowSocket() const { return m_showSocket; }
    TLookDirection getDirection() const { return m_direction; }
    QObject* getBossSkinsModel() const;
    // Gives C++ code the same model that QML gets as bossSkinsModel; the controller keeps
    // ownership.
    TBossSkinSortProxyModel& bossSkins() const { return *m_pSkins; }
    // Each change of preview puts another object here, so callers should fetch it again after
    // selectedBossOutfitChanged and not hold on to the pointer.
    marok::qmlcomponents::TOutfitPresetQmlType* getOutfitPreset() const { return m_pOutfitPreset; }
    int getSelectedIndex() const { return m_selectedIndex; }
    int getChosenOutfit() const;
    int getChosenRace() const { return m_chosenRace; }

    void setShowOutfit(bool value);
    void setShowFloor(bool value);
    void setShowSocket(bool value);
    // Takes the enum value unchecked; the range check for raw numbers happens in the show slot.
    void setDirection(TLookDirection value);
    void setSelectedIndex(int value);
    void setChosenRace(int value);

    // Takes index and race together, because the index alone is not used to look up the skin.
    Q_INVOKABLE void onIndexChanged(int SelectedIndex, int ChosenRace);
    Q_INVOKABLE void onCancelClicked();
    Q_INVOKABLE void onOkClicked();

public Q_SLOTS:
    void onShowConfigureBossPodiumDialog();
    void onControllerFinished();

Q_SIGNALS:
    void outfitSelected();
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    // Shared by the three show flags and the direction, so a change to one makes bindings on all
    // four read again.
    void showChanged();
    void selectedIndexChanged();
    void selectedBossOutfitChanged();
    void chosenOutfitChanged();
    void chosenRaceChanged();

private:
    // Common body of the three flag setters: it takes the member by reference and emits
    // showChanged only on a real change.
    void setFlag(bool& flag, bool value);
    // Replaces the preview by one of the look; none gives an empty preview.
    void replaceOutfitPreset(const marok::game::TOutfitDialogLook* pLook);
    const marok::game::TBossSkinData* firstSkinOfRace(int race) const;

    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    bool m_showOutfit = true;
    // Not touched when new podium data arrives, so it keeps its last value from one opening to the
    // next. It is not copied into the published configuration either.
    bool m_showFloor = true;
    bool m_showSocket = true;
    int m_selectedIndex = -1;
    // 0 means that no boss is chosen.
    int m_chosenRace = 0;
    TLookDirection m_direction = TLookDirection::SOUTH;
    std::unique_ptr<TBossSkinSortProxyModel> m_pSkins;
    // Taken from the current session and dropped when the session changes.
    std::shared_ptr<marok::game::TOutfitDialogStorage> m_pStorage;
    // Snapshot pointer taken when the dialog opens; null until the first opening. Confirming and
    // the race lookup both depend on it.
    std::shared_ptr<marok::game::TConfigureBossPodiumData> m_pData;
    // Owned through the QObject parent, not by this pointer; set from the constructor on.
    marok::qmlcomponents::TOutfitPresetQmlType* m_pOutfitPreset = nullptr;
};

}  // namespace marok::gamewindow
