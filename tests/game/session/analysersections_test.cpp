// The analysers' per-character sections through the session's real configuration manager, in a
// temporary user-data directory: what a save writes and what the next session loads.
#include "gamesessiondouble.h"
#include "kitsessionservices.h"

#include "appearances/appearanceinstancefactory.h"
#include "cyclopedia/gainwastestorage.h"
#include "cyclopedia/huntingsessionstorage.h"
#include "cyclopedia/itempricestorage.h"
#include "cyclopedia/itemtrackingstorage.h"
#include "game/characterconfigurationmanager.h"
#include "game/gamesessionmetainfo.h"
#include "kitappearances.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace analysersections_test {

constexpr quint32 ANALYSER_CHARACTER = 7;

// Several sessions can run one after another over the same services and directory, which is how a
// test plays a restart: save in one session, drop it, then load the next.
struct TAnalyserSessions
{
    TAnalyserSessions()
    {
        // Redirected before any session exists, so that the character's files are read and written
        // below the temporary directory.
        services.pFileSystemHelper->setUserDataDirectory(QDir(userData.path()));
        marok::test::useKitAppearances(services);
    }
    // Each call builds a new session, initializes it and only then loads the character. State held
    // by the services outlives the session, so a test that wants a true restart has to clear it
    // itself.
    std::shared_ptr<marok::test::TGameSessionDouble> loadSession()
    {
        auto pSession = std::make_shared<marok::test::TGameSessionDouble>(services);
        pSession->initialize(std::make_shared<marok::game::TSessiondumpGameSessionMetaInfo>());
        pSession->getCharacterConfigurationManager()->loadConfigurationForCharacter(ANALYSER_CHARACTER);
        return pSession;
    }
    QJsonObject savedFile(const QString& key) const
    {
        QFile file(services.pFileSystemHelper->getCharacterDataSubdirectory(QString::number(ANALYSER_CHARACTER))
                       .filePath(key + QStringLiteral(".json")));
        // An EXPECT, because a fatal ASSERT can't be used in a function that returns a value. If
        // the file can't be opened, the read yields nothing and the caller gets an empty object.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << key.toStdString();
        return QJsonDocument::fromJson(file.readAll()).object();
    }
    void writeFile(const QString& key, const char* json) const
    {
        const QDir directory = services.pFileSystemHelper->getCharacterDataSubdirectory(
            QString::number(ANALYSER_CHARACTER));
        // Opening a file for writing creates the file but not its parent directories, and no save
        // has run yet to make them.
        ASSERT_TRUE(QDir().mkpath(directory.path()));
        QFile file(directory.filePath(key + QStringLiteral(".json")));
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(json);
    }

    // Declared before the services, so it is created first and destroyed last: the directory
    // exists for as long as the services do.
    QTemporaryDir userData;
    marok::test::TGameSessionServices services;
};

TEST(AnalyserSections, WhatTheUserSetSurvivesASaveAndTheNextSessionsLoad)
{
    TAnalyserSessions sessions;
    ASSERT_TRUE(sessions.userData.isValid());
    auto pSession = sessions.loadSession();
    auto pManager = pSession->getCharacterConfigurationManager();
    auto pPrices = pManager->getItemPriceStorage();
    pPrices->setLootValueSource(140, marok::cyclopedia::ELootValueSource::Market);
    // Set, yet absent from the file expected below: only the Market choice for 140 is written
    // there.
    pPrices->setLootValueSource(141, marok::cyclopedia::ELootValueSource::Npc);
    pPrices->setCustomSalePrice(141, 500);
    // A custom price of 0 is not written either, so 142 does not appear in the file.
    pPrices->setCustomSalePrice(142, 0);
    auto pTracking = pManager->getItemTrackingStorage();
    ASSERT_TRUE(pTracking->addTrackedItem(140, false, true));
    pTracking->setAutoTrackThreshold(5000);
    pManager->getGainWasteStorage()->setGainGaugeVisible(false);
    pManager->getGainWasteStorage()->setWasteGaugeTarget(1234.5);
    pManager->getHuntingSessionStorage()->setShowBaseXp(true);
    pManager->saveConfiguration();

    // The whole object is compared, so an extra entry for 141's source or 142's price would fail
    // as surely as a missing one.
    EXPECT_EQ(sessions.savedFile(QStringLiteral("itemprices")),
              QJsonDocument::fromJson(R"({"primaryLootValueSources": {"140": "market"},
                                          "customSalePrices": {"141": 500}})")
                  .object());
    const QJsonObject tracking = sessions.savedFile(QStringLiteral("itemtracking"));
    EXPECT_EQ(tracking.value("autoTrackAboveValue").toInt(), 5000);
    ASSERT_EQ(tracking.value("trackedItems").toArray().size(), 1);
    EXPECT_EQ(tracking.value("trackedItems").toArray()[0].toObject().value("objectType").toInt(), 140);

    // The snapshots are taken while the first session still lives and before the price storage is
    // emptied; they are what the next load is measured against.
    const QJsonObject prices = pPrices->toJson();
    const QJsonObject trackingSection = pTracking->toJson();
    const QJsonObject gainWaste = pManager->getGainWasteStorage()->toJson();
    const QJsonObject hunting = pManager->getHuntingSessionStorage()->toJson();
    // The price storage belongs to the client: forget what it holds, as a restart would.
    pPrices->fromJson(QJsonObject{});
    // The old session is gone before the new one starts. The manager is fetched again below, as
    // the old pointer came from the dropped session.
    pSession.reset();
    pSession = sessions.loadSession();
    pManager = pSession->getCharacterConfigurationManager();
    EXPECT_EQ(pManager->getItemPriceStorage()->toJson(), prices);
    EXPECT_EQ(pManager->getItemTrackingStorage()->toJson(), trackingSection);
    EXPECT_EQ(pManager->getGainWasteStorage()->toJson(), gainWaste);
    EXPECT_EQ(pManager->getHuntingSessionStorage()->toJson(), hunting);
    // Asked directly as well: a setting that toJson left out would be missing from both snapshots,
    // and they would still compare equal.
    EXPECT_TRUE(pManager->getHuntingSessionStorage()->getShowBaseXp());
}

TEST(AnalyserSections, GaugeTargetsOutsideTheirRangeLoadClamped)
{
    TAnalyserSessions sessions;
    ASSERT_TRUE(sessions.userData.isValid());
    // Written before the session loads. -5 lies below the range and 3e9 above it, so each gauge
    // tests one end.
    sessions.writeFile(QStringLiteral("gainandwaste"), R"({"gainGaugeTarget": -5, "wasteGaugeTarget": 3e9})");
    const auto pSession = sessions.loadSession();
    const auto pGainWaste = pSession->getCharacterConfigurationManager()->getGainWasteStorage();
    EXPECT_EQ(pGainWaste->getGainGaugeTarget(), 0.0);
    // 3e9 comes back as 2147483647, the largest signed 32-bit integer, and -5 as 0.
    EXPECT_EQ(pGainWaste->getWasteGaugeTarget(), 2147483647.0);
    // The manager merges the file over what the section held, so the flags keep their values.
    EXPECT_TRUE(pGainWaste->getGainGraphVisible());
}

}  // namespace analysersections_test
