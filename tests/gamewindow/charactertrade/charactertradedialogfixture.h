/*
 * Builds the auction dialog's part in a 900 by 700 window and joins it to a session double, so a
 * test can play both the player and the server. A test calls open() to hand over the opening
 * action, then the arrive helpers, which write ready data straight into the session's trade
 * storage with no bytes to parse. In the other direction sentDuring() runs an action and returns
 * the messages it queued as hex. SetUp creates part and session before the test body, and the
 * accessors dereference both without a check.
 */
#pragma once

// The character auction dialog with its real view, over the kit's objects and a session double
// whose requests become the bytes the server would see.
#include "dialogviewfixture.h"

#include "appearances/appearancesmanager.h"
#include "clientmessagebytes.h"
#include "game/gamesessionmetainfo.h"
#include "gameactions/marketactions.h"
#include "gamesessiondouble.h"
#include "gamewindow/charactertrade/charactertradedialogcontroller.h"
#include "kitassetroad.h"
#include "main/checkoutpaths.h"
#include "main/scopedtimezone.h"
#include "main/testwaits.h"
#include "trade/charactertradestorage.h"

#include <QTest>

#include <memory>

namespace marok::gamewindow::test {

using marok::trade::TCharacterTradeStorage;

// As Unix seconds these are 26 December 2029, 17:20, and midnight on 1 January 2030 in UTC, so the
// window is 5 days, 6 hours and 40 minutes long.
inline constexpr quint32 EARLIEST_END = 1893000000;
inline constexpr quint32 LATEST_END = 1893456000;

class CharacterTradeDialogTest : public DialogViewTest
{
protected:
    void SetUp() override
    {
        // The kit's objects: 130 "Iron Helm", 134 "Oak Shield", 105 "Marok Token".
        m_pKit = marok::test::assetkit::loadKitAssetRoad();
        // A fatal failure here skips the test body but not TearDown, which copes because resetting
        // an empty m_pPart does nothing.
        ASSERT_NE(m_pKit, nullptr);
        m_services.useAppearances(m_pKit->m_pAppearancesManager);
        DialogViewTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        m_pPart = createCharacterTradePart({&engine(), m_pDialogPlaceholder, contentItem(), nullptr});
        m_pSession = std::make_shared<marok::test::TSendingSessionDouble>(m_services);
        m_pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        m_pPart->connectToGameSession(m_pSession);
        showWindow(QSize(900, 700));
    }

    void TearDown() override
    {
        // The part holds pointers to the base fixture's engine and placeholder, so it goes before
        // the base is torn down.
        m_pPart.reset();
        DialogViewTest::TearDown();
    }

    TCharacterTradeDialogController& dialog() const { return m_pPart->controller(); }
    TCharacterTradeStorage& storage() const { return *m_pSession->getCharacterTradeStorage(); }
    QQuickItem* item(const QString& objectName) const { return findItem(dialog().dialogItem(), objectName); }
    // Hex is lower case without separators: the bytes 0x76 0x00 read as "7600".
    QStringList sentDuring(const std::function<void()>& act) const
    {
        QStringList sent;
        for (const auto& pEnvelope : marok::test::clientMessagesSentDuring(*m_pSession->getProtocolMessageQueue(), act))
            sent << QString::fromLatin1(marok::test::translatedClientMessage(pEnvelope).toHex());
        return sent;
    }
    static QStringList column(const QAbstractItemModel& model, const char* role)
    {
        QStringList values;
        const int roleId = model.roleNames().key(role, -1);
        for (int row = 0; row < model.rowCount(); ++row)
            values << model.index(row, 0).data(roleId).toString();
        return values;
    }
    // The object must be an item model, as the cast gives null for anything else and the result is
    // dereferenced at once.
    QAbstractItemModel& model(QObject* pModel) const { return *qobject_cast<QAbstractItemModel*>(pModel); }

    void open()
    {
        dialog().handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenTradeCharacterDialog>());
    }
    void arriveBaseData(quint32 lowestBid = 500, bool allFulfilled = true)
    {
        marok::trade::TCharacterTradeConfigurationData data;
        data.name = QStringLiteral("Aldric Vane");
        data.vocationText = QStringLiteral("Knight");
        data.worldTypeText = QStringLiteral("Open PvP");
        data.level = 42;
        data.outfitLookType = 201;
        data.minimumAuctionEndTimestamp = EARLIEST_END;
        data.maximumAuctionEndTimestamp = LATEST_END;
        data.minimumMinimumBid = lowestBid;
        // Only the second condition follows the parameter: with false, the level is still met and
        // the house is not.
        data.sellConditions = {{QStringLiteral("Level 20 or higher"), true},
                               {QStringLiteral("No house"), allFulfilled}};
        storage().setBaseData(data);
    }
    void arriveHighlights()
    {
        storage().setHighlightsItems({{130, 0, 1}, {134, 0, 2}});
        storage().setHighlightsStoreItems({{105, 0, 1234567}});
        storage().setHighlightsTextual({{0, QStringLiteral("Skills"), {{12, QStringLiteral("Magic level 80")}}}});
    }

    // Members are destroyed from the bottom up, so the session goes before the services it was
    // built on, and those before the kit whose appearances they use.
    std::unique_ptr<marok::assets::TAssetLoadingRoad> m_pKit;
    marok::test::TGameSessionServices m_services;
    std::unique_ptr<TCharacterTradePart> m_pPart;
    std::shared_ptr<marok::test::TSendingSessionDouble> m_pSession;
    const marok::test::TScopedTimeZone m_utc{"UTC"};
};

}  // namespace marok::gamewindow::test
