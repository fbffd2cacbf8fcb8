// The character information page inside the cyclopedia: the character's head, the categories
// that reach the tab, the statistics rows and the paged deaths as a player sees them.
#include "cyclopediadialogfixture.h"

#include "cyclopedia/characterinfostorage.h"
#include "cyclopedia/cyclopediaprotocolmessagehandler.h"
#include "cyclopedia/generalplayerstatisticsprovider.h"
#include "gamewindow/cyclopedia/characterinfodialogcontroller.h"
#include "main/testwaits.h"
#include "protobuf/protocol/gameclient_cyclopedia.pb.h"

#include <QTest>

#include <gtest/gtest.h>

namespace characterinfoview_test {

using marok::gamewindow::TCharacterInfoDialogController;
using marok::gamewindow::TCyclopediaDialogController;
using namespace marok::cyclopedia;

class CharacterInfoViewTest : public marok::gamewindow::test::CyclopediaDialogTest
{
protected:
    TCharacterInfoDialogController& tab() const { return dialog().characterInfoTab(); }
    TCharacterInfoStorage& storage() const { return *m_pSession->getCharacterInfoStorage(); }
    // Every text shown under the item, in tree order.
    QStringList textsUnder(QQuickItem* pRoot) const
    {
        QStringList texts;
        if (pRoot == nullptr)
            return texts;
        for (QQuickItem* pChild : pRoot->childItems()) {
            const QVariant text = pChild->property("text");
            if (pChild->isVisible() && text.isValid() && !text.toString().isEmpty())
                texts << text.toString();
            texts << textsUnder(pChild);
        }
        return texts;
    }
};

TEST_F(CharacterInfoViewTest, ShowsTheHeadTheStatisticsAndThePagedDeathsAndItsButtonsReachTheTab)
{
    open(2);
    ASSERT_EQ(dialog().dialogTab(), TCyclopediaDialogController::CharacterInfo);
    QQuickItem* pPage = item(QStringLiteral("characterInfoPage"));
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->property("controller").value<QObject*>(), &tab());
    EXPECT_TRUE(item(QStringLiteral("loadingText"))->isVisible());

    TCharacterBaseInformation base;
    base.name = QStringLiteral("Ayla <b>");
    base.title = QStringLiteral("Warden");
    base.vocation = QStringLiteral("Knight");
    base.level = 42;
    base.isOwnCharacter = true;
    storage().setBaseInformation(base);
    Q_EMIT storage().infoUpdated(CharacterInfoPageBaseInformation);
    EXPECT_EQ(itemText(QStringLiteral("characterName")), QStringLiteral("Ayla <b>"));
    EXPECT_EQ(itemText(QStringLiteral("characterTitle")), QStringLiteral("Warden"));
    EXPECT_EQ(item(QStringLiteral("characterName"))->property("textFormat").toInt(), int(Qt::PlainText));

    // The general statistics, from the category button.
    clickItem(item(QStringLiteral("category%1").arg(int(TCharacterInfoDialogController::GeneralStats))));
    EXPECT_EQ(tab().currentDataType(), CharacterInfoPageGeneralStatistics);
    marok::protobuf::protocol::CharacterInfoGeneralStatistics statistics;
    statistics.set_level(42);
    statistics.set_xp_boost_flag(true);
    storage().setGeneralStatistics(std::make_shared<TGeneralPlayerStatisticsProvider>(statistics));
    Q_EMIT storage().infoUpdated(CharacterInfoPageGeneralStatistics);
    EXPECT_FALSE(item(QStringLiteral("loadingText"))->isVisible());
    const QStringList statsTexts = textsUnder(item(QStringLiteral("statsList")));
    EXPECT_TRUE(statsTexts.contains(QStringLiteral("42"))) << statsTexts.join(", ").toStdString();
    EXPECT_TRUE(statsTexts.contains(englishText("charinfo_xp_boost_button")));
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-general"));

    // The deaths, page 1 of 2; the buttons reach the tab's paging.
    clickItem(item(QStringLiteral("category%1").arg(int(TCharacterInfoDialogController::Deaths))));
    EXPECT_EQ(tab().currentDataType(), CharacterInfoPageDeaths);
    marok::protobuf::protocol::CharacterInfoDeath death;
    death.set_time(1700000000);
    death.set_description("Slain by a <b>Grey Rat</b>");
    storage().setDeaths({death});
    storage().setDeathsPaging(1, 2);
    Q_EMIT storage().infoUpdated(CharacterInfoPageDeaths);
    const QStringList deathTexts = textsUnder(item(QStringLiteral("eventList")));
    EXPECT_TRUE(deathTexts.contains(QStringLiteral("Slain by a <b>Grey Rat</b>"))) << deathTexts.join(", ").toStdString();
    EXPECT_EQ(itemText(QStringLiteral("pageText")), englishText("charinfo_page_of").arg(1).arg(2));
    EXPECT_FALSE(item(QStringLiteral("previousPageButton"))->isEnabled());
    ASSERT_TRUE(item(QStringLiteral("nextPageButton"))->isEnabled());
    saveScreenshot(QStringLiteral("cyclopedia"), QStringLiteral("characterinfo-deaths"));
    std::vector<quint32> pages;
    QObject::connect(m_pSession->getCyclopediaProtocolMessageHandler().get(),
                     &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo, &tab(),
                     [&pages](const marok::protobuf::protocol::GameclientMessageOpenCyclopediaCharacterInfo& message) {
                         pages.push_back(message.page());
                     });
    clickItem(item(QStringLiteral("nextPageButton")));
    EXPECT_EQ(pages, std::vector<quint32>{2});
}

}  // namespace characterinfoview_test
