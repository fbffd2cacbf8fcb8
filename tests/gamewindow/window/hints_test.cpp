// The start screen's hint: downloaded at most once an hour and then picked from the cache, the
// defaults after a failed download, answers for another address ignored, and its links.
#include "gamewindowfixture.h"

#include "config/clientoptions.h"
#include "gameactions/objectactions.h"
#include "gameactions/websiteactions.h"
#include "input/mouseinputmapper.h"
#include "main/casenames.h"
#include "main/quickviewfixture.h"
#include "main/testwaits.h"

#include <QSignalSpy>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

class StartScreenHints : public GameWindowTest
{
protected:
    int hintRequests() const { return int(m_server.requestedPaths().count(QByteArrayLiteral("/hints.json"))); }

    // A point of the hint text, in its own coordinates, over the link to `url`.
    bool findLinkPoint(QQuickItem* pText, const QString& url, QPointF& point) const
    {
        for (qreal y = 1; y < pText->height(); y += 2) {
            for (qreal x = 1; x < pText->width(); x += 2) {
                QString link;
                QMetaObject::invokeMethod(pText, "linkAt", Q_RETURN_ARG(QString, link), Q_ARG(qreal, x),
                                          Q_ARG(qreal, y));
                if (link == url) {
                    point = QPointF(x, y);
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(StartScreenHints, DownloadsOncePerHourAndPicksFromTheCacheInBetween)
{
    createController(false);
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pController->hintAreaTitle() == QStringLiteral("Fishing"); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pController->hintAreaRichText(),
              QStringLiteral("<style>a { color: #c0c0c0; }</style>Use a rod on water."));

    m_pClock->advanceMilliseconds(3599 * 1000);
    m_pController->updateHint();
    EXPECT_EQ(hintRequests(), 1);

    m_pClock->advanceMilliseconds(1000);
    m_pController->updateHint();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hintRequests() == 2; }, marok::test::waitLimitMilliseconds()));

    // A clock that went back downloads again.
    QTest::qWait(50);
    m_pClock->advanceMilliseconds(-7200 * 1000);
    m_pController->updateHint();
    ASSERT_TRUE(QTest::qWaitFor([this] { return hintRequests() == 3; }, marok::test::waitLimitMilliseconds()));
}

TEST_F(StartScreenHints, AFailedDownloadShowsTheDefaultsAndAnotherAddressChangesNothing)
{
    marok::test::TFakeHttpResponse missing;
    missing.status = 404;
    m_server.setResponse("/hints.json", missing);
    createController();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !m_pController->hintAreaTitle().isEmpty(); },
                                marok::test::waitLimitMilliseconds()));
    EXPECT_EQ(m_pController->hintAreaTitle(), qtTrId("hint_area_title"));
    EXPECT_EQ(m_pController->hintAreaRichText(), qtTrId("default_hint"));
    showWindow(QSize(1280, 800));
    saveScreenshot(QStringLiteral("gamewindow"), QStringLiteral("hint-fallback"));

    QSignalSpy title(m_pController.get(), &TGameWindowController::hintAreaTitleChanged);
    m_pController->onHintDownloadSuccess(m_server.url(QStringLiteral("/other.json")),
                                         R"([{"title": "Elsewhere", "richText": "x"}])");
    EXPECT_EQ(title.count(), 0);
    m_pController->onHintDownloadSuccess(m_hintsUrl, R"([{"title": "Here", "richText": "y"}])");
    EXPECT_EQ(m_pController->hintAreaTitle(), QStringLiteral("Here"));
}

// A tip shown without a server teaches a click of the scheme a new player has: the click it
// names (in its English text) does what it says in the default control scheme.
struct TFallbackTipCase
{
    std::string name;
    const char* textId;
    QStringList namedKeys;  // the words of the English text that name the click
    Qt::MouseButton button;
    Qt::KeyboardModifiers modifiers;
    int expectedActionType;
};
MAROK_PRINT_CASE_AS(TFallbackTipCase, testCase.name)

class FallbackTips : public ::testing::TestWithParam<TFallbackTipCase>
{
};

TEST_P(FallbackTips, NameAClickOfTheDefaultControlScheme)
{
    const marok::test::TScopedClientTranslation english;
    ASSERT_TRUE(english.isLoaded()) << "build the client's translation first";
    const QString tip = qtTrId(GetParam().textId);
    for (const QString& key : GetParam().namedKeys)
        EXPECT_TRUE(tip.contains(key)) << tip.toStdString() << " does not name " << key.toStdString();

    const config::TClientOptions options;
    input::TMouseInputToGameActionMapper mapper;
    input::insertBuiltInControlSchemes(mapper);
    mapper.setControlScheme(quint8(options.getControlScheme()));
    const std::vector<int> types = mapper.getGameActionTypes(input::MOUSE_INPUT_AREA_GAME_WORLD, GetParam().button,
                                                             int(GetParam().modifiers));
    ASSERT_FALSE(types.empty()) << "the default scheme binds nothing to that click";
    EXPECT_EQ(types.front(), GetParam().expectedActionType);
}

INSTANTIATE_TEST_SUITE_P(Tips, FallbackTips,
                         ::testing::Values(TFallbackTipCase{
                             "LookAtACreature",
                             "default_hint",
                             {QStringLiteral("Shift"), QStringLiteral("click"), QStringLiteral("look")},
                             Qt::LeftButton,
                             Qt::ShiftModifier,
                             gameactions::TGameActionLook::TYPE_ID}),
                         marok::test::TCaseNameMember());

struct THintLinkCase
{
    std::string name;
    QString url;
};

class StartScreenHintLinks
    : public StartScreenHints
    , public ::testing::WithParamInterface<THintLinkCase>
{
};

// Whatever the address, the click publishes it as it is: the website handler decides what opens.
TEST_P(StartScreenHintLinks, AClickOnALinkOfTheHintPublishesItsAddress)
{
    const QString url = GetParam().url;
    marok::test::TFakeHttpResponse hints;
    hints.body = QStringLiteral(R"([{"title": "Guides", "richText": "Read the <a href=\"%1\">first guide</a> soon."}])")
                     .arg(url)
                     .toUtf8();
    m_server.setResponse("/hints.json", hints);
    createController();
    showWindow(QSize(1280, 800));
    ASSERT_TRUE(QTest::qWaitFor([this] { return m_pController->hintAreaTitle() == QStringLiteral("Guides"); },
                                marok::test::waitLimitMilliseconds()));
    QQuickItem* pText = item("hintText");
    ASSERT_NE(pText, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([pText] { return pText->property("text").toString().contains("first guide"); },
                                marok::test::waitLimitMilliseconds()));
    QPointF linkPoint;
    ASSERT_TRUE(findLinkPoint(pText, url, linkPoint));
    m_published.clear();

    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, pText->mapToScene(linkPoint).toPoint());

    ASSERT_EQ(publishedTypes(), std::vector<int>{gameactions::TGameActionOpenUrl::TYPE_ID});
    EXPECT_EQ(std::static_pointer_cast<gameactions::TGameActionOpenUrl>(m_published.front())->getUrl(), url);
    saveScreenshot(QStringLiteral("gamewindow"),
                   QStringLiteral("hint-link-") + QString::fromStdString(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Addresses, StartScreenHintLinks,
                         ::testing::Values(THintLinkCase{"Web", "https://guides.example.invalid/start?page=2"},
                                           THintLinkCase{"LocalFile", "file:///etc/passwd"}),
                         marok::test::TCaseNameMember());

}  // namespace

}  // namespace marok::gamewindow::test
