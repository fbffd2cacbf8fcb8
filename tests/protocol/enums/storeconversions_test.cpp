// Store open parameters and visualisations between the protocol model and the store records.
#include "main/casenames.h"
#include "protobuf/protocol/shared_store.pb.h"
#include "protobuf/protocol/world_outfits.pb.h"
#include "protocol/protocolstructureconversions.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

using namespace marok::protobuf::protocol;
using marok::store::TStoreOpenParameters;

namespace {

struct TOpenParametersCase
{
    const char* name;
    std::function<void(StoreOpenParameters&)> fill;
    TStoreOpenParameters expected;
};
MAROK_PRINT_CASE_AS(TOpenParametersCase, testCase.name)

TStoreOpenParameters sorted(TStoreOpenParameters parameters, int sortOrder)
{
    parameters.sortOrder = sortOrder;
    return parameters;
}

class StoreOpenParametersFromServer : public ::testing::TestWithParam<TOpenParametersCase>
{
};

TEST_P(StoreOpenParametersFromServer, BecomeTheStoreRecordAndTravelBackUnchanged)
{
    StoreOpenParameters protocol;
    GetParam().fill(protocol);
    const TStoreOpenParameters converted = marok::protocol::convertStoreOpenParameters(protocol);
    EXPECT_TRUE(converted == GetParam().expected)
        << "type " << converted.openType << " category " << converted.categoryDeeplink << " offer "
        << converted.offerDeeplink << " id " << converted.offerId << " sort " << converted.sortOrder << " source "
        << converted.deeplinkSource << " text " << converted.categoryNameOrSearchText.toStdString();
    EXPECT_TRUE(
        marok::protocol::convertStoreOpenParameters(marok::protocol::convertStoreOpenParametersToProtocol(converted))
        == converted);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StoreOpenParametersFromServer,
    ::testing::Values(
        TOpenParametersCase{"MainPageIgnoresItsDeeplinkAndSource",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_MAIN_PAGE);
                                p.set_category_deeplink(static_cast<STORE_CATEGORY_DEEPLINK_TYPE>(3));
                                p.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE_BUTTON);
                                p.set_sort_order(STORE_SORT_ORDER_NAME);
                            },
                            sorted(TStoreOpenParameters{}, 2)},
        TOpenParametersCase{"CategoryDeeplink",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_CATEGORY_DEEPLINK);
                                p.set_category_deeplink(static_cast<STORE_CATEGORY_DEEPLINK_TYPE>(7));
                                p.set_deeplink_source(STORE_DEEPLINK_SOURCE_FEATUREDOFFER);
                            },
                            TStoreOpenParameters::openByCategoryType(2, 7)},
        TOpenParametersCase{"CategoryDeeplinkWithAnotherMemberSet",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_CATEGORY_DEEPLINK);
                                p.set_offer_id(9);
                            },
                            TStoreOpenParameters::openByCategoryType(0, 0)},
        TOpenParametersCase{"CategoryAndFilter",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_CATEGORY_NAME_DEEPLINK);
                                p.mutable_store_category_and_filter()->set_category_name("Mounts");
                                p.mutable_store_category_and_filter()->set_filter_name("Rare");
                                p.set_sort_order(STORE_SORT_ORDER_NEWEST);
                            },
                            sorted(TStoreOpenParameters::openByCategoryAndFilter(0, "Mounts", "Rare"), 3)},
        TOpenParametersCase{"OfferDeeplink",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_OFFER_DEEPLINK);
                                p.set_offer_deeplink(static_cast<STORE_OFFER_DEEPLINK_TYPE>(15));
                                p.set_deeplink_source(STORE_DEEPLINK_SOURCE_STORE);
                            },
                            TStoreOpenParameters::openByOfferType(1, 15)},
        TOpenParametersCase{"OfferId",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_OFFERID_DEEPLINK);
                                p.set_offer_id(0xFEDCBA98u);
                            },
                            TStoreOpenParameters::openByOfferId(0, 0xFEDCBA98u)},
        TOpenParametersCase{"SearchText",
                            [](StoreOpenParameters& p) {
                                p.set_open_type(STORE_OFFER_NAME_SEARCH_DEEPLINK);
                                p.set_search_text("Sch\xc3\xa4rpe");
                            },
                            TStoreOpenParameters::openBySearchText(0, QString::fromUtf8("Sch\xc3\xa4rpe"))}),
    marok::test::TCaseNameMember());

TEST(StoreOpenParametersToServer, RefuseValuesTheProtocolDoesNotKnow)
{
    struct TRefusal
    {
        const char* name;
        TStoreOpenParameters parameters;
    };
    const TRefusal refusals[] = {
        {"open type",
         [] {
             TStoreOpenParameters p;
             p.openType = 6;
             return p;
         }()},
        {"sort order on the main page",
         [] {
             TStoreOpenParameters p;
             p.sortOrder = 4;
             return p;
         }()},
        {"deep-link source", TStoreOpenParameters::openBySearchText(4, "x")},
        {"unset category deep link", TStoreOpenParameters::openByCategoryType(0, -1)},
        {"offer deep link", TStoreOpenParameters::openByOfferType(0, 16)},
    };
    for (const TRefusal& refusal : refusals) {
        try {
            marok::protocol::convertStoreOpenParametersToProtocol(refusal.parameters);
            ADD_FAILURE() << refusal.name << " was converted";
        } catch (const std::runtime_error& error) {
            EXPECT_STREQ(error.what(), "unhandled enum value") << refusal.name;
        }
    }
}

TEST(StoreVisualisation, EachKindFillsItsOwnMembers)
{
    StoreVisualisation image;
    image.set_visualisation_type(static_cast<STORE_VISUALISATION>(0));
    image.set_image_identifier("offer.png");
    const auto imageData = marok::protocol::convertStoreVisualisation(image);
    EXPECT_EQ(imageData.kind, 0);
    EXPECT_EQ(imageData.imageIdentifier, "offer.png");
    EXPECT_FALSE(imageData.addon1);

    StoreVisualisation outfit;
    outfit.set_visualisation_type(static_cast<STORE_VISUALISATION>(2));
    outfit.mutable_outfit()->set_outfit_id(0x10080);
    outfit.mutable_outfit()->mutable_colors()->set_head(133);
    outfit.mutable_outfit()->mutable_colors()->set_torso(134);
    outfit.mutable_outfit()->mutable_colors()->set_legs(7);
    const auto outfitData = marok::protocol::convertStoreVisualisation(outfit);
    EXPECT_EQ(outfitData.appearanceTypeId, 0x0080) << "cut to 16 bits";
    EXPECT_EQ(outfitData.headColor, 133);
    EXPECT_EQ(outfitData.torsoColor, 0) << "outside the palette";
    EXPECT_EQ(outfitData.legsColor, 7);
    EXPECT_TRUE(outfitData.addon1 && outfitData.addon2);
    EXPECT_EQ(outfitData.gender, 1);

    StoreVisualisation both;
    both.set_visualisation_type(static_cast<STORE_VISUALISATION>(4));
    both.mutable_both_gender_outfits()->set_gender_to_show(CREATURE_SEX_FEMALE);
    both.mutable_both_gender_outfits()->set_male_type_id(128);
    both.mutable_both_gender_outfits()->set_female_type_id(136);
    const auto bothData = marok::protocol::convertStoreVisualisation(both);
    EXPECT_EQ(bothData.maleAppearanceTypeId, 128);
    EXPECT_EQ(bothData.femaleAppearanceTypeId, 136);
    EXPECT_EQ(bothData.gender, 2);

    StoreVisualisation objectWithoutMember;
    objectWithoutMember.set_visualisation_type(static_cast<STORE_VISUALISATION>(3));
    EXPECT_EQ(marok::protocol::convertStoreVisualisation(objectWithoutMember).appearanceTypeId, 0);
}

TEST(RepeatedTexts, BecomeQStringsInOrder)
{
    google::protobuf::RepeatedPtrField<std::string> texts;
    *texts.Add() = "Ann";
    *texts.Add() = "J\xc3\xb6rg";
    EXPECT_EQ(marok::protocol::toQStringVector(texts),
              std::vector<QString>({QStringLiteral("Ann"), QString::fromUtf8("J\xc3\xb6rg")}));
}

}  // namespace
