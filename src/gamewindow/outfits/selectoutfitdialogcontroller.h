/*
 * Presents the outfit dialog's state to QML as properties and takes the user's choices back
 * through invokable methods. Most view properties share the signal showChanged, while the models
 * are fixed objects whose contents change in place. Data flows in through connectToGameSession and
 * onShowSelectOutfitDialog, and decisions flow out through publishGameAction. A session has to be
 * connected before presets can be edited or an opening can take effect.
 */
#pragma once

#include "gamewindow/framework/dialogcontrollerbase.h"
#include "gamewindow/outfits/customisecharactermodels.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "shared/connections/qtconnectionmanager.h"

#include <QJsonObject>
#include <QObject>
#include <QUrl>
#include <QVariantList>

#include <cstddef>
#include <memory>
#include <unordered_set>
#include <vector>

namespace marok::appearances {
class TAppearanceInstanceFactory;
}
namespace marok::config {
class TClientOptions;
}
namespace marok::game {
class IGameSession;
class TOutfitDialogStorage;
struct TOutfitDialogEntry;
struct TSelectOutfitDialogData;
}  // namespace marok::game
namespace marok::gameactions {
class IGameAction;
}
namespace marok::qmlcomponents {
class TOutfitPresetQmlType;
}
namespace shared {
class TClipboardHelper;
}

namespace marok::gamewindow {

class TGenericEnterTextDialogController;

// 32-bit FNV-1a over the id's two bytes, low byte first.
struct TAppearanceIdHash
{
    std::size_t operator()(quint16 id) const;
};

// The outfit dialog the server opens: outfits, mounts and familiars to choose from, the
// character's presets, the clipboard, and the confirmation its mode asks for.
class TSelectOutfitDialogController : public TDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(EDialogMode dialogMode READ getDialogMode NOTIFY dialogModeChanged)
    Q_PROPERTY(bool showMovement READ getShowMovement WRITE setShowMovement NOTIFY showChanged)
    Q_PROPERTY(bool showOutfit READ getShowOutfit NOTIFY showChanged)
    Q_PROPERTY(bool showSummon READ getShowSummon WRITE setShowSummon NOTIFY showChanged)
    Q_PROPERTY(bool showFloor READ getShowFloor WRITE setShowFloor NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnOutfits READ getShowOnlyOwnOutfits WRITE setShowOnlyOwnOutfits NOTIFY showChanged)
    Q_PROPERTY(bool showOnlyOwnMounts READ getShowOnlyOwnMounts WRITE setShowOnlyOwnMounts NOTIFY showChanged)
    Q_PROPERTY(bool showSocket READ getShowSocket NOTIFY showChanged)
    Q_PROPERTY(bool randomMount READ getRandomMount WRITE setRandomMount NOTIFY showChanged)
    Q_PROPERTY(marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection direction READ
                   getDirection NOTIFY showChanged)
    Q_PROPERTY(QObject* outfitsModel READ getOutfitsModel CONSTANT)
    Q_PROPERTY(QObject* mountsModel READ getMountsModel CONSTANT)
    Q_PROPERTY(QObject* summonsModel READ getSummonsModel CONSTANT)
    Q_PROPERTY(QObject* presetsModel READ getPresetsModel CONSTANT)
    Q_PROPERTY(marok::qmlcomponents::TOutfitPresetQmlType* selectedOutfitPreset READ getSelectedOutfitPreset CONSTANT)
    Q_PROPERTY(QVariantList hsvColors READ getHsvColors CONSTANT)
    Q_PROPERTY(bool isMounted READ getIsMounted CONSTANT)

public:
    // The numbers are matched against the mode in the dialog data by a plain cast, so they must
    // not be renumbered. Presets exist in modes 0 and 6 only, and a confirmation publishes an
    // action in modes 0, 3 and 6.
    enum EDialogMode {
        SelectOutfit = 0,
        TryOutfit = 1,
        TryMount = 2,
        HirelingSelectOutfit = 3,
        HirelingTryOutfit = 4,
        CharacterInfoShowSelection = 5,
        ConfigureShowOffSocket = 6,
    };
    Q_ENUM(EDialogMode)

    enum EOutfitGender {
        OutfitGenderMale = OUTFIT_GENDER_MALE,
        OutfitGenderFemale = OUTFIT_GENDER_FEMALE,
        OutfitGenderUnknown = OUTFIT_GENDER_UNKNOWN,
    };
    Q_ENUM(EOutfitGender)

    static const QUrl DIALOG_URL;
    // Valid palette indices run from 0 to 132.
    static constexpr int PALETTE_SIZE = 133;
    static constexpr int PRESET_NAME_MAXIMUM_LENGTH = 60;

    TSelectOutfitDialogController(std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory,
                                  QQmlEngine* pEngine, QQuickItem* pParentItem, QObject* pParent,
                                  std::shared_ptr<marok::config::TClientOptions> pClientOptions);
    ~TSelectOutfitDialogController() override;

    void createDialogItem() override;
    // The clipboard the copies go through; the system's by default.
    void setClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboard);

    EDialogMode getDialogMode() const;
    bool getShowMovement() const { return m_showMovement; }
    bool getShowOutfit() const;
    bool getShowSummon() const { return m_showSummon; }
    bool getShowFloor() const { return m_showFloor; }
    bool getShowOnlyOwnOutfits() const { return m_showOnlyOwnOutfits; }
    bool getShowOnlyOwnMounts() const { return m_showOnlyOwnMounts; }
    bool getShowSocket() const;
    bool getRandomMount() const { return m_randomMount; }
    marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection getDirection() const;
    // The four model getters return objects the controller owns for its whole life, which is why
    // their properties can be CONSTANT. Callers must not delete them.
    QObject* getOutfitsModel() const;
    QObject* getMountsModel() const;
    QObject* getSummonsModel() const;
    QObject* getPresetsModel() const;
    marok::qmlcomponents::TOutfitPresetQmlType* getSelectedOutfitPreset() const;
    QVariantList getHsvColors() const;
    bool getIsMounted() const;

    void setShowMovement(bool value);
    void setShowSummon(bool value);
    void setShowFloor(bool value);
    void setShowOnlyOwnOutfits(bool value);
    void setShowOnlyOwnMounts(bool value);
    void setRandomMount(bool value);

    // These references are valid only as long as the controller lives.
    TCustomizeCharacterSortProxyModel& outfits() const { return *m_pOutfits; }
    TCustomizeCharacterSortProxyModel& mounts() const { return *m_pMounts; }
    TCustomizeCharacterSortProxyModel& summons() const { return *m_pSummons; }
    TOutfitPresetsModel& presets() const { return *m_pPresetsModel; }
    TGenericEnterTextDialogController& presetNameDialog() const { return *m_pPresetNameDialog; }
    // Outfits, mounts and familiars share one set, so the answer depends on the id alone and holds
    // for the data of the latest opening.
    bool isOwned(quint16 appearanceId) const { return m_ownedIds.count(appearanceId) != 0; }

    // Replaces the session connected so far; null only disconnects.
    void connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession);

    Q_INVOKABLE void onCancelClicked();
    Q_INVOKABLE void onClickedOpenStoreOffer(int offerID);
    Q_INVOKABLE void setCharacterConfiguration(marok::qmlcomponents::TOutfitPresetQmlType* pOutfitPreset,
                                               int LookDirectionRaw, bool ShowSocket);
    // Index -1 adds a preset. Like the two methods below, it does nothing to the presets in a mode
    // that has none.
    Q_INVOKABLE void outfitPresetsSaveIndex(const QJsonObject& JsonObject, int Index);
    Q_INVOKABLE void outfitPresetsDeleteIndex(int Index);
    Q_INVOKABLE void outfitPresetsRenameIndex(int Index);
    Q_INVOKABLE void copyToClipboard(QObject* pData);
    // Gives a colour or a preset object owned by the QML engine, or null when the clipboard holds
    // neither.
    Q_INVOKABLE QObject* createFromClipboard();

public Q_SLOTS:
    void onShowSelectOutfitDialog();
    void onControllerFinished();
    void onCharacterPresetsChanged();

Q_SIGNALS:
    void outfitSelected();
    // The controller performs no action itself. Confirmations and store openings leave through
    // this signal and have no effect unless something is connected to it.
    void publishGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction);
    void dialogModeChanged();
    void showChanged();

private Q_SLOTS:
    void onPresetNameEntered(const QString& Name);

private:
    // The flag is one of the members below, passed by reference, so every setter shares the same
    // change test and signal.
    void setFlag(bool& flag, bool value);
    // The presets of the dialog's mode; none in the modes without presets.
    std::vector<QJsonObject>* currentPresets() const;
    // Has to follow each edit made through currentPresets, or the model keeps showing the old
    // rows.
    void emitPresetsChanged();
    // A row of the lists; gender and other-gender id are the caller's.
    TCustomiseCharacterOutfitData rowOf(const marok::game::TOutfitDialogEntry& entry) const;
    bool canBeColorized(quint16 outfitId) const;
    // This and cleanUpAddons read m_pData without a check, so they may be called only while it is
    // set.
    void fillLists();
    void cleanUpAddons();
    bool everythingOwned(const QJsonObject& preset) const;

    // May be null: outfits are then offered without colours, and cleanUpAddons clears their
    // add-ons.
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> m_pFactory;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<marok::game::IGameSession> m_pGameSession;
    ::shared::TQtConnectionManager m_sessionConnections;
    // The view flags last from one opening to the next. Only m_randomMount is set anew from the
    // data each time.
    bool m_showMovement = false;
    bool m_showOutfit = true;
    bool m_showSummon = true;
    bool m_showFloor = true;
    bool m_showOnlyOwnOutfits = false;
    bool m_showOnlyOwnMounts = false;
    bool m_randomMount = false;
    // Index of the preset being renamed, in the list of the current mode; -1 until the first
    // renaming.
    int m_presetNameIndex = -1;
    // Ids of owned outfits, their counterparts, mounts and familiars, rebuilt for each opening.
    std::unordered_set<quint16, TAppearanceIdHash> m_ownedIds;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pOutfits;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pMounts;
    std::unique_ptr<TCustomizeCharacterSortProxyModel> m_pSummons;
    std::unique_ptr<TOutfitPresetsModel> m_pPresetsModel;
    // Null until the first opening delivers data, so the getters that read it need a fallback.
    std::shared_ptr<marok::game::TSelectOutfitDialogData> m_pData;
    // Null without a session, and then there are no presets to show or edit.
    std::shared_ptr<marok::game::TOutfitDialogStorage> m_pStorage;
    std::unique_ptr<TGenericEnterTextDialogController> m_pPresetNameDialog;
    std::shared_ptr<::shared::TClipboardHelper> m_pClipboard;
};

}  // namespace marok::gamewindow
