#include "store/storeprotocolmessagehandler.h"

#include "market/marketstorage.h"
#include "protobuf/protocol/gameclient_store.pb.h"
#include "protobuf/protocol/gameserver_creature_stash.pb.h"
#include "protobuf/protocol/gameserver_highscores_trackers.pb.h"
#include "protobuf/protocol/gameserver_login.pb.h"
#include "protobuf/protocol/gameserver_market_store.pb.h"
#include "protobuf/protocol/gameserver_resources_clock_sound.pb.h"
#include "protobuf/protocol/gameserver_store_purchase.pb.h"
#include "protobuf/protocol/gameserver_tournament_services.pb.h"
#include "protocol/protocolstructureconversions.h"
#include "store/storecategorynames.h"
#include "store/storemessageconversion.h"
#include "store/storestorage.h"

namespace marok::store {

using namespace marok::protobuf::protocol;

namespace {

constexpr int STORE_SUCCESS_OF_PURCHASE = 0;
constexpr int STORE_SUCCESS_OF_TRANSFER = 1;

}  // namespace

TStoreProtocolMessageHandler::TStoreProtocolMessageHandler(
    std::shared_ptr<TStoreStorage> pStoreStorage, std::shared_ptr<marok::market::TMarketStorage> pMarketStorage,
    QObject* pParent)
    : QObject(pParent)
    , m_pStoreStorage(std::move(pStoreStorage))
    , m_pMarketStorage(std::move(pMarketStorage))
{
    qRegisterMetaType<TOfferID>("marok::store::TOfferID");
    qRegisterMetaType<TStoreOfferDescription>("marok::store::TStoreOfferDescription");
    qRegisterMetaType<TStoreOpenParameters>();
    qRegisterMetaType<TWorldTransferInformation>();
    qRegisterMetaType<std::vector<TPossibleMainCharacterInformation>>();
    qRegisterMetaType<marok::tournament::TTournamentInfoTicketConfigurationData>();
}

TStoreProtocolMessageHandler::~TStoreProtocolMessageHandler() = default;

void TStoreProtocolMessageHandler::handleLoginSuccessMessage(const GameserverMessageLoginSuccess& Message)
{
    m_pStoreStorage->setCreditPacketSize(Message.credit_packet_size());
    Q_EMIT storeImageBaseUrlChanged(QUrl(QString::fromStdString(Message.store_image_base_url()), QUrl::TolerantMode));
}

void TStoreProtocolMessageHandler::handleStoreCategoriesMessage(const GameserverMessageStoreCategories& Message)
{
    for (const StoreCategory& category : Message.categories())
        m_pStoreStorage->addCategory(convertStoreCategory(category),
                                     QString::fromStdString(category.parent_category()));
    if (Message.categories_size() > 0)
        m_pStoreStorage->setHasCategories(true);
}

void TStoreProtocolMessageHandler::handleStoreOffersMessage(const GameserverMessageStoreOffers& Message)
{
    std::vector<QString> filterTags;
    for (const std::string& tag : Message.filter_tags())
        filterTags.push_back(QString::fromStdString(tag));
    m_pStoreStorage->setFilterTags(filterTags);

    std::vector<TStoreOfferData> offers;
    for (const StoreOffer& offer : Message.offers())
        offers.push_back(convertStoreOffer(offer, Message.disabled_reasons()));
    const int sortOrder = checkedStoreSortOrder(Message.sort_order());

    const QString categoryName = QString::fromStdString(Message.category_name());
    if (categoryName == STORE_HOME_CATEGORY_NAME) {
        std::vector<TStoreFeaturedOfferData> featuredOffers;
        for (const StoreFeaturedOffer& featured : Message.featured_offers())
            featuredOffers.push_back({QString::fromStdString(featured.image_identifier()),
                                      marok::protocol::convertStoreOpenParameters(featured.open_parameters())});
        m_pStoreStorage->setHomePage(featuredOffers, qint64(Message.display_time_per_feature()), offers, sortOrder);
    } else if (categoryName == STORE_SEARCH_CATEGORY_NAME) {
        m_pStoreStorage->setSearchResults(offers, sortOrder, Message.more_results_available());
    } else {
        m_pStoreStorage->setCategoryOffers(categoryName, offers, Message.preselected_offer_id(), sortOrder);
    }
    Q_EMIT requestOpenStoreDialog();
    if (!Message.active_filter_tag().empty())
        m_pStoreStorage->setActiveFilterTag(QString::fromStdString(Message.active_filter_tag()));
}

void TStoreProtocolMessageHandler::handleRequestPurchaseDataMessage(const GameserverMessageRequestPurchaseData& Message)
{
    const TOfferID offerId = Message.offer_id();
    switch (Message.purchase_data_type()) {
    case CHARACTER_NAME_CHANGE:
        Q_EMIT requestCharacterNameChangeInputDialog(offerId);
        break;
    case CHARACTER_WORLD_CHANGE:
        Q_EMIT requestCharacterWorldChangeInputDialog(
            offerId, convertWorldTransferInformation(Message.store_service_type_character_world_transfer()));
        break;
    case HIRELING:
        Q_EMIT requestHirelingInputDialog(offerId);
        break;
    case MAIN_CHARACTER_CHANGE: {
        std::vector<TPossibleMainCharacterInformation> characters;
        for (const PossibleMainCharData& character : Message.possible_main_char_data())
            characters.push_back({QString::fromStdString(character.character_name()),
                                  QString::fromStdString(character.world_name()),
                                  QString::fromStdString(character.vocation()), character.level()});
        Q_EMIT requestMainCharacterChangeInputDialog(offerId, characters);
        break;
    }
    case TOURNAMENT_TICKET: {
        const auto& ticket = Message.store_service_type_restricted_tournament_ticket();
        Q_EMIT requestTournamentTicketConfigurationDialog(offerId, QString::fromStdString(ticket.character_name()),
                                                          convertRestrictedTicketConfiguration(ticket),
                                                          ticket.late_registration());
        break;
    }
    case CONFIRMATION_NEEDED:
        Q_EMIT requestConfirmationDialog(offerId, QString::fromStdString(Message.confirmation_text()));
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleCreditBalanceMessage(const GameserverMessageCreditBalance& Message)
{
    TStoreBalance balance;
    balance.valid = Message.balance_valid();
    if (balance.valid) {
        const ShopCreditBalance& credits = Message.shop_credit_balance();
        balance.totalCoins = credits.total_balance();
        balance.transferableCoins = credits.confirmed_balance();
        balance.reservedCoins = credits.reserved_coins();
        balance.tournamentCoins = credits.tournament_coin_balance();
    }
    m_pStoreStorage->setBalance(balance);
    if (m_pMarketStorage)
        m_pMarketStorage->setTransferableCoinBalance(
            balance.valid && balance.transferableCoins > 0 ? quint64(balance.transferableCoins) : 0);
}

void TStoreProtocolMessageHandler::handleUpdatingShopBalanceMessage(const GameserverMessageUpdatingShopBalance& Message)
{
    m_pStoreStorage->setBalanceUpdating(Message.updating());
}

void TStoreProtocolMessageHandler::handleTransactionHistoryMessage(const GameserverMessageTransactionHistory& Message)
{
    m_pStoreStorage->setTransactionHistory(convertTransactionHistory(Message));
}

void TStoreProtocolMessageHandler::handleStoreSuccessMessage(const GameserverMessageStoreSuccess& Message)
{
    const QString text = QString::fromStdString(Message.message());
    if (Message.success_type() == STORE_SUCCESS_OF_PURCHASE) {
        Q_EMIT requestPurchaseSuccessNotification(text);
        refreshAfterPurchase();
    } else if (Message.success_type() == STORE_SUCCESS_OF_TRANSFER) {
        Q_EMIT requestTransferSuccessNotification(text);
    }
}

void TStoreProtocolMessageHandler::handleStoreErrorMessage(const GameserverMessageStoreError& Message)
{
    const QString text = QString::fromStdString(Message.message());
    switch (Message.error_type()) {
    case STORE_ERROR_PURCHASE_FAILED:
    case STORE_ERROR_PURCHASE_ERROR:
        Q_EMIT requestPurchaseErrorNotification(text);
        refreshAfterPurchase();
        break;
    case STORE_ERROR_TRANSACTION_HISTORY_ERROR:
        Q_EMIT requestTransactionHistoryErrorNotification(text);
        break;
    case STORE_ERROR_TRANSFER_ERROR:
        Q_EMIT requestTransferErrorNotification(text);
        break;
    case STORE_ERROR_INFORMATION_ONLY:
        Q_EMIT requestInformationNotification(text);
        break;
    default:
        break;
    }
}

void TStoreProtocolMessageHandler::handleSetStoreButtonDeeplinkMessage(
    const GameserverMessageSetStoreButtonDeeplink& Message)
{
    Q_EMIT storeButtonDeeplinkChanged(marok::protocol::convertStoreOpenParameters(Message.deeplink()));
}

void TStoreProtocolMessageHandler::handleStoreButtonIndicatorsMessage(
    const GameserverMessageStoreButtonIndicators& Message)
{
    Q_EMIT storeButtonIndicatorsChanged(Message.sale_flag(), Message.new_flag());
}

void TStoreProtocolMessageHandler::handleOfferDescriptionMessage(const GameserverMessageOfferDescription& Message)
{
    Q_EMIT storeOfferDescriptionReceived(Message.offer_id(), QString::fromStdString(Message.description()));
}

void TStoreProtocolMessageHandler::handleTransactionDetailsMessage(const GameserverMessageTransactionDetails& Message)
{
    m_pStoreStorage->setTransactionDetails(convertTransactionDetails(Message));
}

void TStoreProtocolMessageHandler::refreshAfterPurchase()
{
    if (!m_storeDialogOpen)
        return;
    constexpr int SOURCE_STORE = 1;
    if (const TStoreCategory* pCategory = m_pStoreStorage->getSelectedCategory()) {
        openStore(TStoreOpenParameters::openByCategoryAndFilter(SOURCE_STORE, pCategory->name, QString()));
    } else if (!m_pStoreStorage->getSearchText().isEmpty()) {
        openStore(TStoreOpenParameters::openBySearchText(SOURCE_STORE, m_pStoreStorage->getSearchText()));
        m_searchRefreshedAfterPurchase = true;
    }
}

}  // namespace marok::store
