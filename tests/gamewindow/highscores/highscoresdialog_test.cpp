// The highscores dialog with its real view over a live session against the fake game server:
// the requests of opening, paging, filters and the own place as bytes, the answer's filters as
// indices, the loading image, the data age and the error page.
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "livedialogfixture.h"

#include "gameactions/dialogactions.h"
#include "gamewindow/highscores/highscoresdialogcontroller.h"
#include "highscores/highscoresentriesmodel.h"
#include "highscores/highscoresstorage.h"
#include "main/casenames.h"
#include "main/checkoutpaths.h"
#include "main/testwaits.h"

#include <QAbstractItemModel>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace highscoresdialog_test {

using marok::gamewindow::THighscoresDialogController;
using marok::test::waitLimitMilliseconds;

const char* const OPENING_REQUEST = "b10000ffffffff03004f574e00ff010014";
// Page 2 of 7 of "Alpha" (worlds Alpha and Beta), world types 0 and 2, protection 1, vocation 3
// of All and Sorcerers, category 5 of Experience and Magic; Bob, then the own character Zoe,
// highlighted; loyalty titles; points; made at DATA_TIME.
const char* const ALPHA_PAGE =
    "b100020500416c7068610400426574610500416c7068610200020102ffffffff0300416c6c030000000900536f7263657265"
    "72730300000002050a00457870657269656e63650605004d61676963050200070002150000000300426f6205004c6f79616c"
    "040500416c7068612c0100e8030000000000001600000003005a6f65060057617264656e030500416c706861fa0001840300"
    "0000000000010101803bb16a";
const char* const APPLY_REQUEST = "b10005030000000500416c70686102000201010014";
const char* const SHOW_ME_REQUEST = "b10105030000000500416c70686100ff14";
const qint64 DATA_TIME = 1790000000;

class HighscoresDialogTest : public marok::gamewindow::test::LiveDialogTest
{
protected:
    void SetUp() override
    {
        LiveDialogTest::SetUp();
        ASSERT_TRUE(marok::test::installClientTranslation()) << "build the client's translation first";
        provideDialogImages(marok::test::graphicsResourcesFile());
        marok::gamewindow::registerEveryFeatureQml();
        m_pDialogPlaceholder->setSize(QSizeF(900, 700));
        showWindow(QSize(900, 700));
        m_pHighscores = std::make_unique<THighscoresDialogController>(m_services.pClock, &engine(),
                                                                      m_pDialogPlaceholder);
    }

    void TearDown() override
    {
        stopLiveSession();
        m_pHighscores.reset();
        LiveDialogTest::TearDown();
    }

    void startWith(const QJsonArray& answers)
    {
        startLiveSession(
            answers, [this] { m_pHighscores->connectToGameSession(m_pSession); },
            [this] { m_pHighscores->connectToGameSession(nullptr); });
    }

    void open()
    {
        m_pHighscores->handleGameAction(std::make_shared<marok::gameactions::TGameActionOpenHighscoresDialog>());
    }

    QQuickItem* dialogItem(const char* name) const
    {
        return findItem(m_pHighscores->dialogItem(), QString::fromLatin1(name));
    }

    bool shows(const char* name) const
    {
        QQuickItem* pItem = dialogItem(name);
        return pItem != nullptr && pItem->isVisible();
    }

    std::vector<int> indices() const
    {
        return {m_pHighscores->indexOfSelectedWorld(), m_pHighscores->indexOfSelectedProtectionCategory(),
                m_pHighscores->indexOfSelectedVocation(), m_pHighscores->indexOfSelectedCategory()};
    }

    bool waitForAnswer()
    {
        return QTest::qWaitFor([&] { return !m_pHighscores->showLoadingComponent(); }, waitLimitMilliseconds());
    }

    std::unique_ptr<THighscoresDialogController> m_pHighscores;
};

TEST_F(HighscoresDialogTest, OpeningAnswerFiltersShowMeAndTheErrorPage)
{
    startWith({answer(OPENING_REQUEST, {ALPHA_PAGE}), answer(SHOW_ME_REQUEST, {"b101"})});
    ASSERT_TRUE(waitForWorldEntry());
    m_services.pClock->setMilliseconds(DATA_TIME * 1000 + 90000);

    // 1. Opening asks for the own world's list and shows the loading image.
    open();
    ASSERT_TRUE(marok::gamewindow::test::dialogShows(*m_pHighscores));
    EXPECT_TRUE(shows("loadingImage"));
    EXPECT_FALSE(shows("highscoreTable"));
    // No figure before the data: neither the age of a zero time nor page 0 of 0.
    QTest::qWait(0);
    EXPECT_EQ(m_pHighscores->dataActualisationText(), QString());
    EXPECT_EQ(dialogItem("dataAgeText")->property("text").toString(), QString());
    EXPECT_EQ(dialogItem("pageText")->property("text").toString(), QString());
    EXPECT_FALSE(dialogItem("nextPageButton")->isEnabled());
    ASSERT_TRUE(serverSees({OPENING_REQUEST}));

    // 2. The answer: its filters as indices into the lists, the rows, the age of the data.
    ASSERT_TRUE(waitForAnswer());
    EXPECT_EQ(indices(), (std::vector<int>{1, 2, 1, 0}));
    EXPECT_EQ(m_pHighscores->availableWorlds(), (QStringList{englishText("highscores_worlds_all"), "Alpha", "Beta"}));
    EXPECT_EQ(m_pHighscores->valueType(), THighscoresDialogController::Points);
    EXPECT_EQ(m_pHighscores->selectedWorldTypes(), (std::vector<int>{0, 2}));
    EXPECT_EQ(m_pHighscores->dataActualisationText(),
              englishText("highscores_refreshtext").arg(englishText("time_minutes").arg(2)));
    EXPECT_TRUE(shows("highscoreTable"));
    EXPECT_FALSE(shows("loadingImage"));
    QTest::qWait(0);
    EXPECT_EQ(dialogItem("pageText")->property("text").toString(), englishText("count_slash_total").arg(2).arg(7));
    auto* pModel = m_pHighscores->highscoreData()->getHighscoreEntryModel();
    ASSERT_EQ(pModel->rowCount(), 2);
    EXPECT_EQ(pModel->index(1).data(marok::highscores::THighscoresEntriesModel::CharacterRole).toString(), "Zoe");
    EXPECT_TRUE(pModel->index(1).data(marok::highscores::THighscoresEntriesModel::IsOwnCharacterRole).toBool());
    // The combo boxes show the answer's choices.
    QTest::qWait(0);
    EXPECT_EQ(findItem(dialogItem("worldFilter"), "worldFilterCombo")->property("currentText").toString(), "Alpha");
    EXPECT_EQ(findItem(dialogItem("vocationFilter"), "vocationFilterCombo")->property("currentText").toString(),
              "Sorcerers");
    EXPECT_TRUE(dialogItem("worldType2")->property("checked").toBool());
    EXPECT_FALSE(dialogItem("worldType1")->property("checked").toBool());
    saveScreenshot(QStringLiteral("highscores"), QStringLiteral("page"));

    // 3. Toggling a world type twice restores the selection and sends nothing.
    const int framesBefore = m_server.events("frame").size();
    clickItem(dialogItem("worldType4"));
    clickItem(dialogItem("worldType4"));
    m_pHighscores->toggleSelectedWorldType(7);
    m_pHighscores->toggleSelectedWorldType(-1);
    EXPECT_EQ(m_pHighscores->selectedWorldTypes(), (std::vector<int>{0, 2}));
    EXPECT_FALSE(m_pHighscores->showLoadingComponent());

    // 4. Apply sends the chosen filters for page 1, show me the own place without world types.
    clickItem(dialogItem("submitButton"));
    ASSERT_TRUE(serverSees({APPLY_REQUEST}));
    EXPECT_TRUE(m_pHighscores->showLoadingComponent());
    EXPECT_EQ(m_server.events("frame").size(), framesBefore + 1);
    m_pHighscores->onClickedShowMyPlaceButton();
    ASSERT_TRUE(serverSees({SHOW_ME_REQUEST}));

    // 5. A connection or database error: no data, and no loading image.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_pHighscores->dataAvailable(); }, waitLimitMilliseconds()));
    EXPECT_FALSE(m_pHighscores->showLoadingComponent());
    EXPECT_TRUE(shows("noDataText"));
    EXPECT_EQ(dialogItem("noDataText")->property("text").toString(), englishText("highscores_no_data"));
    EXPECT_FALSE(shows("pagingRow"));
    saveScreenshot(QStringLiteral("highscores"), QStringLiteral("no_data"));

    clickItem(dialogItem("closeButton"));
    EXPECT_EQ(m_pHighscores->dialogItem(), nullptr);
}

TEST_F(HighscoresDialogTest, PagesAtTheEndsSendNothingAndAnAnswerWhileClosedIsResetByTheNextOpening)
{
    startWith({answer(OPENING_REQUEST, {ALPHA_PAGE})});
    ASSERT_TRUE(waitForWorldEntry());
    open();
    ASSERT_TRUE(waitForAnswer());
    const auto pStorage = m_pSession->getHighscoresStorage();

    // Page 1 of 1: neither previous nor next sends.
    marok::highscores::THighscoresPage onlyPage = pStorage->getPageData();
    onlyPage.page = 1;
    onlyPage.totalPages = 1;
    pStorage->storePage(onlyPage);
    const int frames = m_server.events("frame").size();
    m_pHighscores->onClickedPreviousPage();
    m_pHighscores->onClickedNextPage();
    QTest::qWait(100);
    EXPECT_EQ(m_server.events("frame").size(), frames);
    EXPECT_FALSE(m_pHighscores->showLoadingComponent()) << "only a request shows the loading image";

    // An answer while closed replaces data and indices; the next opening starts over.
    m_pHighscores->requestClose();
    marok::highscores::THighscoresPage unlisted = onlyPage;
    unlisted.world = QStringLiteral("Gamma");
    unlisted.valueType = 7;
    pStorage->storePage(unlisted);
    EXPECT_EQ(m_pHighscores->indexOfSelectedWorld(), 0) << "a world not listed is all worlds";
    EXPECT_EQ(m_pHighscores->valueType(), THighscoresDialogController::Points);
    m_pHighscores->showDialog();
    EXPECT_EQ(indices(), (std::vector<int>{-1, -1, -1, -1}));
    EXPECT_TRUE(m_pHighscores->showLoadingComponent());
    EXPECT_TRUE(shows("loadingImage"));
    saveScreenshot(QStringLiteral("highscores"), QStringLiteral("loading"));

    // The own character not in the list (code 2) ends the loading image and keeps the page.
    pStorage->storeError(2);
    EXPECT_FALSE(m_pHighscores->showLoadingComponent());
    EXPECT_TRUE(m_pHighscores->dataAvailable());
}

// The filters, the world types, apply, the paging and close take Tab in reading order, each
// drawing its focus, and the keyboard alone chooses a filter and applies it.
TEST_F(HighscoresDialogTest, TabGoesRoundTheFiltersAndButtonsAndTheArrowsChooseAFilter)
{
    startWith({answer(OPENING_REQUEST, {ALPHA_PAGE})});
    ASSERT_TRUE(waitForWorldEntry());
    open();
    ASSERT_TRUE(waitForAnswer());
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogItem("worldFilterCombo")->hasActiveFocus(); }))
        << "Tab from the dialog reaches its first filter";
    expectTabRoundBothWays({"protectionFilterCombo", "vocationFilterCombo", "categoryFilterCombo", "worldType0",
                            "worldType1", "worldType2", "worldType3", "worldType4", "submitButton", "showMeButton",
                            "firstPageButton", "previousPageButton", "nextPageButton", "lastPageButton", "closeButton",
                            "worldFilterCombo"},
                           40);

    QTest::keyClick(&window(), Qt::Key_Tab);
    QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(dialogItem("vocationFilterCombo")->hasActiveFocus());
    QTest::keyClick(&window(), Qt::Key_Up);
    EXPECT_EQ(m_pHighscores->indexOfSelectedVocation(), 0);
    saveScreenshot(QStringLiteral("highscores"), QStringLiteral("tab_vocation_filter"));
    for (int press = 0; press < 7 && !dialogItem("submitButton")->hasActiveFocus(); ++press)
        QTest::keyClick(&window(), Qt::Key_Tab);
    ASSERT_TRUE(dialogItem("submitButton")->hasActiveFocus());
    const int framesBefore = m_server.events("frame").size();
    QTest::keyClick(&window(), Qt::Key_Space);
    EXPECT_TRUE(m_pHighscores->showLoadingComponent());
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return m_server.events("frame").size() > framesBefore; }, waitLimitMilliseconds()))
        << "Space on apply sends the filters";
}

struct TValueTypeCase
{
    std::string name;
    int valueType;
    THighscoresDialogController::EValueType shown;
    const char* scoreTitleId;
};

class HighscoresValueTypes
    : public HighscoresDialogTest
    , public ::testing::WithParamInterface<TValueTypeCase>
{
};

TEST_P(HighscoresValueTypes, NameTheScoreColumn)
{
    startWith({answer(OPENING_REQUEST, {ALPHA_PAGE})});
    ASSERT_TRUE(waitForWorldEntry());
    open();
    ASSERT_TRUE(waitForAnswer());
    marok::highscores::THighscoresPage page = m_pSession->getHighscoresStorage()->getPageData();
    page.valueType = GetParam().valueType;
    m_pSession->getHighscoresStorage()->storePage(page);
    EXPECT_EQ(m_pHighscores->valueType(), GetParam().shown);
    QTest::qWait(0);
    QQuickItem* pTitle = dialogItem("columnTitle6");
    ASSERT_NE(pTitle, nullptr);
    EXPECT_EQ(pTitle->childItems().front()->property("text").toString(), englishText(GetParam().scoreTitleId));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HighscoresValueTypes,
    ::testing::Values(
        TValueTypeCase{"Skill", 0, THighscoresDialogController::Skill, "highscores_score_column_title_level"},
        TValueTypeCase{"Points", 1, THighscoresDialogController::Points, "highscores_score_column_title_points"},
        TValueTypeCase{"Score", 2, THighscoresDialogController::Score, "highscores_score_column_title_score"},
        TValueTypeCase{"Unknown", 7, THighscoresDialogController::Points, "highscores_score_column_title_points"}),
    marok::test::TCaseNameMember());

}  // namespace highscoresdialog_test
