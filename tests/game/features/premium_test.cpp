/*
 * Covers how premium data from the server turns into a status and remaining days, how premium
 * features are converted and passed on, and which texts and icons belong to them. The storage
 * computes against a fake clock fixed at NOW, which makes the day counts exact. The protocol
 * handler is tested both with a storage attached and on its own. A last test checks the names of
 * damage types.
 */
#include "game/damagetypenames.h"
#include "game/premiummessage.h"
#include "game/premiumprotocolmessagehandler.h"
#include "game/premiumtimestorage.h"
#include "main/fakeclock.h"
#include "protobuf/protocol/gameserver_player_data.pb.h"

#include <QSignalSpy>

#include <QVariant>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using marok::game::EPremiumFeature;
using marok::game::TPremiumTimeStorage;

// In seconds, the same unit as the end times given to the storage.
constexpr quint32 NOW = 1700000000;

// The clock counts in milliseconds. The cast comes before the multiplication because 1700000000 *
// 1000 does not fit into 32 bits.
std::shared_ptr<TPremiumTimeStorage> storageAtNow()
{
    return std::make_shared<TPremiumTimeStorage>(std::make_shared<marok::test::TFakeClock>(qint64(NOW) * 1000));
}

TEST(PremiumStatus, FlagAndEndTimeGiveStatusAndWholeDays)
{
    // The expected status is 0 without the flag, 1 with the flag and an end time, and 2 with the
    // flag and an end time of 0. Having premium time is separate from it: the second case has no
    // flag but an end five days ahead, so its status is 0 while it still has time left.
    struct TCase
    {
        bool flag;
        quint32 until;
        int expectedStatus;
        bool expectedHasPremiumTime;
        quint32 expectedDays;
    };
    // Days are rounded down: 86399 seconds left give 0 days and 86400 give 1. The last end time
    // exceeds the signed 32-bit range and leaves 2402444800 seconds, which is 27806 whole days.
    const TCase cases[] = {
        {true, 0, 2, true, 0},
        {false, NOW + 86400 * 5, 0, true, 5},
        {true, NOW + 86399, 1, true, 0},
        {true, NOW + 86400, 1, true, 1},
        {false, 0, 0, false, 0},
        // After 2038 the end time is still in the future.
        {true, 4102444800u, 1, true, (4102444800u - NOW) / 86400},
    };
    // One storage serves all cases in turn, so each call must fully replace the values of the one
    // before, for example when the end time drops back to 0.
    const auto pStorage = storageAtNow();
    QSignalSpy changed(pStorage.get(), &TPremiumTimeStorage::premiumTimeChanged);
    for (const TCase& testCase : cases) {
        pStorage->setPremiumData(testCase.flag, testCase.until);
        // Reads the flag through the interface, as a user that knows only the status provider
        // would.
        const marok::game::IPremiumStatusProvider& provider = *pStorage;
        EXPECT_EQ(provider.isPremium(), testCase.flag) << testCase.until;
        EXPECT_EQ(pStorage->premiumStatus(), testCase.expectedStatus) << testCase.until;
        EXPECT_EQ(pStorage->isFreeAccount(), testCase.expectedStatus == 0) << testCase.until;
        EXPECT_EQ(pStorage->hasPremiumTime(), testCase.expectedHasPremiumTime) << testCase.until;
        EXPECT_EQ(pStorage->remainingPremiumDays(), testCase.expectedDays) << testCase.until;
    }
    // One signal per setPremiumData call, also for the case that clears everything.
    EXPECT_EQ(changed.count(), static_cast<int>(std::size(cases)));
}

TEST(PremiumProtocolMessageHandler, PlayerDataBasicReachesTheStorageOnlyOnceItIsSet)
{
    marok::protobuf::protocol::GameserverMessagePlayerDataBasic message;
    message.set_is_premium(true);
    message.set_premium_until(NOW + 86400 * 2);
    marok::game::TPremiumProtocolMessageHandler handler;
    handler.handlePlayerDataBasicMessage(message);  // no storage yet: nothing happens

    // The same message is sent again once a storage is attached; its end lies two days after NOW,
    // hence status 1 and 2 days.
    const auto pStorage = storageAtNow();
    handler.setPremiumTimeStorage(pStorage);
    handler.handlePlayerDataBasicMessage(message);
    EXPECT_EQ(pStorage->premiumStatus(), 1);
    EXPECT_EQ(pStorage->remainingPremiumDays(), 2u);
}

TEST(PremiumProtocolMessageHandler, ATriggerPassesItsFeaturesInOrder)
{
    marok::game::TPremiumProtocolMessageHandler handler;
    std::vector<std::vector<EPremiumFeature>> lists;
    QObject::connect(&handler, &marok::game::TPremiumProtocolMessageHandler::newPremiumFeatureList,
                     [&lists](const std::vector<EPremiumFeature>& list) { lists.push_back(list); });
    marok::protobuf::protocol::GameserverMessagePremiumTrigger message;
    // Sent before any feature is added: an empty trigger still emits, with an empty list.
    handler.handlePremiumTriggerMessage(message);
    message.add_features(marok::protobuf::protocol::PREMIUM_SKILL_WHEEL);
    message.add_features(marok::protobuf::protocol::PREMIUM_TRIGGER_ALL_AREAS);
    handler.handlePremiumTriggerMessage(message);
    ASSERT_EQ(lists.size(), 2u);
    EXPECT_TRUE(lists[0].empty());
    // The order is that of the message and not numeric, as SKILL_WHEEL is 40 and TRIGGER_ALL_AREAS
    // is 0.
    EXPECT_EQ(lists[1],
              (std::vector<EPremiumFeature>{EPremiumFeature::SKILL_WHEEL, EPremiumFeature::TRIGGER_ALL_AREAS}));
}

TEST(PremiumFeature, ValuesOutsideTheTableDoNotConvert)
{
    EXPECT_EQ(marok::game::toPremiumFeature(0), EPremiumFeature::TRIGGER_ALL_AREAS);
    EXPECT_EQ(marok::game::toPremiumFeature(40), EPremiumFeature::SKILL_WHEEL);
    // 41 is the first number past the end of the table and -1 the first before its start.
    for (const int value : {41, -1, 255}) {
        try {
            marok::game::toPremiumFeature(value);
            ADD_FAILURE() << value;
        } catch (const std::runtime_error& error) {
            // The rejected number is part of the text, so the check needs the caught exception and
            // not just its type.
            EXPECT_EQ(QString(error.what()), QStringLiteral("EPremiumFeature %1 couldn't be converted").arg(value));
        }
    }
}

TEST(PremiumMessages, EveryFeatureButTheRenewalHasAMessageWithItsIcon)
{
    // The features run from 0 to 40, which makes 41, and leaving out the renewal with number 14
    // gives the 40 messages expected for either icon size.
    for (const bool largeIcons : {false, true}) {
        const auto messages = marok::game::createPremiumMessages(largeIcons);
        EXPECT_EQ(messages.size(), 40u);
        EXPECT_EQ(messages.count(14), 0u);
        const auto& pMessage = messages.at(13);
        EXPECT_EQ(pMessage->type(), EPremiumFeature::TRIGGER_CLASS_PROMOTION);
        EXPECT_EQ(pMessage->message(), QStringLiteral("premium_feature_promotion"));
        // Reads by property name, so the test also fails if the property is not known to Qt's
        // meta-object system. The number at the end of the address is the feature's own number.
        EXPECT_EQ(pMessage->property("imageUrl").toString(),
                  largeIcons ? QStringLiteral("image://premium-icons-32x32/13")
                             : QStringLiteral("image://premium-icons-20x20/13"));
        EXPECT_EQ(messages.at(40)->message(), QStringLiteral("premium_use_skill_wheel"));
    }
}

TEST(PremiumMessages, TheRenewalCountsItsDays)
{
    // One object is reused, so the text has to follow each new day count: 1 picks the singular and
    // 3 the plural. False selects the small icons, as the 20x20 address shows.
    marok::game::TPremiumMessageRenewPremium renew(false);
    renew.setRemainingDays(1);
    EXPECT_EQ(renew.message(), QStringLiteral("premium_time_expires"));
    renew.setRemainingDays(3);
    EXPECT_EQ(renew.property("message").toString(), QStringLiteral("premium_time_expires_plural"));
    EXPECT_EQ(renew.imageUrl(), QStringLiteral("image://premium-icons-20x20/14"));
}

// Fire, ice and agony stand for the known numbers. 0, 12 and -3 have no name of their own and fall
// back to physical instead of raising an error.
TEST(DamageTypeNames, KnownTypesHaveNamesAndTheRestArePhysical)
{
    const std::pair<int, const char*> cases[] = {
        {1, "damagetype_fire"},     {4, "damagetype_ice"},       {11, "damagetype_agony"},
        {0, "damagetype_physical"}, {12, "damagetype_physical"}, {-3, "damagetype_physical"},
    };
    for (const auto& [type, id] : cases)
        EXPECT_EQ(marok::game::translatedDamageTypeName(type), QString::fromLatin1(id)) << type;
}

}  // namespace
