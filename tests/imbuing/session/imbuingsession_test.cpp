// Imbuing through a session over the kit's appearances: the dialog data and the imbuement
// durations enter through the session's receive road, the dialog's data types read them, and the
// player's imbuing requests leave as the bytes of the client translator.
#include "kitwiredsession.h"

#include "serverbodywriter.h"

#include "appearances/appearanceinstance.h"
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancetype.h"
#include "appearances/cumulativeobjectappearanceinstance.h"
#include "imbuing/imbuementdurationsstorage.h"
#include "imbuing/imbuingprotocolmessagehandler.h"
#include "imbuing/imbuingstorage.h"
#include "imbuing/qmlimbuingtypes.h"
#include "protobuf/protocol/gameserver_login.pb.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTranslator>

#include <memory>

namespace imbuingsession_test {

using marok::imbuing::TImbuementData;
using marok::imbuing::TQmlAstralSource;
using marok::imbuing::TQmlImbuementData;
using marok::test::TWireWriter;

// Both ids have to exist in the kit's appearances, because the session and the test create real
// objects from them.
constexpr quint16 BLADE = 114;
constexpr quint16 CREATURE_PRODUCT = 140;

// Supplies a template for one text id, so that the resource text can be compared without a
// translation file. For any other id it returns a null string, which lets Qt try the next
// translator or fall back to the source text.
class TResourceTemplate : public QTranslator
{
public:
    QString translate(const char*, const char* sourceText, const char*, int) const override
    {
        return QByteArray(sourceText) == "imbuing_resource_count" ? QStringLiteral("%1 of %2") : QString();
    }
    // A QTranslator that has loaded nothing reports itself as empty, and installTranslator returns
    // false for an empty one.
    bool isEmpty() const override { return false; }
};

void writeImbuement(TWireWriter& writer, quint32 id, const QString& name, quint32 goldCost, quint8 successRate,
                    quint32 protectionCost, quint16 sourceCount)
{
    // Order: id, name, description, category, a 16-bit 7, duration in seconds, and a closing 0
    // byte. The duration of 72000 s is 20 hours.
    writer.u32(id).text(name).text(name + " grants a little of its power.").text("Support").u16(7).u32(72000).u8(0);
    // Always one astral source: its object type, its name and the number needed.
    writer.u8(1).u16(CREATURE_PRODUCT).text("Creature Product").u16(sourceCount);
    // The success rate travels as a whole percentage, so 75 on the wire is shown as "75%".
    writer.u32(goldCost).u8(successRate).u32(protectionCost);
}

// The blade of tier 2: "Leech" in slot 1, slot 2 empty, one imbuement to apply, 12000 x 140 owned.
QByteArray dialogRefreshBody()
{
    TWireWriter writer(235);
    // The first 2 is the blade's tier and the second is the number of slots that follow.
    writer.u16(BLADE).u8(2).u8(2);
    // The byte 1 marks a filled slot, followed by its imbuement, the remaining seconds and the
    // clearing cost.
    writer.u8(1);
    writeImbuement(writer, 9, "Leech", 1000, 100, 0, 2);
    writer.u32(3600).u32(15000);
    // An empty slot is this single 0 byte; nothing else is written for it.
    writer.u8(0);
    // The counts differ in width: the applicable imbuements are counted in 16 bits, the owned
    // sources below in 32 bits. A wrong width would shift every later field.
    writer.u16(1);
    writeImbuement(writer, 17, "Strike", 12500, 75, 5000, 5);
    writer.u32(1).u16(CREATURE_PRODUCT).u16(12000);
    return writer.bytes();
}

// The blade in inventory slot `slot` with one running imbuement of 3600 s and an unused slot.
QByteArray durationsBody(quint8 slot)
{
    TWireWriter writer(93);
    // One object in the list: its inventory slot, type, tier 2 and two slots. The flag after the
    // 3600 s says that the imbuement is running.
    writer.u8(1).u8(slot).u16(BLADE).u8(2).u8(2);
    writer.u8(1).text("Strike").u16(7).u32(3600).u8(1);
    writer.u8(0);
    return writer.bytes();
}

QByteArray messageDialogBody(quint8 kind, const QString& text)
{
    return TWireWriter(237).u8(kind).text(text).bytes();
}

class ImbuingSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pHandler = m_kit.pSession->getImbuingProtocolMessageHandler();
        ASSERT_TRUE(m_pHandler);
    }

    QStringList hexSentDuring(const std::function<void()>& act) { return m_kit.hexSentDuring(act); }

    marok::test::TKitWiredSession m_kit;
    // These references are bound to members of m_kit, so m_kit has to be declared before them.
    marok::test::TGameSessionServices& m_services = m_kit.services;
    std::shared_ptr<marok::test::TWiredSession>& m_pSession = m_kit.pSession;
    std::unique_ptr<marok::test::TSessionBodyFeeder>& m_pFeeder = m_kit.pFeeder;
    std::shared_ptr<marok::imbuing::TImbuingProtocolMessageHandler> m_pHandler;
};

TEST_F(ImbuingSession, TheDialogDataIsStoredAndReadByTheDialogsTypes)
{
    const auto pStorage = m_pHandler->getImbuingStorage();
    QSignalSpy changes(pStorage.get(), &marok::imbuing::TImbuingStorage::imbuingDataChanged);
    QSignalSpy shows(m_pHandler.get(),
                     &marok::imbuing::TImbuingProtocolMessageHandler::requestShowOrRefreshImbuingDialog);
    // Runs while the storage is announcing its data. If the request to show the dialog came first,
    // the spy would already hold 1, and the dialog would open on old contents.
    QObject::connect(pStorage.get(), &marok::imbuing::TImbuingStorage::imbuingDataChanged, &*pStorage,
                     [&shows] { EXPECT_EQ(shows.count(), 0) << "the data comes before the request"; });
    ASSERT_TRUE(m_pFeeder->feed(dialogRefreshBody()));
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(shows.count(), 1);

    const marok::imbuing::TImbuingData& data = pStorage->getImbuingData();
    EXPECT_EQ(data.objectTypeId, BLADE);
    EXPECT_TRUE(data.tier.present);
    EXPECT_EQ(data.tier.value, 2);
    ASSERT_EQ(data.itemSlots.size(), 2u);
    EXPECT_FALSE(data.itemSlots[0].isEmpty);
    EXPECT_EQ(data.itemSlots[0].imbuement.name, QStringLiteral("Leech"));
    EXPECT_EQ(data.itemSlots[0].remainingSeconds, 3600u);
    EXPECT_EQ(data.itemSlots[0].clearingCost, 15000u);
    EXPECT_TRUE(data.itemSlots[1].isEmpty);
    // An empty slot keeps a default imbuement, so readers must look at isEmpty first and not take
    // id 0 for a real one.
    EXPECT_EQ(data.itemSlots[1].imbuement.id, 0u);
    EXPECT_TRUE(data.itemSlots[1].imbuement.name.isEmpty());
    ASSERT_EQ(data.applicableImbuements.size(), 1u);
    const TImbuementData& strike = data.applicableImbuements[0];
    EXPECT_EQ(strike.durationSeconds, 72000u);
    ASSERT_EQ(strike.astralSources.size(), 1u);
    EXPECT_EQ(strike.astralSources[0].count, 5u);
    ASSERT_EQ(data.astralSourceStock.size(), 1u);
    EXPECT_EQ(data.astralSourceStock[0].objectTypeId, CREATURE_PRODUCT);
    EXPECT_EQ(data.astralSourceStock[0].count, 12000u);

    TResourceTemplate translator;
    // Has to be in place before getResourceString is called below, since that text is built from
    // the template.
    QCoreApplication::installTranslator(&translator);
    // Created with new because the imbuement data becomes its parent, as the parent check below
    // shows, and a QObject deletes its children. A source on the stack would be destroyed twice.
    auto* pSource = new TQmlAstralSource(strike.astralSources[0].name,
                                         m_services.pAppearanceInstanceFactory->createCumulativeObject(
                                             CREATURE_PRODUCT, 5, marok::appearances::TAnimationInfo{}),
                                         strike.astralSources[0].count, data.astralSourceStock[0].count);
    const TQmlImbuementData imbuement(strike, {pSource}, pSource->hasEnoughToImbue(), false);
    EXPECT_EQ(imbuement.getSuccessRateString(), QStringLiteral("75%"));
    EXPECT_EQ(imbuement.getGoldCostString(), QStringLiteral("12,500"));
    EXPECT_EQ(imbuement.getProtectionGoldCostString(), QStringLiteral("5,000"));
    // The sum of both costs: 12500 + 5000 = 17500. The texts group the digits in thousands, while
    // the number below stays plain.
    EXPECT_EQ(imbuement.getGoldPlusProtectionGoldCostString(), QStringLiteral("17,500"));
    EXPECT_EQ(imbuement.getGoldPlusProtectionGoldCost(), 17500);
    ASSERT_EQ(imbuement.getAstralSources().size(), 1);
    EXPECT_EQ(pSource->parent(), &imbuement);
    // The owned amount comes first and is shortened, 12000 to "12k"; the needed 5 follows.
    EXPECT_EQ(pSource->getResourceString(), QStringLiteral("12k of 5"));
    EXPECT_TRUE(pSource->hasEnoughToImbue());
    EXPECT_TRUE(imbuement.hasEnoughAstralSourcesForImbuement());
    EXPECT_EQ(pSource->getObjectID(), CREATURE_PRODUCT);
    EXPECT_EQ(pSource->getObjectCount(), 5u);
    QCoreApplication::removeTranslator(&translator);
}

TEST_F(ImbuingSession, RequestsResultsAndClosing)
{
    // The first message reads d5, slot 01, id 17 as the four bytes 11 00 00 00 with the lowest
    // first, then 01 for the protection. The others carry one byte of argument, except closing,
    // which is d7 alone.
    EXPECT_EQ(hexSentDuring([&] {
                  m_pHandler->applyImbuement(1, 17, true);
                  m_pHandler->applyClearingCharm(2);
                  m_pHandler->closeImbuingDialog();
                  m_pHandler->trackImbuements(true);
              }),
              (QStringList{"d5011100000001", "d602", "d7", "6001"}));

    using THandler = marok::imbuing::TImbuingProtocolMessageHandler;
    QSignalSpy results(m_pHandler.get(), &THandler::requestShowResultDialog);
    QSignalSpy closes(m_pHandler.get(), &THandler::requestCloseImbuingDialog);
    for (const quint8 kind : {0, 1, 2, 3, 10, 11, 20, 30})
        ASSERT_TRUE(m_pFeeder->feed(messageDialogBody(kind, QStringLiteral("result %1").arg(kind))));
    ASSERT_EQ(results.count(), 6) << "kinds 20 and 30 belong to other dialogs";
    // Six of the eight kinds give a result in the order fed (0, 1, 2, 3, 10, 11), so index 4 is
    // kind 10 and index 5 is kind 11.
    EXPECT_EQ(results[4][0].toString(), QStringLiteral("result 10"));
    EXPECT_EQ(results[5][0].toString(), QStringLiteral("result 11"));

    // Two separate events close the dialog: the message 236, which has no fields, and the player's
    // death. Each adds one signal.
    ASSERT_TRUE(m_pFeeder->feed(TWireWriter(236).bytes()));
    m_pSession->receive(marok::protobuf::protocol::GameserverMessageDead());
    EXPECT_EQ(closes.count(), 2);
}

TEST_F(ImbuingSession, DurationsAreKeptInMillisecondsAndABadSlotKeepsThePreviousList)
{
    const auto pDurations = m_pHandler->getImbuementDurationsStorage();
    QSignalSpy changes(pDurations.get(), &marok::imbuing::TImbuementDurationsStorage::imbuedObjectsChanged);
    ASSERT_TRUE(m_pFeeder->feed(durationsBody(6)));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(pDurations->getImbuedObjects().size(), 1u);
    const marok::imbuing::TImbuedObjectInformation& blade = pDurations->getImbuedObjects()[0];
    EXPECT_EQ(blade.inventorySlot, 6);
    ASSERT_TRUE(blade.pItem);
    EXPECT_EQ(blade.pItem->getAppearanceType().m_id, BLADE);
    // The unused slot stays in the list as an unoccupied entry, so an index here equals the slot's
    // position on the item.
    ASSERT_EQ(blade.imbuements.size(), 2u);
    EXPECT_TRUE(blade.imbuements[0].occupied);
    EXPECT_EQ(blade.imbuements[0].name, QStringLiteral("Strike"));
    // 3600 s from the wire times 1000.
    EXPECT_EQ(blade.imbuements[0].remainingMilliseconds, 3600000u);
    EXPECT_TRUE(blade.imbuements[0].isRunning);
    EXPECT_FALSE(blade.imbuements[1].occupied);
    EXPECT_EQ(blade.imbuements[1].remainingMilliseconds, 0u);

    // Slot 0 is refused although the feed itself succeeds: there is no change signal and the blade
    // in slot 6 remains. The list is read again afterwards, because a replaced list would leave
    // the reference above dangling.
    ASSERT_TRUE(m_pFeeder->feed(durationsBody(0)));
    EXPECT_EQ(changes.count(), 1);
    ASSERT_EQ(pDurations->getImbuedObjects().size(), 1u);
    EXPECT_EQ(pDurations->getImbuedObjects()[0].inventorySlot, 6);
}

TEST(ImbuingTexts, RatesCountsAndSlotSignals)
{
    struct TRateCase
    {
        double rate;
        const char* text;
    };
    // The rate is held as a fraction here: 0.333 is 33.3 percent and is shown without decimals as
    // "33%".
    for (const TRateCase& testCase : {TRateCase{1.0, "100%"}, TRateCase{0.333, "33%"}, TRateCase{0.0, "0%"}}) {
        TImbuementData data;
        data.successRate = testCase.rate;
        EXPECT_EQ(TQmlImbuementData(data, {}, false, true).getSuccessRateString(), QString(testCase.text));
    }
    // A source of which none are needed gives an empty text and not a pair of zeros. Without an
    // item the object id is 0, so a null item is allowed.
    EXPECT_TRUE(TQmlAstralSource("none", nullptr, 0, 0).getResourceString().isEmpty());
    EXPECT_FALSE(TQmlAstralSource("few", nullptr, 5, 3).hasEnoughToImbue());
    EXPECT_EQ(TQmlAstralSource("none", nullptr, 0, 0).getObjectID(), 0u);

    marok::imbuing::TQmlImbuementSlots slot;
    QSignalSpy changes(&slot, &marok::imbuing::TQmlImbuementSlots::changed);
    // A new slot is already inactive, so this call signals nothing. Switching it on signals once,
    // repeating that does not, and the new image source signals again, which makes 2.
    slot.setIsActiveInUi(false);
    slot.setIsActiveInUi(true);
    slot.setIsActiveInUi(true);
    slot.setImageSource(QStringLiteral("image://slot"));
    EXPECT_EQ(changes.count(), 2);

    const marok::imbuing::TQmlExistingImbuement existing(150000, QStringLiteral("1h"), 0.25);
    EXPECT_EQ(existing.getClearingGoldCostString(), QStringLiteral("150,000"));
}

}  // namespace imbuingsession_test
