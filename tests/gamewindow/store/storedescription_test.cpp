// Offer descriptions through a session: asked for once, filled in when the server answers, and
// asked for again in the next session.
#include "kitwiredsession.h"

#include "storeserverbodies.h"

#include "gamewindow/store/qmlstoreoffer.h"
#include "gamewindow/store/storedescriptionmanager.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <gtest/gtest.h>

namespace storedescription_test {

// Follows an offer's description from the first read to the formatted text. Reading it sends a
// request through the description manager and gives a loading text until the matching answer is
// fed into the session. Connecting the manager to another session makes it forget the answer and
// ask again. This translator supplies fixed texts for the two ids involved, so the expected
// strings do not depend on the client's translation.
class TStoreDescriptionTexts : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        const QByteArray id(sourceText);
        if (id == "store_description_placeholder_premium")
            return QStringLiteral("%1 days of premium");
        if (id == "store_description_loading")
            return QStringLiteral("loading");
        // A null string means that there is no translation here, so Qt goes on to other installed
        // translators.
        return QString();
    }
    // A QTranslator without a loaded file counts as empty, so this one has to say that it holds
    // texts.
    bool isEmpty() const override { return false; }
};

marok::store::TStoreOfferData describedOffer(marok::store::TOfferID offerId)
{
    marok::store::TStoreOfferData offer;
    offer.name = "Premium";
    marok::store::TStoreOfferConfigurationData quantity;
    // The offer id sits in the quantity configuration and not in the offer, so an offer without
    // quantities has no id to ask with.
    quantity.offerId = offerId;
    quantity.canBeBought = true;
    offer.quantityConfigurations.push_back(quantity);
    return offer;
}

TEST(StoreDescriptions, AskedOnceFilledOnAnswerAndAskedAgainInTheNextSession)
{
    TStoreDescriptionTexts translator;
    QCoreApplication::installTranslator(&translator);
    marok::test::TKitWiredSession kit;
    marok::store::TStoreDescriptionManager manager;
    manager.connectToGameSession(kit.pSession);
    const marok::store::TQmlStoreOffer offer(describedOffer(77), &manager);
    QSignalSpy changed(&offer, &marok::store::TQmlStoreOffer::descriptionChanged);

    // Two reads must give a single message, so the manager remembers that a request is already
    // under way.
    EXPECT_EQ(kit.hexSentDuring([&] {
        EXPECT_EQ(offer.getDescription(), QStringLiteral("loading"));
        EXPECT_EQ(offer.getDescription(), QStringLiteral("loading"));
    }),
              QStringList{"e84d000000"});
    // The answer for 76 is accepted by the session but must not signal a change on offer 77.
    ASSERT_TRUE(kit.pFeeder->feed(marok::test::offerDescriptionBody(76, "another offer's")));
    EXPECT_EQ(changed.count(), 0);
    ASSERT_TRUE(kit.pFeeder->feed(marok::test::offerDescriptionBody(77, "{premium|30}\nline <img src=x>")));
    EXPECT_EQ(changed.count(), 1);
    // The placeholder puts 30 into "%1 days of premium", the line break becomes <br/>, and the
    // angle brackets from the server are escaped, so the image tag shows as text.
    EXPECT_EQ(offer.getDescription(), QStringLiteral("30 days of premium<br/>line &lt;img src=x&gt;"));

    // An offer without quantities has nothing to ask for.
    const marok::store::TQmlStoreOffer empty(marok::store::TStoreOfferData{}, &manager);
    EXPECT_TRUE(kit.hexSentDuring([&] { EXPECT_TRUE(empty.getDescription().isEmpty()); }).isEmpty());
    EXPECT_FALSE(empty.canBeBought());

    marok::test::TKitWiredSession next;
    // The same offer object goes back to the loading text and sends its request again, this time
    // to the new session.
    manager.connectToGameSession(next.pSession);
    EXPECT_EQ(next.hexSentDuring([&] { EXPECT_EQ(offer.getDescription(), QStringLiteral("loading")); }),
              QStringList{"e84d000000"});
    // The translator is a local object, and its texts must not reach later tests.
    QCoreApplication::removeTranslator(&translator);
}

}  // namespace storedescription_test
