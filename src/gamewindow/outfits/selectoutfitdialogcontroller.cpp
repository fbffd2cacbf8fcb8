/*
 * Connects the game session, the QML dialog item and the published game actions. A signal of the
 * session's message handler starts an opening: the dialog data is taken from the storage, the
 * three list models and the set of owned ids are filled, and the dialog is shown. m_pData decides
 * the mode, and the mode selects the preset list and the action a confirmation publishes. Presets
 * are edited directly in the storage's vectors, whose changed signals lead back to
 * onCharacterPresetsChanged, which refills the presets model.
 */
#include "gamewindow/outfits/selectoutfitdialogcontroller.h"

#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/outfitcolorqmltype.h"
#include "game/igamesession.h"
#include "game/outfitdialogstorage.h"
#include "game/playerprotocolmessagehandler.h"
#include "game/selectoutfitdialogdata.h"
#include "gameactions/outfitactions.h"
#include "gamewindow/dialogs/genericentertextdialogcontroller.h"
#include "gamewindow/framework/smoothfiltering.h"
#include "gamewindow/store/storedialogshow.h"
#include "protocol/storeopenparameters.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "shared/clipboard/clipboardhelper.h"
#include "shared/colors/colorpalette.h"
#include "store/storegameactions.h"

#include <QDebug>
#include <QQmlEngine>
#include <QQuickItem>

#include <algorithm>
#include <exception>

namespace marok::gamewindow {

namespace {

using marok::qmlcomponents::TOutfitColorQmlType;
using marok::qmlcomponents::TOutfitPresetQmlType;
using TLookDirection = marok::qmlcomponents::TOutfitAppearanceInstanceQmlType::ECreatureLookDirection;

// The standard 32-bit FNV parameters. Both are unsigned 32-bit values, so the product in the hash
// wraps modulo 2^32, which the algorithm relies on.
constexpr quint32 FNV_OFFSET_BASIS = 2166136261U;
constexpr quint32 FNV_PRIME = 16777619U;
// Store openings from the outfit dialog name no page of their own.
constexpr int STORE_DEEPLINK_SOURCE = 0;

// Puts the head in the lowest byte and the detail in the highest. Head 1, torso 2, legs 3 and
// detail 4 give 0x04030201.
quint32 packedColours(const TOutfitColorQmlType* pColour)
{
    // A missing colour object packs like one whose four indices are all 0.
    if (pColour == nullptr)
        return 0;
    // Each part is widened to quint32 before its shift, so the detail byte can reach the top bit
    // without overflowing a signed int.
    return quint32(pColour->getHead()) | quint32(pColour->getTorso()) << 8 | quint32(pColour->getLegs()) << 16
        | quint32(pColour->getDetail()) << 24;
}

// Bit 0 is the first add-on and bit 1 the second, so both together give 3. getSelectedOutfitPreset
// reads the same bits back and must stay in step.
quint8 addonBits(const TOutfitPresetQmlType& preset)
{
    return quint8((preset.getOutfitFirstAddOn() ? 1 : 0) | (preset.getOutfitSecondAddOn() ? 2 : 0));
}

void setPaletteColours(TOutfitColorQmlType* pColour, const marok::game::TOutfitDialogLook& look)
{
    // An index past the palette becomes the palette's first.
    using marok::shared::outfitColorIndexThroughPalette;
    pColour->setColors(outfitColorIndexThroughPalette(look.head), outfitColorIndexThroughPalette(look.torso),
                       outfitColorIndexThroughPalette(look.legs), outfitColorIndexThroughPalette(look.detail));
}

// Converts by number, not by name, so the two enums have to keep equal values for equal meanings.
EOutfitType outfitTypeOf(marok::game::EOutfitType type)
{
    return static_cast<EOutfitType>(int(type));
}

}  // namespace

std::size_t TAppearanceIdHash::operator()(quint16 id) const
{
    quint32 hash = FNV_OFFSET_BASIS;
    // The low byte goes first, and each byte is mixed in before the multiplication, which is the
    // order that makes this FNV-1a. The id 0x0102 feeds 0x02, then 0x01.
    for (const quint8 byte : {quint8(id & 0xFF), quint8(id >> 8)}) {
        hash ^= byte;
        hash *= FNV_PRIME;
    }
    return hash;
}

const QUrl TSelectOutfitDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/OutfitDialog.qml"));

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<marok::appearances::TAppearanceInstanceFactory> pFactory, QQmlEngine* pEngine,
    QQuickItem* pParentItem, QObject* pParent, std::shared_ptr<marok::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_pFactory(std::move(pFactory))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pOutfits(createCustomizeCharacterSortProxyModel())
    , m_pMounts(createCustomizeCharacterSortProxyModel())
    , m_pSummons(createCustomizeCharacterSortProxyModel())
    , m_pPresetsModel(std::make_unique<TOutfitPresetsModel>())
    , m_pPresetNameDialog(std::make_unique<TGenericEnterTextDialogController>(
          qtTrId("outfit_preset_rename_dialog_caption"), QString(), PRESET_NAME_MAXIMUM_LENGTH, pEngine, pParentItem))
    , m_pClipboard(std::make_shared<::shared::TClipboardHelper>())
{
    // An empty text has to be accepted, because that is how the user takes a preset's name away;
    // onPresetNameEntered stores it like other names.
    m_pPresetNameDialog->m_acceptEmpty = true;
    connect(m_pPresetNameDialog.get(), &TGenericEnterTextDialogController::textEntered, this,
            &TSelectOutfitDialogController::onPresetNameEntered);
}

// Defaulted here and not in the header, because std::unique_ptr needs the complete
// TGenericEnterTextDialogController to delete it, and the header only declares that class.
TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::createDialogItem()
{
    createDialogItemFromUrl(DIALOG_URL);
    // The item can be null after the call above, so the smooth filtering option is handed over
    // only when there is an item to receive it.
    if (dialogItem() != nullptr)
        dialogItem()->setProperty("clientSettingSmoothFiltering", clientSettingSmoothFiltering(m_pClientOptions));
}

// A null helper is ignored and the present one stays, so the clipboard methods can use
// m_pClipboard without a check.
void TSelectOutfitDialogController::setClipboardHelper(std::shared_ptr<::shared::TClipboardHelper> pClipboard)
{
    if (pClipboard)
        m_pClipboard = std::move(pClipboard);
}

// Without data the mode is SelectOutfit. Any other mode therefore implies that m_pData is set,
// which setCharacterConfiguration relies on when it reads the hireling id or the socket. The cast
// goes by number, so both enums must agree.
TSelectOutfitDialogController::EDialogMode TSelectOutfitDialogController::getDialogMode() const
{
    return m_pData ? static_cast<EDialogMode>(int(m_pData->dialogMode)) : SelectOutfit;
}

// In the socket mode the server's data decides; in the others the controller's own flag does.
// Before any data has arrived the answer is false, whatever the flag holds.
bool TSelectOutfitDialogController::getShowOutfit() const
{
    if (!m_pData)
        return false;
    return getDialogMode() == ConfigureShowOffSocket ? m_pData->showOffSocket.showOutfit != 0 : m_showOutfit;
}

bool TSelectOutfitDialogController::getShowSocket() const
{
    return m_pData && getDialogMode() == ConfigureShowOffSocket && m_pData->showOffSocket.showSocket != 0;
}

// A direction outside the enum's range, or no data at all, becomes SOUTH, so QML is never given a
// value the enum does not name.
TLookDirection TSelectOutfitDialogController::getDirection() const
{
    if (!m_pData || m_pData->showOffSocket.lookDirection >= quint8(TLookDirection::_ECreatureLookDirection_AfterLast))
        return TLookDirection::SOUTH;
    return static_cast<TLookDirection>(m_pData->showOffSocket.lookDirection);
}

QObject* TSelectOutfitDialogController::getOutfitsModel() const
{
    return m_pOutfits.get();
}

QObject* TSelectOutfitDialogController::getMountsModel() const
{
    return m_pMounts.get();
}

QObject* TSelectOutfitDialogController::getSummonsModel() const
{
    return m_pSummons.get();
}

QObject* TSelectOutfitDialogController::getPresetsModel() const
{
    return m_pPresetsModel.get();
}

// Builds a new preset on each call from the data last received, so changes made to the returned
// object do not reach m_pData. With no data the preset keeps its defaults.
TOutfitPresetQmlType* TSelectOutfitDialogController::getSelectedOutfitPreset() const
{
    auto* pPreset = new TOutfitPresetQmlType();
    // The object has no parent and no C++ owner. JavaScript ownership lets the QML engine collect
    // it once no script refers to it; a caller in C++ must not count on it staying alive.
    QQmlEngine::setObjectOwnership(pPreset, QQmlEngine::JavaScriptOwnership);
    if (!m_pData)
        return pPreset;
    pPreset->setOutfitID(m_pData->currentOutfit.lookType);
    setPaletteColours(pPreset->getOutfitColor(), m_pData->currentOutfit);
    pPreset->setOutfitFirstAddOn((m_pData->currentOutfit.addons & 1) != 0);
    pPreset->setOutfitSecondAddOn((m_pData->currentOutfit.addons & 2) != 0);
    pPreset->setMountID(m_pData->currentMount.lookType);
    setPaletteColours(pPreset->getMountColor(), m_pData->currentMount);
    pPreset->setSummonID(m_pData->currentFamiliar);
    return pPreset;
}

QVariantList TSelectOutfitDialogController::getHsvColors() const
{
    // Built once, on the first call, and shared by later ones. The position in the list is the
    // palette index, so the order must not change.
    static const QVariantList palette = [] {
        QVariantList colours;
        for (int index = 0; index < PALETTE_SIZE; ++index)
            colours.append(QVariant::fromValue(marok::shared::outfitColorFromIndex(index)));
        return colours;
    }();
    return palette;
}

bool TSelectOutfitDialogController::getIsMounted() const
{
    return m_pData && m_pData->mounted != 0;
}

// Signals only on a real change, so a QML binding that writes back the value it has just read does
// not start a loop. The one signal serves all the flags, so QML reads every property tied to it
// again.
void TSelectOutfitDialogController::setFlag(bool& flag, bool value)
{
    if (flag == value)
        return;
    flag = value;
    Q_EMIT showChanged();
}

void TSelectOutfitDialogController::setShowMovement(bool value)
{
    setFlag(m_showMovement, value);
}

void TSelectOutfitDialogController::setShowSummon(bool value)
{
    setFlag(m_showSummon, value);
}

void TSelectOutfitDialogController::setShowFloor(bool value)
{
    setFlag(m_showFloor, value);
}

void TSelectOutfitDialogController::setShowOnlyOwnOutfits(bool value)
{
    setFlag(m_showOnlyOwnOutfits, value);
}

void TSelectOutfitDialogController::setShowOnlyOwnMounts(bool value)
{
    setFlag(m_showOnlyOwnMounts, value);
}

void TSelectOutfitDialogController::setRandomMount(bool value)
{
    setFlag(m_randomMount, value);
}

// Can be called again for another session, or with null to let go of the present one.
void TSelectOutfitDialogController::connectToGameSession(std::shared_ptr<marok::game::IGameSession> pGameSession)
{
    // The old connections go before the pointers are replaced; otherwise the previous session
    // could still open the dialog or refresh the presets.
    m_sessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    m_pStorage.reset();
    if (m_pGameSession) {
        if (const auto pHandler = m_pGameSession->getPlayerProtocolMessageHandler())
            m_sessionConnections.addConnection(
                connect(pHandler.get(), &marok::game::TPlayerProtocolMessageHandler::showSelectOutfitDialog, this,
                        &TSelectOutfitDialogController::onShowSelectOutfitDialog));
        m_pStorage = m_pGameSession->getOutfitDialogStorage();
        if (m_pStorage) {
            using marok::game::TOutfitDialogStorage;
            // Both preset signals lead to the same slot, which looks up the list of the current
            // mode itself. A change to the other list merely refills the model with the same rows.
            m_sessionConnections.addConnection(connect(m_pStorage.get(),
                                                       &TOutfitDialogStorage::customizeCharacterPresetsChanged, this,
                                                       &TSelectOutfitDialogController::onCharacterPresetsChanged));
            m_sessionConnections.addConnection(
                connect(m_pStorage.get(), &TOutfitDialogStorage::configureShowOffSocketPresetsChanged, this,
                        &TSelectOutfitDialogController::onCharacterPresetsChanged));
        }
    }
    // Also runs without a session: currentPresets then gives null and the presets model is
    // emptied, so no presets of the former session stay visible.
    onCharacterPresetsChanged();
}

// An outfit can be coloured when its frame group has more than one layer. The idle group decides
// if it exists, and the moving group is asked only when it does not: idle with 1 layer gives false
// even if moving has 2.
bool TSelectOutfitDialogController::canBeColorized(quint16 outfitId) const
{
    if (!m_pFactory)
        return false;
    const marok::appearances::TAppearanceType& type = m_pFactory->getAppearanceType(
        marok::appearances::APPEARANCE_CATEGORY_OUTFITS, outfitId);
    for (const int kind :
         {marok::appearances::FRAME_GROUP_OUTFIT_IDLE, marok::appearances::FRAME_GROUP_OUTFIT_MOVING}) {
        try {
            return type.getFrameGroup(kind).m_layers > 1;
        } catch (const std::exception&) {
            // getFrameGroup reports a missing group by throwing, so the exception here only means
            // that the next kind is tried.
            continue;
        }
    }
    qWarning() << "The outfit" << outfitId << "has no frame group: it is offered without colours";
    return false;
}

TCustomiseCharacterOutfitData TSelectOutfitDialogController::rowOf(const marok::game::TOutfitDialogEntry& entry) const
{
    TCustomiseCharacterOutfitData row;
    row.outfitId = entry.lookType;
    row.outfitName = entry.name;
    row.addons = entry.addons;
    row.outfitSource = EOutfitSource::OutfitSourceStandard;
    row.outfitType = outfitTypeOf(entry.type);
    // Zero and negative offer ids all become 0; a plain cast to quint32 would turn -1 into
    // 4294967295.
    row.offerId = entry.storeOfferId > 0 ? quint32(entry.storeOfferId) : 0;
    row.canBeColorized = canBeColorized(entry.lookType);
    return row;
}

// Needs m_pData to be set and m_ownedIds to be emptied beforehand, since ids are only ever added
// here.
void TSelectOutfitDialogController::fillLists()
{
    const auto& pairs = m_pData->outfitCounterparts;
    std::vector<TCustomiseCharacterOutfitData> outfitRows;
    for (const marok::game::TOutfitDialogEntry& entry : m_pData->outfits) {
        TCustomiseCharacterOutfitData row = rowOf(entry);
        // An outfit in no pair is its own counterpart. With the single pair (10, 20), row 10 gets
        // 20, row 20 gets 10 and row 30 keeps 30. The first matching pair wins.
        row.otherGenderOutfitId = entry.lookType;
        for (const auto& [male, female] : pairs) {
            if (male == entry.lookType || female == entry.lookType) {
                row.otherGenderOutfitId = male == entry.lookType ? female : male;
                break;
            }
        }
        // A pair can hold 0 on its other side. Such a row keeps the gender it was created with,
        // and 0 is not added to the owned ids below.
        if (row.otherGenderOutfitId != 0) {
            const auto hasAs = [&](bool asMale) {
                return std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) {
                    return (asMale ? pair.first : pair.second) == entry.lookType;
                });
            };
            // The male side is tested first, so an id that stands on both sides counts as male. An
            // id in no pair is unknown.
            row.outfitGender = hasAs(true) ? OutfitGenderMale : hasAs(false) ? OutfitGenderFemale : OutfitGenderUnknown;
        }
        if (row.outfitType == EOutfitType::OutfitTypeOwned) {
            m_ownedIds.insert(row.outfitId);
            // Owning an outfit covers its counterpart too, so a preset saved with the other
            // gender's look still counts as owned in everythingOwned.
            if (row.otherGenderOutfitId != 0)
                m_ownedIds.insert(row.otherGenderOutfitId);
        }
        outfitRows.push_back(row);
    }
    // Serves mounts and familiars, whose rows carry no add-ons and no counterpart. It also records
    // their owned ids, so it has to run for both lists before presets are judged.
    const auto plainRows = [this](const std::vector<marok::game::TOutfitDialogEntry>& entries) {
        std::vector<TCustomiseCharacterOutfitData> rows;
        for (const marok::game::TOutfitDialogEntry& entry : entries) {
            TCustomiseCharacterOutfitData row = rowOf(entry);
            row.addons = 0;
            if (row.outfitType == EOutfitType::OutfitTypeOwned)
                m_ownedIds.insert(row.outfitId);
            rows.push_back(row);
        }
        return rows;
    };
    const std::pair<TCustomizeCharacterSortProxyModel*, std::vector<TCustomiseCharacterOutfitData>> lists[] = {
        {m_pOutfits.get(), std::move(outfitRows)},
        {m_pMounts.get(), plainRows(m_pData->mounts)},
        {m_pSummons.get(), plainRows(m_pData->familiars)}};
    // The rows go in first, so that the filter reset and the invalidation work on the new entries
    // and not on those of the previous opening.
    for (const auto& [pProxy, rows] : lists) {
        pProxy->sourceRows().setEntries(rows);
        pProxy->resetFilter();
        pProxy->invalidate();
    }
}

// Drops add-on bits that the outfit's graphics have no pattern row for, changing the entries of
// m_pData in place.
void TSelectOutfitDialogController::cleanUpAddons()
{
    for (marok::game::TOutfitDialogEntry& entry : m_pData->outfits) {
        // The height of 1 stands when there is no factory or no moving frame group, and it clears
        // all the add-on bits.
        int patternHeight = 1;
        try {
            patternHeight = m_pFactory
                ? m_pFactory->getAppearanceType(marok::appearances::APPEARANCE_CATEGORY_OUTFITS, entry.lookType)
                      .getFrameGroup(marok::appearances::FRAME_GROUP_OUTFIT_MOVING)
                      .m_patternHeight
                : 1;
        } catch (const std::exception& error) {
            qWarning() << "The outfit" << entry.lookType << "has no moving frame group, so no add-ons:" << error.what();
        }
        // Each pattern row past the first is one add-on; a layout without rows has none.
        const int addonRows = std::clamp(patternHeight - 1, 0, 8);
        // The mask keeps the lowest addonRows bits. A pattern height of 3 gives 2 rows and the
        // mask 3, so add-ons 7 become 3; height 1 gives the mask 0. With at most 8 rows the mask
        // is 255 and still fits quint8.
        entry.addons = quint8(entry.addons & ((1 << addonRows) - 1));
    }
}

void TSelectOutfitDialogController::onShowSelectOutfitDialog()
{
    if (!m_pStorage)
        return;
    m_pData = m_pStorage->getSelectOutfitDialogData();
    // The set belongs to one opening. Without this, ids from the last data would still count as
    // owned.
    m_ownedIds.clear();
    if (!m_pData)
        return;
    fillLists();
    setRandomMount(m_pData->randomMount != 0);
    cleanUpAddons();
    // A dialog that is still open is closed first, so the new data always gets a newly created
    // dialog.
    closeDialog();
    createAndShowDialog(*this, "outfit dialog");
    // The mode and the owned ids may both differ from the last opening, so the preset list is
    // chosen again and its ownership marks are recomputed.
    onCharacterPresetsChanged();
}

void TSelectOutfitDialogController::onControllerFinished()
{
    destroyDialogItem();
}

// Points into the storage's own vector, so callers edit the stored presets directly. Null means no
// storage or a mode without presets, and each caller has to check for it.
std::vector<QJsonObject>* TSelectOutfitDialogController::currentPresets() const
{
    if (!m_pStorage)
        return nullptr;
    switch (getDialogMode()) {
    case SelectOutfit:
        return &m_pStorage->customiseCharacterPresets();
    case ConfigureShowOffSocket:
        return &m_pStorage->configureShowOffSocketPresets();
    default:
        return nullptr;
    }
}

// The storage cannot notice edits made through the pointer from currentPresets, so its signal is
// raised here on its behalf. That signal also brings the change into this dialog's model.
void TSelectOutfitDialogController::emitPresetsChanged()
{
    if (!m_pStorage)
        return;
    if (getDialogMode() == ConfigureShowOffSocket)
        Q_EMIT m_pStorage->configureShowOffSocketPresetsChanged();
    else
        Q_EMIT m_pStorage->customizeCharacterPresetsChanged();
}

bool TSelectOutfitDialogController::everythingOwned(const QJsonObject& preset) const
{
    TOutfitPresetQmlType filled;
    filled.fromJsonObject(preset);
    // Id 0 means that the part is not used, and counts as owned. A preset with outfit 10, mount 0
    // and familiar 20 needs only 10 and 20 in the set.
    const auto owned = [this](int id) { return id == 0 || isOwned(quint16(id)); };
    return owned(filled.getOutfitID()) && owned(filled.getMountID()) && owned(filled.getSummonID());
}

void TSelectOutfitDialogController::onCharacterPresetsChanged()
{
    std::vector<QJsonObject> rows;
    // Works on a copy, so the "everythingOwned" mark added below reaches the model but not the
    // stored presets. Without a list the model becomes empty.
    if (const std::vector<QJsonObject>* pPresets = currentPresets())
        rows = *pPresets;
    TOutfitPresetQmlType check;
    for (QJsonObject& row : rows) {
        // A row that does not have the form of a preset is still listed, so that model rows and
        // storage indices keep matching, but it gets no mark.
        if (check.canBeFilledFromJsonObject(row))
            row.insert(QStringLiteral("everythingOwned"), everythingOwned(row));
    }
    m_pPresetsModel->setEntries(rows);
}

void TSelectOutfitDialogController::onCancelClicked()
{
    closeDialog();
}

void TSelectOutfitDialogController::onClickedOpenStoreOffer(int offerID)
{
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionOpenStore>(
        marok::store::TStoreOpenParameters::openByOfferId(STORE_DEEPLINK_SOURCE, marok::store::TOfferID(offerID))));
}

void TSelectOutfitDialogController::setCharacterConfiguration(TOutfitPresetQmlType* pOutfitPreset, int LookDirectionRaw,
                                                              bool ShowSocket)
{
    // A missing preset leaves the dialog open and publishes nothing.
    if (pOutfitPreset == nullptr) {
        qWarning() << "The outfit dialog was confirmed without a preset";
        return;
    }
    const TOutfitPresetQmlType& preset = *pOutfitPreset;
    const quint16 outfitId = quint16(preset.getOutfitID());
    const quint32 outfitColours = packedColours(preset.getOutfitColor());
    const quint32 mountColours = packedColours(preset.getMountColor());
    switch (getDialogMode()) {
    case SelectOutfit: {
        marok::gameactions::TPlayerOutfit outfit;
        outfit.lookType = outfitId;
        outfit.lookColours = outfitColours;
        outfit.addons = addonBits(preset);
        outfit.mountLookType = quint16(preset.getMountID());
        outfit.mountColours = mountColours;
        outfit.familiarLookType = quint16(preset.getSummonID());
        // Comes from the controller's flag and not from the preset.
        outfit.randomMount = m_randomMount;
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetPlayerOutfit>(outfit));
        break;
    }
    case HirelingSelectOutfit:
        // The hireling action has no place for a mount or a familiar, so those parts of the preset
        // are not sent.
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetHirelingOutfit>(
            quint32(m_pData->hirelingCreatureId), outfitId, outfitColours, preset.getOutfitFirstAddOn(),
            preset.getOutfitSecondAddOn()));
        break;
    case ConfigureShowOffSocket: {
        const marok::game::TShowOffSocket& socket = m_pData->showOffSocket;
        // Coordinate, object type and stack position are returned as the server sent them, to name
        // the socket being configured. Only the low byte of the direction is kept: 258 becomes 2.
        Q_EMIT publishGameAction(std::make_shared<marok::gameactions::TGameActionSetShowOffSocketConfiguration>(
            socket.coordinate, std::make_pair(socket.objectTypeId, quint16(socket.stackPosition)), outfitId,
            outfitColours, addonBits(preset), quint16(preset.getMountID()), mountColours,
            std::make_pair(quint8(LookDirectionRaw & 0xFF), quint8(ShowSocket ? 1 : 0))));
        break;
    }
    // The modes that only show or try something publish no action; confirming just closes the
    // dialog.
    default:
        break;
    }
    closeDialog();
}

void TSelectOutfitDialogController::outfitPresetsSaveIndex(const QJsonObject& JsonObject, int Index)
{
    std::vector<QJsonObject>* pPresets = currentPresets();
    if (pPresets == nullptr)
        return;
    // Index -1 appends a new preset, while an index within the list replaces the one stored there.
    if (Index == -1)
        pPresets->push_back(JsonObject);
    else if (Index >= 0 && std::size_t(Index) < pPresets->size())
        (*pPresets)[std::size_t(Index)] = JsonObject;
    else
        qWarning() << "No outfit preset" << Index << "to save over";
    emitPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsDeleteIndex(int Index)
{
    std::vector<QJsonObject>* pPresets = currentPresets();
    if (pPresets == nullptr || Index < 0 || std::size_t(Index) >= pPresets->size()) {
        qWarning() << "No outfit preset" << Index << "to delete";
        return;
    }
    pPresets->erase(pPresets->begin() + Index);
    emitPresetsChanged();
}

void TSelectOutfitDialogController::outfitPresetsRenameIndex(int Index)
{
    std::vector<QJsonObject>* pPresets = currentPresets();
    if (pPresets == nullptr || Index < 0 || std::size_t(Index) >= pPresets->size()) {
        qWarning() << "No outfit preset" << Index << "to rename";
        return;
    }
    // The name arrives later through textEntered, which carries no index, so the preset meant is
    // remembered here.
    m_presetNameIndex = Index;
    TOutfitPresetQmlType preset;
    preset.fromJsonObject((*pPresets)[std::size_t(Index)]);
    try {
        m_pPresetNameDialog->showDialogWithText(preset.getName());
    } catch (const std::exception& error) {
        qWarning() << "The preset name dialog cannot be shown:" << error.what();
    }
}

void TSelectOutfitDialogController::onPresetNameEntered(const QString& Name)
{
    std::vector<QJsonObject>* pPresets = currentPresets();
    // The bounds are checked again, because the list may have become shorter while the name dialog
    // was open.
    if (pPresets == nullptr || m_presetNameIndex < 0 || std::size_t(m_presetNameIndex) >= pPresets->size())
        return;
    // Spaces at the ends are no part of a name; alone they leave the preset unnamed, as an empty name does.
    (*pPresets)[std::size_t(m_presetNameIndex)].insert(QStringLiteral("name"), Name.trimmed());
    emitPresetsChanged();
}

// The type decides the JSON form. qobject_cast gives null for a null pointer as well, so null ends
// in the warning like an object of another type.
void TSelectOutfitDialogController::copyToClipboard(QObject* pData)
{
    if (const auto* pColour = qobject_cast<TOutfitColorQmlType*>(pData))
        m_pClipboard->setJsonObjectToClipboard(pColour->toJsonObject());
    else if (const auto* pPreset = qobject_cast<TOutfitPresetQmlType*>(pData))
        m_pClipboard->setJsonObjectToClipboard(pPreset->toJsonObject());
    else
        qWarning() << "Only outfit colours and presets go to the clipboard";
}

QObject* TSelectOutfitDialogController::createFromClipboard()
{
    const QJsonObject object = m_pClipboard->getJsonObjectFromClipboard();
    QObject* pCreated = nullptr;
    TOutfitColorQmlType colourCheck;
    TOutfitPresetQmlType presetCheck;
    // A colour is tried before a preset, so an object that would fit both becomes a colour. The
    // two check objects serve only for testing; the result is a separate object.
    if (!object.isEmpty() && colourCheck.canBeFilledFromJsonObject(object)) {
        auto* pColour = new TOutfitColorQmlType();
        pColour->fromJsonObject(object);
        pCreated = pColour;
    } else if (!object.isEmpty() && presetCheck.canBeFilledFromJsonObject(object)) {
        auto* pPreset = new TOutfitPresetQmlType();
        pPreset->fromJsonObject(object);
        pCreated = pPreset;
    }
    if (pCreated == nullptr) {
        qWarning() << "The clipboard holds no outfit colour or preset";
        return nullptr;
    }
    // Hands the object to the QML engine for collection, as it has no parent. Null is returned
    // earlier, when the clipboard holds neither form.
    QQmlEngine::setObjectOwnership(pCreated, QQmlEngine::JavaScriptOwnership);
    return pCreated;
}

}  // namespace marok::gamewindow
