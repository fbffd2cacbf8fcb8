/*
 * Runs the character auction dialog between the QML view and the game session. Requests go out
 * through the session's protocol handler; the answers land in a shared storage, whose infoUpdated
 * signal picks the update method that refills the models. The player's choices live in one
 * configuration object, whose two selection sets are shared with the sort proxies. A sale takes a
 * fixed order: base data sets the limits and conditions, a check sends a snapshot of the
 * configuration, the summary clears or keeps the error flag, and the confirmation sends that same
 * snapshot only if nothing has changed since.
 */
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"

#include "appearances/appearancesmanager.h"
#include "appearances/appearancetype.h"
#include "game/igamesession.h"
#include "gameactions/gameaction.h"
#include "gameactions/marketactions.h"
#include "gamewindow/characterselection/outfitqmlinformation.h"
#include "gamewindow/framework/routedcontroller.h"
#include "shared/images/imageurls.h"
#include "shared/text/colorcodingtext.h"
#include "uihelpers/texts.h"

#include <QLocale>
#include <QLoggingCategory>

#include <algorithm>
#include <climits>
#include <tuple>

namespace marok::gamewindow {

namespace charactertradedialoghelpers {

Q_LOGGING_CATEGORY(characterTradeLog, "marok.gamewindow.charactertrade")

constexpr int STATUS_YES = 0;
constexpr int STATUS_NO = 1;
// Marks a notice that does not block the confirmation, unlike STATUS_NO, which comes with one of
// the two blocking flags.
constexpr int STATUS_WARNING = 2;
constexpr int STORE_ITEMS_CATEGORY = 4;

// The request with its objects and ids in one order: the sets it comes from have none.
trade::TCharacterTradeAuctionConfiguration ordered(trade::TCharacterTradeAuctionConfiguration request)
{
    // Orders by type and then by tier, so that one object type chosen in two tiers also gets a
    // fixed place: (3000, 1) comes before (3000, 2).
    const auto byObject = [](const trade::TCharacterTradeChosenItem& a, const trade::TCharacterTradeChosenItem& b) {
        return std::tie(a.objectTypeId, a.upgradeTier) < std::tie(b.objectTypeId, b.upgradeTier);
    };
    std::sort(request.items.begin(), request.items.end(), byObject);
    std::sort(request.storeItems.begin(), request.storeItems.end(), byObject);
    std::sort(request.highlightIds.begin(), request.highlightIds.end());
    return request;
}

bool sameRequest(const trade::TCharacterTradeAuctionConfiguration& left,
                 const trade::TCharacterTradeAuctionConfiguration& right)
{
    const auto a = ordered(left);
    const auto b = ordered(right);
    const auto sameObject = [](const trade::TCharacterTradeChosenItem& x, const trade::TCharacterTradeChosenItem& y) {
        return x.objectTypeId == y.objectTypeId && x.upgradeTier == y.upgradeTier;
    };
    // The four-iterator form of std::equal compares the lengths too, so one object added or
    // removed makes the requests differ and cannot read past the shorter list.
    return a.minimumBid == b.minimumBid && a.auctionEndTimestamp == b.auctionEndTimestamp
        && std::equal(a.items.begin(), a.items.end(), b.items.begin(), b.items.end(), sameObject)
        && std::equal(a.storeItems.begin(), a.storeItems.end(), b.storeItems.begin(), b.storeItems.end(), sameObject)
        && a.highlightIds == b.highlightIds;
}

}  // namespace charactertradedialoghelpers

using charactertradedialoghelpers::characterTradeLog;

// An equal value is dropped without a signal, so a QML binding that writes back what it has just
// read does not loop.
void TCharacterAuctionConfiguration::setMinimumBid(int Bid)
{
    if (Bid == m_minimumBid)
        return;
    m_minimumBid = Bid;
    Q_EMIT configurationChanged();
}

void TCharacterAuctionConfiguration::setAuctionEndTimestamp(int Timestamp)
{
    if (Timestamp == m_auctionEndTimestamp)
        return;
    m_auctionEndTimestamp = Timestamp;
    Q_EMIT configurationChanged();
}

// Emits nothing, so the caller has to signal afterwards. The sets are emptied in place and not
// replaced, because the sort proxies were given these same shared pointers at construction and
// would otherwise be left with the old sets.
void TCharacterAuctionConfiguration::reset()
{
    m_minimumBid = m_minimumMinimumBid = m_auctionEndTimestamp = 0;
    m_minimumAuctionEndTimestamp = m_maximumAuctionEndTimestamp = 0;
    m_pHighlights->clear();
    m_pItems->clear();
}

TQMLCharacterData::TQMLCharacterData(QObject* pParent)
    : QObject(pParent)
{
}

TQMLCharacterData::~TQMLCharacterData() = default;

QObject* TQMLCharacterData::outfitConfiguration() const
{
    return m_pOutfit.get();
}

// Between the two signals the new name and level are already readable, while outfitConfiguration()
// still returns the previous outfit, or null on the first call.
void TQMLCharacterData::setData(const trade::TCharacterTradeConfigurationData& data)
{
    m_data = data;
    Q_EMIT characterDataChanged();
    // The new outfit is in place before the second signal, so bindings that read again on it get
    // the new object and let go of the old one.
    auto pOld = std::exchange(m_pOutfit,
                              std::make_unique<TOutfitQMLInformation>(TOutfitQMLInformation::TLook{
                                  data.outfitLookType, data.outfitHead, data.outfitTorso, data.outfitLegs,
                                  data.outfitDetail, data.firstAddOn, data.secondAddOn}));
    Q_EMIT characterDataChanged();
    // A binding may still hold the old outfit until the event loop moves on.
    if (pOld)
        pOld.release()->deleteLater();
}

const QUrl TCharacterTradeDialogController::DIALOG_URL(QStringLiteral("qrc:/qml/CharacterTradeDialog.qml"));

// Each selection set goes to two proxies, which differ in their first argument, so the
// configuration page and the overview work from one choice. The member order in the class matters:
// m_configuration is declared before the proxies, so its sets exist when they are handed over.
TCharacterTradeDialogController::TCharacterTradeDialogController(QQmlEngine* pEngine, QQuickItem* pParentItem,
                                                                 QObject* pParent)
    : TDialogControllerBase(pEngine, pParentItem, pParent)
    , m_highlights(false, m_configuration.highlights())
    , m_items(false, m_configuration.items())
    , m_overviewHighlights(true, m_configuration.highlights())
    , m_overviewItems(true, m_configuration.items())
{
}

TCharacterTradeDialogController::~TCharacterTradeDialogController()
{
    // The storage is shared and can outlive this dialog, so its signal is cut before the members
    // that the update methods write to are destroyed.
    m_storageConnections.disconnectAll();
}

void TCharacterTradeDialogController::createDialogItem()
{
    // An existing item is kept; to get a fresh one, the dialog has to be closed first, as
    // showDialog() does.
    if (dialogItem() == nullptr)
        createDialogItemFromUrl(DIALOG_URL);
}

// A null session is allowed: the storage becomes null and handler() returns null, so the request
// methods return without doing anything.
void TCharacterTradeDialogController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    m_pGameSession = pGameSession;
    closeDialog();
    // Cut before the storage is replaced, so that a late update from the previous session cannot
    // fill the models of the new one.
    m_storageConnections.disconnectAll();
    m_pStorage = m_pGameSession ? m_pGameSession->getCharacterTradeStorage() : nullptr;
    if (m_pStorage)
        m_storageConnections.addConnection(connect(m_pStorage.get(), &trade::TCharacterTradeStorage::infoUpdated, this,
                                                   &TCharacterTradeDialogController::onInfoUpdated));
}

// Looked up at each call and not kept, so a request goes to the handler of the current session.
// The result can be null, and callers have to check it.
std::shared_ptr<trade::TCharacterTradeProtocolMessageHandler> TCharacterTradeDialogController::handler() const
{
    return m_pGameSession ? m_pGameSession->getCharacterTradeProtocolMessageHandler() : nullptr;
}

void TCharacterTradeDialogController::handleGameAction(std::shared_ptr<marok::gameactions::IGameAction> pGameAction)
{
    if (pGameAction && pGameAction->getType() == gameactions::TGameActionOpenTradeCharacterDialog::TYPE_ID)
        showDialog();
}

void TCharacterTradeDialogController::showDialog()
{
    // A dialog already open is made again, on a fresh configuration.
    closeDialog();
    createDialogItem();
    TDialogControllerBase::showDialog();
    const auto pHandler = handler();
    if (!pHandler)
        return;
    // The answers arrive through onInfoUpdated(): the base data brings the character, the
    // conditions and the limits, the highlights request brings the offers.
    pHandler->requestBaseData();
    pHandler->requestHighlights();
    // Both flags start as true so that nothing can be confirmed before the server has answered.
    // Base data settles the first, a summary with a fee settles the second.
    m_hasUnfulfilledConditions = m_hasConfirmationError = true;
    // The reset is silent, so the three configuration signals below are what makes the view drop
    // the old bid, limits and counts.
    m_configuration.reset();
    m_checkedRequest.reset();
    Q_EMIT m_configuration.selectedHighlightsChanged();
    Q_EMIT m_configuration.selectedItemsChanged();
    Q_EMIT m_configuration.configurationChanged();
    Q_EMIT hasUnfulfilledConditionsChanged();
    Q_EMIT hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::requestClose()
{
    closeDialog();
}

void TCharacterTradeDialogController::closeButtonClicked()
{
    closeDialog();
}

// To be called after each change to the highlight set: the set is a plain container without
// signals, so the proxies learn of a change only through invalidate().
void TCharacterTradeDialogController::highlightsSelectionChanged()
{
    Q_EMIT m_configuration.selectedHighlightsChanged();
    m_highlights.invalidate();
    m_overviewHighlights.invalidate();
}

void TCharacterTradeDialogController::itemsSelectionChanged()
{
    Q_EMIT m_configuration.selectedItemsChanged();
    m_items.invalidate();
    m_overviewItems.invalidate();
}

void TCharacterTradeDialogController::addHighlight(int HighlightID)
{
    const auto& offered = m_highlights.sourceHighlights().entries();
    const bool isOffered = std::any_of(offered.begin(), offered.end(), [HighlightID](const TTextualHighlight& row) {
        // The sign is tested before the cast, since -1 would turn into 4,294,967,295 and be
        // compared as a real id.
        return HighlightID >= 0 && row.highlightId == quint32(HighlightID);
    });
    // The count is tested before the insertion: with four chosen a fifth still goes in, with five
    // chosen the call is refused. Store objects count here too, because they share this set.
    if (!isOffered || m_configuration.selectedHighlightCount() >= MAXIMUM_HIGHLIGHT_COUNT) {
        qCWarning(characterTradeLog) << "The auction refuses highlight" << HighlightID
                                     << (isOffered ? "past the limit" : "the server did not offer");
        return;
    }
    m_configuration.highlights()->insert(quint32(HighlightID));
    highlightsSelectionChanged();
}

void TCharacterTradeDialogController::removeHighlight(int HighlightID)
{
    if (HighlightID < 0)
        return;
    m_configuration.highlights()->erase(quint32(HighlightID));
    highlightsSelectionChanged();
}

void TCharacterTradeDialogController::addItem(int ItemID, int UpgradeTier)
{
    const auto& offered = m_items.sourceHighlights().entries();
    const bool isOffered = std::any_of(offered.begin(), offered.end(), [&](const TItemHighlight& row) {
        // Compared as int, before the narrowing below: 65,636 matches no 16-bit id here, while as
        // a quint16 it would become 100 and pass for another object. Type and tier together make
        // the choice, so the same object in two tiers takes two of the four places.
        return int(row.id) == ItemID && int(row.upgradeTier) == UpgradeTier;
    });
    if (!isOffered || m_configuration.selectedItemCount() >= MAXIMUM_ITEMS_COUNT) {
        qCWarning(characterTradeLog) << "The auction refuses object" << ItemID << "tier" << UpgradeTier
                                     << (isOffered ? "past the limit" : "the server did not offer");
        return;
    }
    m_configuration.items()->insert({quint16(ItemID), quint8(UpgradeTier)});
    itemsSelectionChanged();
}

void TCharacterTradeDialogController::removeItem(int ItemID, int UpgradeTier)
{
    m_configuration.items()->erase({quint16(ItemID), quint8(UpgradeTier)});
    itemsSelectionChanged();
}

// Rebuilds the request from the current choices at each call, which lets the confirmation compare
// the present state with the checked one. The order of the lists follows the sets and carries no
// meaning.
trade::TCharacterTradeAuctionConfiguration TCharacterTradeDialogController::createConfigurationRequest() const
{
    trade::TCharacterTradeAuctionConfiguration request;
    request.minimumBid = quint32(m_configuration.minimumBid());
    request.auctionEndTimestamp = quint32(m_configuration.auctionEndTimestamp());
    for (const auto& object : *m_configuration.items())
        request.items.push_back({object.appearanceTypeId, object.upgradeTier});
    for (const quint32 id : *m_configuration.highlights()) {
        // Splits the shared set into its two kinds: 65,635 becomes store object 100, while 65,535
        // and below stay highlight ids. The strict comparison also means that whatever reaches the
        // other branch fits into a quint16.
        if (id > STORE_ITEM_HIGHLIGHT_OFFSET)
            request.storeItems.push_back({quint16(id - STORE_ITEM_HIGHLIGHT_OFFSET), 0});
        else
            request.highlightIds.push_back(quint16(id));
    }
    return request;
}

// The limits themselves are allowed: with a lowest bid of 57, 57 passes and 56 does not. The text
// goes to the log and not to the player.
QString TCharacterTradeDialogController::configurationFault() const
{
    if (m_configuration.minimumBid() < m_configuration.minimumMinimumBid())
        return QStringLiteral("the bid is below the lowest allowed");
    if (m_configuration.auctionEndTimestamp() < m_configuration.minimumAuctionEndTimestamp()
        || m_configuration.auctionEndTimestamp() > m_configuration.maximumAuctionEndTimestamp())
        return QStringLiteral("the end lies outside the allowed range");
    return QString();
}

void TCharacterTradeDialogController::requestConditions()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    pHandler->requestBaseData();
    // The previous answer no longer counts once a new one is requested, so confirming stays
    // blocked until updateBaseData() has gone through the new conditions.
    m_hasUnfulfilledConditions = true;
    Q_EMIT hasUnfulfilledConditionsChanged();
}

void TCharacterTradeDialogController::requestCheckConfiguration()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    // Forgotten before the limits are tested, so a configuration that is refused here leaves no
    // earlier check behind that could still be confirmed.
    m_checkedRequest.reset();
    const QString fault = configurationFault();
    if (!fault.isEmpty()) {
        qCWarning(characterTradeLog).noquote() << "The auction is not checked:" << fault;
        return;
    }
    // Kept as a copy, so later edits in the dialog do not alter what the server was asked about.
    m_checkedRequest = createConfigurationRequest();
    pHandler->checkConfiguration(*m_checkedRequest);
    // Stays true until updateConfirmations() gets a summary without errors, so an unanswered check
    // cannot be confirmed.
    m_hasConfirmationError = true;
    Q_EMIT hasConfirmationErrorChanged();
}

void TCharacterTradeDialogController::requestConfirmConfiguration()
{
    const auto pHandler = handler();
    if (!pHandler)
        return;
    // A sale cannot be undone: only the configuration the server checked and found clear goes.
    if (!m_checkedRequest || m_hasUnfulfilledConditions || m_hasConfirmationError) {
        qCWarning(characterTradeLog) << "The auction is not confirmed without a clear check";
        return;
    }
    // The player can still edit the bid, the end or the selection after the check. The comparison
    // ignores the order of the lists, so removing an object and adding it again does not count as
    // a change.
    if (!charactertradedialoghelpers::sameRequest(*m_checkedRequest, createConfigurationRequest())) {
        qCWarning(characterTradeLog) << "The auction changed since its check and is not confirmed";
        Q_EMIT checkedConfigurationOutdated();
        return;
    }
    pHandler->confirmConfiguration(*m_checkedRequest);
}

void TCharacterTradeDialogController::onInfoUpdated(marok::trade::ECharacterTradeDataType DataType)
{
    // The update methods use both pointers without testing them, objectName() among them, so this
    // test has to come first.
    if (!m_pGameSession || !m_pStorage)
        return;
    switch (DataType) {
    case trade::ECharacterTradeDataType::BASE_DATA:
        updateBaseData();
        break;
    case trade::ECharacterTradeDataType::HIGHLIGHTS_ITEMS_DATA:
        updateItemHighlights();
        break;
    case trade::ECharacterTradeDataType::HIGHLIGHTS_STORE_ITEMS_DATA:
    // Store objects and textual highlights fill one list, so an update of either kind rebuilds the
    // whole list from both.
    case trade::ECharacterTradeDataType::HIGHLIGHTS_TEXTUAL_DATA:
        updateTextualHighlights();
        break;
    case trade::ECharacterTradeDataType::SUMMARY:
        updateConfirmations();
        break;
    default:
        break;
    }
}

void TCharacterTradeDialogController::updateBaseData()
{
    using namespace charactertradedialoghelpers;
    const trade::TCharacterTradeConfigurationData& data = m_pStorage->getBaseData();
    m_characterData.setData(data);

    // Worked out anew from each answer: one unfulfilled condition is enough to set it, and an
    // empty list of conditions leaves it false.
    m_hasUnfulfilledConditions = false;
    std::vector<TCharacterTradeNotification> rows;
    for (const auto& condition : data.sellConditions) {
        rows.push_back({condition.text, condition.fulfilled ? STATUS_YES : STATUS_NO});
        m_hasUnfulfilledConditions = m_hasUnfulfilledConditions || !condition.fulfilled;
    }
    m_conditions.setEntries(rows);
    Q_EMIT hasUnfulfilledConditionsChanged();

    // Limited before the cast, as a value above 2,147,483,647 does not fit the int properties:
    // 4,000,000,000 would turn negative and undo the range test.
    const int minimumEnd = int(std::min<quint32>(data.minimumAuctionEndTimestamp, INT_MAX));
    const int maximumEnd = int(std::min<quint32>(data.maximumAuctionEndTimestamp, INT_MAX));
    // The new range is stored and signalled before the end is moved, so the view already knows the
    // limits when the value changes.
    m_configuration.setAuctionEndRange(minimumEnd, maximumEnd);
    Q_EMIT m_configuration.configurationChanged();
    const int end = m_configuration.auctionEndTimestamp();
    // An end outside the range moves to the latest one allowed. With a range of 1000 to 2000, the
    // 0 left by a reset and an end of 2500 both become 2000, while 1500 stays. If the minimum lies
    // above the maximum, an end already at the maximum is left alone and not signalled again.
    if (end > maximumEnd || (end < minimumEnd && end != maximumEnd)) {
        m_configuration.storeAuctionEnd(maximumEnd);
        Q_EMIT m_configuration.configurationChanged();
    }
    m_configuration.setMinimumMinimumBid(int(std::min<quint32>(data.minimumMinimumBid, INT_MAX)));
    Q_EMIT m_configuration.configurationChanged();
    // Raises the bid to the lowest allowed but does not lower it: with a minimum of 57, a bid of 0
    // becomes 57 and a bid of 100 stays.
    if (m_configuration.minimumBid() < m_configuration.minimumMinimumBid()) {
        m_configuration.storeMinimumBid(m_configuration.minimumMinimumBid());
        Q_EMIT m_configuration.configurationChanged();
    }
}

// The description is optional: a null pointer skips it, and an unknown object clears it so that no
// older text remains. The name of a known object is returned as it is and can be empty.
QString TCharacterTradeDialogController::objectName(quint16 typeId, QString* pDescription) const
{
    // An object the assets lack (a newer server, damaged assets) is named as unknown.
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    if (!pAppearances || !pAppearances->hasAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId)) {
        if (pDescription != nullptr)
            pDescription->clear();
        return qtTrId("dummy_unknown");
    }
    const auto& type = pAppearances->getAppearanceType(appearances::APPEARANCE_CATEGORY_OBJECTS, typeId);
    if (pDescription != nullptr)
        *pDescription = type.m_description;
    return type.m_name;
}

void TCharacterTradeDialogController::updateItemHighlights()
{
    std::vector<TItemHighlight> rows;
    for (const auto& item : m_pStorage->getHighlightsItems()) {
        TItemHighlight row;
        row.id = item.objectTypeId;
        row.upgradeTier = item.upgradeTier;
        row.name = objectName(item.objectTypeId, &row.description);
        // A negative amount counts as 0; cast directly, -1 would show as 4,294,967,295.
        row.amount = quint32(std::max(0, item.amount));
        rows.push_back(std::move(row));
    }
    m_items.setHighlights(rows);
    m_overviewItems.setHighlights(rows);
    // A new offer starts with an empty selection, since an object chosen before may no longer be
    // in it and addItem() tests only at the moment of adding.
    m_configuration.items()->clear();
    itemsSelectionChanged();
}

void TCharacterTradeDialogController::updateTextualHighlights()
{
    using namespace charactertradedialoghelpers;
    std::vector<TTextualHighlight> rows;
    for (const auto& category : m_pStorage->getHighlightsTextual())
        for (const auto& detail : category.details)
            rows.push_back({marok::shared::characterTradeCategoryImageUrl(category.category), category.text, detail.id,
                            detail.text});
    for (const auto& item : m_pStorage->getHighlightsStoreItems()) {
        QString name = objectName(item.objectTypeId, nullptr);
        // Covers an object that the assets know but give no name; one they lack already comes back
        // as unknown.
        if (name.isEmpty())
            name = qtTrId("dummy_unknown");
        // The type id is widened before the offset is added, so object 100 gets the row id 65,635,
        // which createConfigurationRequest() turns back into 100. The amount is written with
        // English grouping whatever the system locale, as in 1,200.
        rows.push_back({marok::shared::characterTradeCategoryImageUrl(STORE_ITEMS_CATEGORY),
                        qtTrId("charactertrade_store_items_category"),
                        quint32(item.objectTypeId) + STORE_ITEM_HIGHLIGHT_OFFSET,
                        qtTrId("charactertrade_store_items_template")
                            .arg(QLocale(QLocale::English).toString(qlonglong(item.amount)), name)});
    }
    m_highlights.setHighlights(rows);
    m_overviewHighlights.setHighlights(rows);
    // Drops the chosen store objects together with the textual highlights, because both live in
    // this one set.
    m_configuration.highlights()->clear();
    highlightsSelectionChanged();
}

void TCharacterTradeDialogController::updateConfirmations()
{
    using namespace charactertradedialoghelpers;
    std::vector<TCharacterTradeNotification> rows;
    const quint16 fee = m_pStorage->getAuctionFee();
    // Without a fee there is no result to show: the list is emptied and the error flag keeps its
    // value, which is true after a check, so confirming stays blocked.
    if (fee != 0) {
        m_hasConfirmationError = false;
        // Errors come first in the list, and a single one is enough to block the confirmation. The
        // lines after them are added either way.
        for (const QString& error : m_pStorage->getSummary()) {
            rows.push_back({error, STATUS_NO});
            m_hasConfirmationError = true;
        }
        // The arguments are server and player texts: escaped before the codings become tags.
        auto line = [](const char* textId, const QStringList& arguments) {
            QString text = qtTrId(textId);
            // Each arg() call fills the lowest numbered place marker left in the text, so the
            // arguments have to be listed in marker order: the name first, then the bid.
            for (const QString& argument : arguments)
                text = text.arg(argument.toHtmlEscaped());
            return marok::shared::replaceColorCodingsWithHtmlTags(text);
        };
        rows.push_back({line("charactertrade_confirmation_minimum_bid",
                             {m_characterData.characterName(), QString::number(m_configuration.minimumBid())}),
                        STATUS_YES});
        rows.push_back({line("charactertrade_confirmation_auction_end",
                             {marok::uihelpers::dateTimeText(quint32(m_configuration.auctionEndTimestamp()), true)}),
                        STATUS_YES});
        rows.push_back({line("charactertrade_confirmation_auction_fee", {QString::number(fee)}), STATUS_YES});
        rows.push_back({line("charactertrade_confirmation_insecure_coins", {}), STATUS_WARNING});
        rows.push_back({line("charactertrade_confirmation_no_refund", {}), STATUS_WARNING});
        rows.push_back({line("charactertrade_confirmation_privacy_warning", {}), STATUS_WARNING});
    }
    m_confirmations.setEntries(rows);
    Q_EMIT hasConfirmationErrorChanged();
}

// The part takes over the controller, so the router is connected through the part's own accessor
// and the controller lives as long as the part.
std::unique_ptr<TCharacterTradePart> createCharacterTradePart(const TFeaturePartContext& context)
{
    auto pPart = std::make_unique<TCharacterTradePart>(
        std::make_unique<TCharacterTradeDialogController>(context.pEngine, context.pDialogPlaceholder));
    connectControllerToRouter(context, pPart->controller());
    return pPart;
}

}  // namespace marok::gamewindow
