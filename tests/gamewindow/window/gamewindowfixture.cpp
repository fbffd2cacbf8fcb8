#include "gamewindowfixture.h"

#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/mapwindow/mapwindowpart.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/window/gamewindowpart.h"
#include "main/testwaits.h"
#include "qmlcomponents/registerqmltypes.h"
#include "shared/files/filesystemhelper.h"

#include <QQmlComponent>
#include <QTest>

namespace marok::gamewindow::test {

namespace {

void registerQmlOnce()
{
    static const bool registered = [] {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        // The game face's cooldown bar carries lens help.
        return true;
    }();
    Q_UNUSED(registered)
}

// The client window's container of the game window, with the properties the controller sets.
const QByteArray PLACEHOLDER_QML = R"(
import QtQuick 2.15
Item {
    objectName: "placeholder"
    property bool backgroundImageVisible: false
    property bool backgroundImageSmooth: false
}
)";

}  // namespace

QDateTime berlinTime(const QDate& date, const QTime& time)
{
    return QDateTime(date, time, QTimeZone(QByteArrayLiteral("Europe/Berlin")));
}

void GameWindowTest::SetUp()
{
    QuickViewTest::SetUp();
    registerQmlOnce();
    ASSERT_TRUE(m_server.listen());
    ASSERT_TRUE(m_base.isValid() && m_userData.isValid());
    m_pFileSystemHelper = std::make_shared<marok::shared::TMarokFileSystemHelper>(
        QDir(m_base.path()), std::make_shared<::shared::TFileSystemHelper>());
    m_pFileSystemHelper->setUserDataDirectory(QDir(m_userData.path()));
    m_pFileSystemHelper->getCacheDirectory().mkpath(QStringLiteral("."));
    setBerlinTime(QDate(2026, 3, 10), QTime(12, 0));
    m_hintsUrl = m_server.url(QStringLiteral("/hints.json"));
    marok::test::TFakeHttpResponse hints;
    hints.body = R"([{"title": "Fishing", "richText": "Use a rod on water."}])";
    m_server.setResponse("/hints.json", hints);
    marok::test::TFakeHttpResponse web;
    web.body = R"({"playersonline": 12345, "livestreams": 3, "livestreamviewer": 40,
                   "videostreams": 2, "videostreamviewer": 17})";
    m_server.setDefaultResponse(web);

    QQmlComponent component(&engine());
    component.setData(PLACEHOLDER_QML, QUrl(QStringLiteral("qrc:/placeholder.qml")));
    m_pPlaceholder = qobject_cast<QQuickItem*>(component.create());
    ASSERT_NE(m_pPlaceholder, nullptr) << component.errorString().toStdString();
    m_pPlaceholder->setParentItem(contentItem());
    m_pPlaceholder->setParent(contentItem());
    m_pPlaceholder->setSize(QSizeF(1280, 800));
}

void GameWindowTest::TearDown()
{
    m_pController.reset();
    QuickViewTest::TearDown();
}

void GameWindowTest::createController(bool load)
{
    m_pController = std::make_unique<TGameWindowController>(
        m_pRouter, nullptr, &engine(), m_pOptions, m_pPlaceholder, m_pEventFilterManager, m_hintsUrl,
        m_server.url(QStringLiteral("/clientservices")), m_pFileSystemHelper, m_pClock);
    m_pController->setCapsLockReader([this] { return m_capsLock; });
    QObject::connect(m_pController.get(), &TGameWindowController::publishGameAction, m_pController.get(),
                     [this](std::shared_ptr<gameactions::IGameAction> pAction) { m_published.push_back(pAction); });
    if (load)
        m_pController->loadGameWindow();
}

std::vector<int> GameWindowTest::publishedTypes() const
{
    std::vector<int> types;
    for (const auto& pAction : m_published)
        types.push_back(pAction->getType());
    return types;
}

QQuickItem* GameWindowTest::item(const char* objectName) const
{
    return findItem(m_pController->gameWindowItem(), QLatin1String(objectName));
}

namespace {

QQuickItem* findText(QQuickItem* pRoot, const QString& text)
{
    if (pRoot == nullptr)
        return nullptr;
    for (QQuickItem* pChild : pRoot->childItems()) {
        if (pChild->isVisible() && pChild->property("text").toString() == text
            && pChild->metaObject()->indexOfProperty("textFormat") >= 0)
            return pChild;
        if (QQuickItem* pFound = findText(pChild, text))
            return pFound;
    }
    return nullptr;
}

}  // namespace

QQuickItem* GameWindowTest::textItem(const QString& text) const
{
    return findText(m_pController->gameWindowItem(), text);
}

void GameWindowTest::clickItem(const char* objectName)
{
    QQuickItem* pItem = item(objectName);
    ASSERT_NE(pItem, nullptr) << objectName;
    const QPointF centre = pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2));
    QTest::mouseClick(&window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

void GameWindowTest::setBerlinTime(const QDate& date, const QTime& time)
{
    m_pClock->setMilliseconds(berlinTime(date, time).toMSecsSinceEpoch());
}

}  // namespace marok::gamewindow::test
