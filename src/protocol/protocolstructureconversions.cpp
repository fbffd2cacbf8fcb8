/*
 * Converts store opening parameters in both directions between protobuf messages and the store's
 * plain records, and store pictures from protobuf to record only. Each conversion switches on a
 * kind number and copies just the fields that kind uses, so the other fields keep their defaults.
 * Numbers that differ between the two sides go through the tables of protocolenumconversions, and
 * text is carried as UTF-8.
 */
#include "protocol/protocolstructureconversions.h"

#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/protocolenumconversions.h"

namespace marok::protocol {

using namespace marok::protobuf::protocol;
using marok::store::TStoreOpenParameters;
using marok::store::TStoreVisualisationData;

namespace {

// The order is fixed: these values must equal the numbers that TStoreOpenParameters' factories
// pass to withSource (1 for a category deep link up to 5 for a search). They are compared both
// with the message's raw open_type and with the record's openType.
enum EStoreOpenType { MainPage = 0, CategoryDeeplink, CategoryName, OfferDeeplink, OfferId, SearchText };
// Compared with the client's kind number, after the table has converted the message's value.
enum EVisualisationKind { Image = 0, Mount, SingleOutfit, Object, BothGenderOutfit };

// Indices beyond the outfit colour palette name no colour; they show as the first one.
quint8 paletteColorIndex(quint32 index)
{
    constexpr quint32 PaletteSize = 134;
    // The test is made on all 32 bits before narrowing: 133 stays 133 and 134 becomes 0, while 300
    // cut to 8 bits first would pass as colour 44.
    return index < PaletteSize ? static_cast<quint8>(index) : 0;
}

// Shared by both outfit kinds. The two addons are switched on without consulting the message, so
// store outfits are pictured complete.
void setColors(TStoreVisualisationData& data, const OutfitColor& colors)
{
    data.headColor = paletteColorIndex(colors.head());
    data.torsoColor = paletteColorIndex(colors.torso());
    data.legsColor = paletteColorIndex(colors.legs());
    data.detailColor = paletteColorIndex(colors.detail());
    data.addon1 = true;
    data.addon2 = true;
}

}  // namespace

TStoreOpenParameters convertStoreOpenParameters(const StoreOpenParameters& parameters)
{
    TStoreOpenParameters result;
    // MainPage has no case of its own. It and any unlisted number keep the default record, with
    // openType 0 and deeplinkSource 0, and only the sort order is filled in.
    switch (static_cast<int>(parameters.open_type())) {
    case CategoryDeeplink:
        // An absent deep link becomes 0 without a table lookup; the record's own default of -1 is
        // left to the open types that have no category link.
        result = TStoreOpenParameters::openByCategoryType(
            convertStoreOpenOption8(parameters.deeplink_source()),
            parameters.has_category_deeplink()
                ? storeCategoryDeeplinkConversion.toClient(parameters.category_deeplink())
                : 0);
        break;
    case CategoryName:
        // No presence check is needed: protobuf returns its default instance for an absent
        // submessage, never null.
        result = TStoreOpenParameters::openByCategoryAndFilter(
            convertStoreOpenOption8(parameters.deeplink_source()),
            QString::fromStdString(parameters.store_category_and_filter().category_name()),
            QString::fromStdString(parameters.store_category_and_filter().filter_name()));
        break;
    case OfferDeeplink:
        result = TStoreOpenParameters::openByOfferType(
            convertStoreOpenOption8(parameters.deeplink_source()),
            parameters.has_offer_deeplink() ? storeOfferDeeplinkConversion.toClient(parameters.offer_deeplink()) : 0);
        break;
    case OfferId:
        result = TStoreOpenParameters::openByOfferId(convertStoreOpenOption8(parameters.deeplink_source()),
                                                     parameters.offer_id());
        break;
    case SearchText:
        result = TStoreOpenParameters::openBySearchText(convertStoreOpenOption8(parameters.deeplink_source()),
                                                        QString::fromStdString(parameters.search_text()));
        break;
    default:
        break;
    }
    // Set after the switch, because each case replaces the whole record and would wipe an earlier
    // value.
    result.sortOrder = convertStoreSortOrder(parameters.sort_order());
    return result;
}

// The reverse direction, switching on the client's openType. A number without a case still yields
// a message with the three common fields, provided the table accepts it.
StoreOpenParameters convertStoreOpenParametersToProtocol(const TStoreOpenParameters& parameters)
{
    StoreOpenParameters result;
    // Type, sort order and source are written for every opening, the main page included. A
    // throwing table lookup leaves the function before anything is returned.
    result.set_open_type(static_cast<STORE_OPEN_TYPE>(storeOpenTypeConversion.toProtocol(parameters.openType)));
    result.set_sort_order(static_cast<STORE_SORT_ORDER>(convertStoreSortOrderToProtocol(parameters.sortOrder)));
    result.set_deeplink_source(
        static_cast<STORE_DEEPLINK_SOURCE>(storeOpenOption8Conversion.toProtocol(parameters.deeplinkSource)));
    switch (parameters.openType) {
    case CategoryDeeplink:
        result.set_category_deeplink(static_cast<STORE_CATEGORY_DEEPLINK_TYPE>(
            storeCategoryDeeplinkConversion.toProtocol(parameters.categoryDeeplink)));
        break;
    case CategoryName: {
        // The mutable accessor creates the submessage and marks it present; it stays owned by
        // result.
        StoreCategoryAndFilter* pCategory = result.mutable_store_category_and_filter();
        // This record field serves two open types: the category name here, the search text under
        // SearchText. Only openType tells which one it holds.
        pCategory->set_category_name(parameters.categoryNameOrSearchText.toStdString());
        pCategory->set_filter_name(parameters.filterName.toStdString());
        break;
    }
    case OfferDeeplink:
        result.set_offer_deeplink(
            static_cast<STORE_OFFER_DEEPLINK_TYPE>(storeOfferDeeplinkConversion.toProtocol(parameters.offerDeeplink)));
        break;
    case OfferId:
        result.set_offer_id(parameters.offerId);
        break;
    case SearchText:
        result.set_search_text(parameters.categoryNameOrSearchText.toStdString());
        break;
    default:
        break;
    }
    return result;
}

TStoreVisualisationData convertStoreVisualisation(const StoreVisualisation& visualisation)
{
    TStoreVisualisationData data;
    // Converted first because the switch needs the client's number; an unknown type throws here,
    // before any field is read.
    data.kind = storeVisualisationTypeConversion.toClient(visualisation.visualisation_type());
    switch (data.kind) {
    case Image:
        data.imageIdentifier = QString::fromStdString(visualisation.image_identifier());
        break;
    case Mount:
        // The cast keeps the low 16 bits, as for the other type ids below: 65537 would become 1.
        data.appearanceTypeId = static_cast<quint16>(visualisation.mount_type_id());
        break;
    case SingleOutfit:
        data.appearanceTypeId = static_cast<quint16>(visualisation.outfit().outfit_id());
        setColors(data, visualisation.outfit().colors());
        break;
    case Object:
        data.appearanceTypeId = static_cast<quint16>(visualisation.object_type_id());
        break;
    case BothGenderOutfit: {
        const BothGenderOutfits& outfits = visualisation.both_gender_outfits();
        // This kind fills the male and female ids and leaves appearanceTypeId at 0. It is also the
        // only one to set gender, which otherwise stays 1.
        data.maleAppearanceTypeId = static_cast<quint16>(outfits.male_type_id());
        data.femaleAppearanceTypeId = static_cast<quint16>(outfits.female_type_id());
        setColors(data, outfits.colors());
        data.gender = creatureSexConversion.toClient(outfits.gender_to_show());
        break;
    }
    default:
        break;
    }
    return data;
}

// Keeps order, duplicates and empty texts, so positions in the result match those in the message.
std::vector<QString> toQStringVector(const google::protobuf::RepeatedPtrField<std::string>& texts)
{
    std::vector<QString> result;
    result.reserve(static_cast<size_t>(texts.size()));
    for (const std::string& text : texts)
        result.push_back(QString::fromStdString(text));
    return result;
}

}  // namespace marok::protocol
