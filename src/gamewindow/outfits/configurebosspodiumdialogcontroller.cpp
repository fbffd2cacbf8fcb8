/*
 * Turns the boss podium data of the game session into an editable dialog state and sends the
 * result back as a game action. The session's signal leads to onShowConfigureBossPodiumDialog,
 * which takes the data from the storage, fills the flags, direction, preview and skin rows, and
 * only then opens the dialog. Choices made there come back through the setters and onIndexChanged.
 * onOkClicked combines them with the podium's position from the same data and publishes the
 * action, while cancelling just closes. The chosen race is the key that ties preview, outfit id
 * and published boss together.
 */
#include "gamewindow/outfits/configurebosspodiumdialogcontroller.h"

#include "appearances/outfitcolorqmltype.h"
#include "game/igamesession.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/framework/smoothfiltering.h"
#include "gamewindow/store/storedialogshow.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"

#include <QQuickItem>

#include <algorithm>

namespace marok::gamewindow {

using marok::qmlcomponents::TOutfitPresetQmlType;

const QUrl TConfigureBossPodiumDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/ConfigureBossPodiumDialog.qml"));

TConfigureBossPodiumDialogController::TConfigureBossPodiumDialogController(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory,
    std::shared_ptr<marok::config::TClientOptions> pClientOptions, QQmlEngine* pEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pFactory(std::move(pFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pSkins(std::make_unique<TBossSkinSortProxyModel>())
    , m_pOutfitPreset(new TOutfitPresetQmlType(this))
{
}

TConfigureBossPodiumDialogController::~TConfigureBossPodiumDialogController() = default;

void TConfigureBossPodiumDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
    // The item is still null here if it could not be created, so the option is passed on only to
    // an existing one.
    if (dialogItem() != nullptr)
        dialogItem()->setProperty("clientSettingSmoothFiltering", clientSettingSmoothFiltering(m_pClientOptions));
}

void TConfigureBossPodiumDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // Connections to the old session go first, so its handler can no longer open this dialog. A
    // null session then leaves the controller detached, with no storage, and the show slot returns
    // early.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage.reset();
    if (!m_pGameSession)
        return;
    if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
        m_sessionConnections.addConnection(
            connect(pHandler.get(), &marok::game::TPlayerProtocolMessageHandler::showConfigureBossPodiumDialog, this,
                    &TConfigureBossPodiumDialogController::onShowConfigureBossPodiumDialog));
    m_pStorage = m_pGameSession->getOutfitDialogStorage();
}

QObject* TConfigureBossPodiumDialogController::getBossSkinsModel() const
{
    return m_pSkins.get();
}

// Several skins may carry the same race; the first in the data's order wins. The pointer points
// into m_pData->skins, so it must not be kept beyond the next change of m_pData. Null means no
// data yet or an unknown race.
const marok::game::TBossSkinData* TConfigureBossPodiumDialogController::firstSkinOfRace(int race) const
{
    if (!m_pData)
        return nullptr;
    const auto found = std::find_if(m_pData->skins.begin(), m_pData->skins.end(),
                                    [race](const marok::game::TBossSkinData& skin) { return skin.raceId == race; });
    return found != m_pData->skins.end() ? &*found : nullptr;
}

// Derived from the chosen race on each call instead of being stored; 0 stands for no matching
// skin.
int TConfigureBossPodiumDialogController::getChosenOutfit() const
{
    const marok::game::TBossSkinData* pSkin = firstSkinOfRace(m_chosenRace);
    return pSkin != nullptr ? int(pSkin->outfit.lookType) : 0;
}

void TConfigureBossPodiumDialogController::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT showChanged();
}

void TConfigureBossPodiumDialogController::setShowOutfit(bool value)
{
    setFlag(m_showOutfit, value);
}

void TConfigureBossPodiumDialogController::setShowFloor(bool value)
{
    setFlag(m_showFloor, value);
}

void TConfigureBossPodiumDialogController::setShowSocket(bool value)
{
    setFlag(m_showSocket, value);
}

void TConfigureBossPodiumDialogController::setDirection(TLookDirection value)
{
    if (value == m_direction)
        return;
    m_direction = value;
    Q_EMIT showChanged();
}

// Unlike the other setters this one has no equality check, so selectedIndexChanged goes out even
// when the index stays the same.
void TConfigureBossPodiumDialogController::setSelectedIndex(int value)
{
    m_selectedIndex = value;
    Q_EMIT selectedIndexChanged();
}

void TConfigureBossPodiumDialogController::setChosenRace(int value)
{
    if (value == m_chosenRace)
        return;
    m_chosenRace = value;
    Q_EMIT chosenRaceChanged();
}

// Builds a complete new preset instead of changing the current one, so readers never see a
// half-filled look. The add-on bits are split into two flags: addons 3 sets both, 2 only the
// second.
void TConfigureBossPodiumDialogController::replaceOutfitPreset(const marok::game::TOutfitDialogLook* pLook)
{
    auto* pPreset = new TOutfitPresetQmlType(this);
    if (pLook != nullptr) {
        pPreset->setOutfitID(pLook->lookType);
        pPreset->getOutfitColor()->setColors(pLook->head, pLook->torso, pLook->legs, pLook->detail);
        pPreset->setOutfitFirstAddOn((pLook->addons & 1) != 0);
        pPreset->setOutfitSecondAddOn((pLook->addons & 2) != 0);
        pPreset->setIsObjectOutfit(pLook->isObjectOutfit);
    }
    // The pointer is swapped before the signal, because bindings read the getter again while it is
    // being emitted.
    TOutfitPresetQmlType* pOld = std::exchange(m_pOutfitPreset, pPreset);
    Q_EMIT selectedBossOutfitChanged();
    // A binding may still hold the old preview until the event loop runs.
    if (pOld != nullptr)
        pOld->deleteLater();
}

void TConfigureBossPodiumDialogController::onShowConfigureBossPodiumDialog()
{
    if (!m_pStorage || !m_pStorage->getBossPodiumDialogData())
        return;
    m_pData = m_pStorage->getBossPodiumDialogData();
    const marok::game::TShowOffSocket& podium = m_pData->podium;
    // With lookType 0 there is no current outfit and the flag starts as true, whatever the podium
    // says. With lookType 5 and showOutfit 0 it starts as false.
    setShowOutfit(m_pData->currentOutfit.lookType == 0 || podium.showOutfit != 0);
    setShowSocket(podium.showSocket != 0);
    // The direction arrives as a plain number; one at or past the end marker of the enum becomes
    // SOUTH, so the cast yields no value beyond the known directions.
    setDirection(podium.lookDirection < quint8(TLookDirection::_ECreatureLookDirection_AfterLast)
                     ? static_cast<TLookDirection>(podium.lookDirection)
                     : TLookDirection::SOUTH);
    replaceOutfitPreset(&m_pData->currentOutfit);
    const auto& skins = m_pData->skins;
    // Look and race must both match, since either alone could point at another row. The index
    // counts in the order of the data's skins, and -1 means that no skin matches. The race is
    // taken over even then.
    const auto matching = std::find_if(skins.begin(), skins.end(), [this](const marok::game::TBossSkinData& skin) {
        return skin.outfit == m_pData->currentOutfit && skin.raceId == m_pData->bossRaceId;
    });
    setSelectedIndex(matching != skins.end() ? int(matching - skins.begin()) : -1);
    setChosenRace(m_pData->bossRaceId);
    // The model outlives each dialog, so its rows are replaced and the filter of the previous
    // opening is dropped.
    m_pSkins->sourceRows().setEntries(skins);
    m_pSkins->resetFilter();
    m_pSkins->invalidate();
    closeDialog();
    createAndShowDialog(*this, "boss podium dialog");
}

// The race is stored before the lookup, which reads m_chosenRace. A race without a skin falls back
// to 0 and an empty preview: going from 3 to an unknown 9 emits chosenRaceChanged twice, for 9 and
// then for 0.
void TConfigureBossPodiumDialogController::onIndexChanged(int SelectedIndex, int ChosenRace)
{
    setSelectedIndex(SelectedIndex);
    setChosenRace(ChosenRace);
    const marok::game::TBossSkinData* pSkin = firstSkinOfRace(m_chosenRace);
    if (pSkin == nullptr)
        setChosenRace(0);
    replaceOutfitPreset(pSkin != nullptr ? &pSkin->outfit : nullptr);
}

void TConfigureBossPodiumDialogController::onCancelClicked()
{
    closeDialog();
}

void TConfigureBossPodiumDialogController::onOkClicked()
{
    // Something must remain visible: the socket, or a chosen boss that is shown. With the socket
    // off, race 5 passes only if the outfit is on, and race 0 never passes. A refused click leaves
    // the dialog open.
    if (!m_pData || !(m_showSocket || (m_chosenRace != 0 && m_showOutfit)))
        return;
    const marok::game::TShowOffSocket& podium = m_pData->podium;
    marok::gameactions::TBossConfiguration configuration;
    configuration.bossId = quint32(m_chosenRace);
    // Position, stack position and object type are handed back as they came, so the action names
    // the podium that opened the dialog.
    configuration.coordinate = podium.coordinate;
    configuration.stackPosition = podium.stackPosition;
    configuration.objectTypeId = podium.objectTypeId;
    configuration.lookDirection = quint8(m_direction);
    configuration.showSocket = m_showSocket;
    configuration.showOutfit = m_showOutfit;
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetBossConfiguration>(configuration));
    closeDialog();
}

void TConfigureBossPodiumDialogController::onControllerFinished()
{
    destroyDialogItem();
}

}  // namespace marok::gamewindow
