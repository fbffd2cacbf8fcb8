// Web-page actions: each reads its configured address and builds its URL; only http and https
// addresses reach the opener, which stands in for the browser here.
#include "config/marokconfig.h"
#include "gameactions/websiteactions.h"
#include "input/openwebsitegameactionhandler.h"
#include "main/casenames.h"
#include "main/qtprinters.h"

#include <gtest/gtest.h>

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <functional>

using marok::gameactions::IGameAction;
using marok::input::TOpenWebsiteGameActionHandler;
using namespace marok::gameactions;
using namespace marok::input;

namespace {

// The test's own configuration file: every key of the "URLS" group with an address of its own.
class WebPages : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_directory.isValid());
        auto pSettings = std::make_unique<QSettings>(m_directory.filePath("config.ini"), QSettings::IniFormat);
        pSettings->beginGroup("URLS");
        for (const char* key :
             {"marokStoreGetCoinsUrl", "marokPageUrl", "createAccountUrl", "accessAccountUrl", "brantelUrl",
              "manualUrl", "faqUrl", "lostAccountUrl", "premiumFeaturesUrl", "liveStreamMarokUrl",
              "videoStreamMarokUrl", "createTournamentCharacterUrl", "tournamentDetailsUrl"})
            pSettings->setValue(key, QStringLiteral("https://pages.example.invalid/%1").arg(key));
        pSettings->setValue("getPremiumUrl", "https://shop.example.invalid/premium?source=");
        pSettings->setValue("limesurveyUrl", "https://survey.example.invalid/index.php/");
        pSettings->endGroup();
        m_pConfig = std::make_shared<marok::config::TMarokConfig>(std::move(pSettings));
        m_pHandler = std::make_unique<TOpenWebsiteGameActionHandler>(m_pConfig, [this](const QUrl& url) {
            m_opened.push_back(url);
            return m_browserOpens;
        });
    }

    void setUrl(const QString& key, const QString& value)
    {
        auto pSettings = std::make_unique<QSettings>(m_directory.filePath("config.ini"), QSettings::IniFormat);
        pSettings->setValue("URLS/" + key, value);
        pSettings->sync();
        m_pHandler = std::make_unique<TOpenWebsiteGameActionHandler>(
            std::make_shared<marok::config::TMarokConfig>(std::move(pSettings)), [this](const QUrl& url) {
                m_opened.push_back(url);
                return m_browserOpens;
            });
    }

    QTemporaryDir m_directory;
    std::shared_ptr<marok::config::TMarokConfig> m_pConfig;
    std::unique_ptr<TOpenWebsiteGameActionHandler> m_pHandler;
    std::vector<QUrl> m_opened;
    bool m_browserOpens = true;
};

struct TPageCase
{
    std::string name;
    std::function<std::shared_ptr<IGameAction>()> make;
    QString url;
};
MAROK_PRINT_CASE_AS(TPageCase, testCase.name)

class WebPageUrls
    : public WebPages
    , public ::testing::WithParamInterface<TPageCase>
{
};

TEST_P(WebPageUrls, OpenTheirConfiguredAddress)
{
    m_pHandler->handleGameAction(GetParam().make());
    EXPECT_EQ(m_opened, std::vector<QUrl>{QUrl(GetParam().url)});
}

std::function<std::shared_ptr<IGameAction>()> simple(int typeId)
{
    return [typeId] { return std::make_shared<TGameActionSimple>(typeId); };
}

QString page(const char* key)
{
    return QStringLiteral("https://pages.example.invalid/%1").arg(key);
}

INSTANTIATE_TEST_SUITE_P(
    WebPages, WebPageUrls,
    ::testing::Values(
        TPageCase{"GetPremiumAppendsItsNumber", [] { return std::make_shared<TGameActionOpenGetPremiumUrl>(42); },
                  "https://shop.example.invalid/premium?source=42"},
        TPageCase{"StoreCoins", simple(174), page("marokStoreGetCoinsUrl")},
        TPageCase{"HomePage", simple(175), page("marokPageUrl")},
        TPageCase{"CreateAccount", simple(176), page("createAccountUrl")},
        TPageCase{"AccessAccount", simple(177), page("accessAccountUrl")},
        TPageCase{"Brantel", simple(178), page("brantelUrl")}, TPageCase{"Manual", simple(179), page("manualUrl")},
        TPageCase{"Faq", simple(180), page("faqUrl")},
        TPageCase{"Survey", [] { return std::make_shared<TGameActionOpenSurveyUrl>(7, "abc123"); },
                  "https://survey.example.invalid/index.php/7/lang-en?token=abc123"},
        TPageCase{"LostAccount", simple(182), page("lostAccountUrl")},
        TPageCase{"PremiumFeatures", simple(183), page("premiumFeaturesUrl")},
        TPageCase{"LiveStream", simple(184), page("liveStreamMarokUrl")},
        TPageCase{"VideoStream", simple(185), page("videoStreamMarokUrl")},
        TPageCase{"CreateTournamentCharacter", simple(186), page("createTournamentCharacterUrl")},
        TPageCase{"TournamentDetails", simple(187), page("tournamentDetailsUrl")},
        TPageCase{"GivenUrl", [] { return std::make_shared<TGameActionOpenUrl>("http://news.example.invalid/a?b=c"); },
                  "http://news.example.invalid/a?b=c"}),
    marok::test::TCaseNameMember());

TEST_F(WebPages, ASurveyTokenCannotChangeTheStructureOfTheUrl)
{
    m_pHandler->handleGameAction(std::make_shared<TGameActionOpenSurveyUrl>(7, "a&b=c#frag/../x y"));
    ASSERT_EQ(m_opened.size(), 1u);
    const QUrl& url = m_opened[0];
    EXPECT_EQ(url.host(), "survey.example.invalid");
    EXPECT_EQ(url.path(), "/index.php/7/lang-en");
    EXPECT_FALSE(url.hasFragment());
    const QUrlQuery query(url);
    ASSERT_EQ(query.queryItems().size(), 1);
    EXPECT_EQ(query.queryItemValue("token", QUrl::FullyDecoded), "a&b=c#frag/../x y");
}

struct TRefusedCase
{
    std::string name;
    QString url;
};
MAROK_PRINT_CASE_AS(TRefusedCase, testCase.name)

class RefusedUrls
    : public WebPages
    , public ::testing::WithParamInterface<TRefusedCase>
{
};

TEST_P(RefusedUrls, NeverReachTheBrowser)
{
    m_pHandler->handleGameAction(std::make_shared<TGameActionOpenUrl>(GetParam().url));
    EXPECT_TRUE(m_opened.empty());
}

INSTANTIATE_TEST_SUITE_P(WebPages, RefusedUrls,
                         ::testing::Values(TRefusedCase{"Empty", ""}, TRefusedCase{"File", "file:///etc/passwd"},
                                           TRefusedCase{"Script", "javascript:alert(1)"},
                                           TRefusedCase{"Ftp", "ftp://files.example.invalid/x"},
                                           TRefusedCase{"NoScheme", "www.example.invalid"},
                                           TRefusedCase{"NoHost", "https://"}),
                         marok::test::TCaseNameMember());

TEST_F(WebPages, AnUnsetOrNonWebAddressOfAKeyIsNotOpened)
{
    setUrl("faqUrl", "");
    m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(180));
    setUrl("manualUrl", "file:///tmp/manual.html");
    m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(179));
    EXPECT_TRUE(m_opened.empty());
}

// Without a browser the player is told the address, which stays whole.
TEST_F(WebPages, APageNoBrowserOpenedIsToldWithItsAddress)
{
    QSignalSpy notOpened(m_pHandler.get(), &TOpenWebsiteGameActionHandler::pageNotOpened);
    m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(177));
    EXPECT_EQ(notOpened.count(), 0) << "a browser opened it";
    m_browserOpens = false;
    m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(177));
    ASSERT_EQ(notOpened.count(), 1);
    EXPECT_EQ(notOpened.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://pages.example.invalid/accessAccountUrl")));

    // What the player is shown carries no user information and no survey token; the browser gets
    // the whole address.
    m_pHandler->handleGameAction(std::make_shared<TGameActionOpenSurveyUrl>(7, "abc123"));
    ASSERT_EQ(notOpened.count(), 2);
    EXPECT_EQ(m_opened.back(), QUrl(QStringLiteral("https://survey.example.invalid/index.php/7/lang-en?token=abc123")));
    EXPECT_EQ(notOpened.at(1).at(0).toUrl(),
              QUrl(QStringLiteral("https://survey.example.invalid/index.php/7/lang-en")));
    setUrl("accessAccountUrl", "https://player:pass@pages.example.invalid/account?subtopic=manage");
    QSignalSpy notOpenedAgain(m_pHandler.get(), &TOpenWebsiteGameActionHandler::pageNotOpened);
    m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(177));
    ASSERT_EQ(notOpenedAgain.count(), 1);
    EXPECT_EQ(notOpenedAgain.at(0).at(0).toUrl(),
              QUrl(QStringLiteral("https://pages.example.invalid/account?subtopic=manage")));
}

TEST_F(WebPages, OtherActionsAreIgnored)
{
    for (int typeId : {172, 189, 3})
        m_pHandler->handleGameAction(std::make_shared<TGameActionSimple>(typeId));
    m_pHandler->handleGameAction(nullptr);
    EXPECT_TRUE(m_opened.empty());
}

}  // namespace
