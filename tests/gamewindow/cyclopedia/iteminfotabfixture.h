/*
 * Prepares the item info tab for a test: the appearance and price services are filled first, the
 * base fixture then builds the session and dialog on them, and SetUp finally wires up what the
 * tests observe. Inspect requests are recorded in m_inspected as the handler emits them, while
 * sentDuring collects what reaches the protocol queue during one action. The accessors go through
 * m_pSession and dialog(), so they are usable only after SetUp has run.
 */
#pragma once

// The cyclopedia's item info tab over a session double whose requests reach its queue, with the
// kit's appearances and prices.
#include "appearances/appearanceinstancefactory.h"
#include "appearances/appearancesmanager.h"
#include "clientmessagebytes.h"
#include "creatures/creature.h"
#include "creatures/genericobjectgameactionprovider.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "cyclopedia/partyhuntstorage.h"
#include "cyclopediadialogfixture.h"
#include "game/characterconfigurationmanager.h"
#include "game/gameprotocolmessagehandler.h"
#include "game/gamesessionmetainfo.h"
#include "game/inspectobjectdata.h"
#include "gamewindow/cyclopedia/iteminfodialogcontroller.h"
#include "gamewindow/cyclopedia/monsterdialogcontroller.h"
#include "gamewindow/framework/qmlobjectcategory.h"
#include "gamewindow/inspect/inspectobjectqmldata.h"
#include "kitappearances.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameclient_outfits_contacts.pb.h"
#include "quickloot/quicklootblackwhiteliststorage.h"
#include "store/storegameactions.h"
#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace marok::gamewindow::test {

using marok::gamewindow::TItemInfoDialogController;

inline constexpr quint16 IRON_HELM = 130;
inline constexpr quint16 GUILD_CHARTER = 131;
inline constexpr quint16 FISHING_NET = 132;
inline constexpr quint16 RUSTY_HELM = 133;
inline constexpr quint16 BEAST_PELT = 140;
inline constexpr quint16 PEBBLE = 100;
inline constexpr int CREATURE_PRODUCTS = 24;
inline constexpr int SWORDS = 20;
inline constexpr int ALL_WEAPONS = 29;
inline constexpr quint32 OWN_ID = 0x10000001;

class ItemInfoTabTest : public CyclopediaDialogTest
{
protected:
    // The services are filled before the base SetUp because createSession constructs the session
    // from m_services. The steps after it use m_pSession and tab(), which need the base to have
    // run.
    void SetUp() override
    {
        const auto pKit = marok::test::appearances::sharedKitAppearances();
        m_services.pAppearancesManager = pKit;
        m_services.pAppearanceInstanceFactory = std::make_shared<marok::appearances::TAppearanceInstanceFactory>(pKit);
        m_services.pItemPriceStorage = std::make_shared<marok::cyclopedia::TItemPriceStorage>(pKit, nullptr);
        CyclopediaDialogTest::SetUp();
        m_pSession->setPremiumTimeStorage(m_pPremiumTimeStorage);
        // tracking() and quickLootList() dereference storages of this manager without a null
        // check, so a character's configuration is loaded before a test can reach for them.
        m_pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(7);
        tab().setClockService(m_services.pClock);
        // In Warning mode a broken model contract is logged and the test goes on, so look for it
        // in the output rather than among the failed expectations.
        m_pModelTester = std::make_unique<QAbstractItemModelTester>(
            &tab().itemList(), QAbstractItemModelTester::FailureReportingMode::Warning);
        // The connection has no context object, so it lasts as long as the handler does. The
        // lambda writes through this, which means the handler must not emit once the fixture is
        // gone.
        QObject::connect(m_pSession->getCyclopediaProtocolMessageHandler().get(),
                         &marok::cyclopedia::TCyclopediaProtocolMessageHandler::sendInspectObject,
                         [this](const marok::protobuf::protocol::GameclientMessageInspectObject& message) {
                             m_inspected.push_back(quint16(message.object_identifier().type_id()));
                         });
    }

    // Its handlers' requests reach its queue.
    std::shared_ptr<marok::game::IGameSession> createSession() override
    {
        m_pSession = std::make_shared<marok::test::TSendingSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        return m_pSession;
    }

    TItemInfoDialogController& tab() const { return dialog().itemInfoTab(); }
    marok::cyclopedia::TItemTrackingStorage& tracking() const
    {
        return *m_pSession->getCharacterConfigurationManager()->getItemTrackingStorage();
    }
    marok::quickloot::TQuickLootBlackWhitelistStorage& quickLootList() const
    {
        return *m_pSession->getCharacterConfigurationManager()->getQuickLootBlackWhitelistStorage();
    }
    void setPremium(bool premium) { m_pPremiumTimeStorage->setPremium(premium, 0); }
    // The display ids of the list's rows, in order.
    std::vector<int> listedIds() const
    {
        std::vector<int> ids;
        for (int row = 0; row < tab().itemList().rowCount(); ++row)
            ids.push_back(tab().itemList().displayTypeIdAt(row));
        return ids;
    }
    // The tables' lines as cells.
    static std::vector<QStringList> cells(const QStringList& lines)
    {
        // Empty cells are kept, so columns stay aligned: "a\t\tb" gives three cells, and an empty
        // line gives one empty cell.
        std::vector<QStringList> table;
        for (const QString& line : lines)
            table.push_back(line.split(QLatin1Char('\t')));
        return table;
    }
    QString inspectionText() const
    {
        // Drops the first line of the clipboard text and trims the rest, so "A\nB\nC" becomes
        // "B\nC". When inspectData() is null or of another type, the cast fails and the result is
        // empty.
        const auto* pData = qobject_cast<marok::gamewindow::TInspectObjectQMLData*>(tab().inspectData());
        return pData != nullptr ? pData->getClipboardReadyText().section(QLatin1Char('\n'), 1).trimmed() : QString();
    }
    QString loadingText() const
    {
        return QStringLiteral("%1: %2").arg(englishText("status"), englishText("iteminfo_loading_second_column"));
    }
    // The client messages the queue sends while `act` runs, as hexadecimal bytes.
    QStringList sentDuring(const std::function<void()>& act)
    {
        // Each message is translated before it is turned into hexadecimal, and the list keeps the
        // order in which the messages were collected. Nothing sent before or after `act` belongs
        // to it.
        QStringList bytes;
        for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            bytes << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
        return bytes;
    }

    std::unique_ptr<QAbstractItemModelTester> m_pModelTester;
    // Type ids in the order of the requests, repeats included. Nothing here clears it between
    // steps of one test.
    std::vector<quint16> m_inspected;
};

}  // namespace marok::gamewindow::test
