/*
 * Supplies the sidebar widget that shows how near the player is to the next skull. Nothing is
 * cached: each getter reads the session's storage or the player creature when QML asks, and the
 * one signal displayDataChanged makes QML read them all again. Connecting a session drops the old
 * storage, lets the base class renew its connections, then takes the new storage and listens to
 * it. The player creature may come later than the session, so its skull is connected either at
 * once or when the creature is added.
 */
#include "gamewindow/unjustifiedpoints/unjustifiedpointswidgetcontroller.h"

#include "creatures/creature.h"
#include "creatures/unjustifiedpointsstorage.h"
#include "game/igamesession.h"
#include "shared/images/imageurls.h"

namespace marok::gamewindow {

namespace {

const QString UNJUSTIFIED_POINTS_SKULL_STRIP = QStringLiteral("creaturestateflags-playerkiller");

float unjustifiedPointsProgressFraction(quint8 percentage)
{
    // Turns whole percent into the fraction the progress properties carry: 75 becomes 0.75.
    return static_cast<float>(percentage) * 0.01f;
}

}  // namespace

const char* const TUnjustifiedPointsWidgetController::WIDGET_URL = "qrc:/qml/unjustifiedpointswidget.qml";

TUnjustifiedPointsWidgetController::TUnjustifiedPointsWidgetController(QQuickItem* pGameWindowQuickItem,
                                                                       QQmlEngine* pQmlEngine)
    : TContentOptionsWidgetController(
        QUrl(QString::fromLatin1(WIDGET_URL)), pGameWindowQuickItem, pQmlEngine,
        widgetContentOptionsAccess(&config::TSidebarOptions::unjustifiedPointsWidgetOptionsChanged,
                                   &config::TSidebarOptions::getUnjustifiedPointsWidgetOptions,
                                   &config::TSidebarOptions::setUnjustifiedPointsWidgetOptions),
        MAXIMISED_ONLY)
{
    publishControllerToItem();
}

TUnjustifiedPointsWidgetController::~TUnjustifiedPointsWidgetController() = default;

void TUnjustifiedPointsWidgetController::connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession)
{
    // Dropped before the base class switches sessions, so a getter called meanwhile reads 0
    // instead of the last session's points.
    m_pUnjustifiedPointsStorage.reset();
    TContentOptionsWidgetController::connectToGameSession(pGameSession);
    // With a session, onGameSessionConnected sends the signal; without one it has to come from
    // here, or the widget would go on showing the old values.
    if (!pGameSession)
        Q_EMIT displayDataChanged();
}

void TUnjustifiedPointsWidgetController::onGameSessionConnected()
{
    // The base dropped the previous session's connections, the storage's among them.
    m_pUnjustifiedPointsStorage = m_pGameSession->getUnjustifiedPointsStorage();
    // Forwards the storage's signal straight to QML. Registering it with the session connections
    // ends it with the session, so reconnecting does not signal twice.
    if (m_pUnjustifiedPointsStorage)
        m_SessionConnections.addConnection(connect(m_pUnjustifiedPointsStorage.get(),
                                                   &creatures::TUnjustifiedPointsStorage::unjustifiedPointsDataChanged,
                                                   this, &TUnjustifiedPointsWidgetController::displayDataChanged));
    // The skull can be followed only on an existing creature; until there is one, wait for the
    // session to report it.
    if (playerCreature())
        connectPlayerKillerModeChangedToDisplayDataChanged();
    else
        m_SessionConnections.addConnection(
            connect(m_pGameSession.get(), &game::IGameSession::playerCreatureAddedToCreatureStorage, this,
                    &TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage));
    Q_EMIT displayDataChanged();
}

void TUnjustifiedPointsWidgetController::onPlayerCreatureAddedToCreatureStorage()
{
    connectPlayerKillerModeChangedToDisplayDataChanged();
    // The new connection reports later changes only. The skull pictures were empty while there was
    // no player, so they have to be read again now.
    Q_EMIT displayDataChanged();
}

void TUnjustifiedPointsWidgetController::connectPlayerKillerModeChangedToDisplayDataChanged()
{
    if (const auto pPlayer = playerCreature())
        m_SessionConnections.addConnection(connect(pPlayer.get(), &creatures::TCreature::playerKillerMarkChanged, this,
                                                   &TUnjustifiedPointsWidgetController::displayDataChanged));
}

std::shared_ptr<creatures::TCreature> TUnjustifiedPointsWidgetController::playerCreature() const
{
    // The session hands out a weak pointer, so the result is null without a session and also once
    // the creature is gone; callers check it each time.
    return m_pGameSession ? m_pGameSession->getPlayerCreature().lock() : nullptr;
}

quint8 TUnjustifiedPointsWidgetController::playerKillerFlag() const
{
    const auto pPlayer = playerCreature();
    return pPlayer ? pPlayer->getPlayerKillerFlag() : 0;
}

float TUnjustifiedPointsWidgetController::progressDay() const
{
    // Without a storage, progress reads 0; the day, week and month getters all follow this
    // pattern.
    return m_pUnjustifiedPointsStorage
        ? unjustifiedPointsProgressFraction(m_pUnjustifiedPointsStorage->getDay().progress)
        : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullDay() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getDay().killsToNextSkull : 0;
}

float TUnjustifiedPointsWidgetController::progressWeek() const
{
    return m_pUnjustifiedPointsStorage
        ? unjustifiedPointsProgressFraction(m_pUnjustifiedPointsStorage->getWeek().progress)
        : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullWeek() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getWeek().killsToNextSkull : 0;
}

float TUnjustifiedPointsWidgetController::progressMonth() const
{
    return m_pUnjustifiedPointsStorage
        ? unjustifiedPointsProgressFraction(m_pUnjustifiedPointsStorage->getMonth().progress)
        : 0.0f;
}

uint TUnjustifiedPointsWidgetController::fullKillsToNextSkullMonth() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getMonth().killsToNextSkull : 0;
}

uint TUnjustifiedPointsWidgetController::skullDuration() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getSkullDuration() : 0;
}

uint TUnjustifiedPointsWidgetController::openPvpSituationCount() const
{
    return m_pUnjustifiedPointsStorage ? m_pUnjustifiedPointsStorage->getOpenPvpSituations() : 0;
}

QString TUnjustifiedPointsWidgetController::currentSkullSource() const
{
    const quint8 flag = playerKillerFlag();
    // Other flags, including the 0 that stands for no player, give an empty URL and so no picture.
    if (flag != RED_SKULL && flag != BLACK_SKULL)
        return {};
    return shared::imagestripUrl(flag, UNJUSTIFIED_POINTS_SKULL_STRIP);
}

QString TUnjustifiedPointsWidgetController::nextSkullSource() const
{
    // Checked separately because the flag also reads 0 without a player, which would otherwise
    // show a red skull as the next one.
    if (!playerCreature())
        return {};
    const quint8 flag = playerKillerFlag();
    // Black is the last step: flag 0 leads to red (4), red leads to black (5), and black stays
    // black.
    const bool hasSkull = flag == RED_SKULL || flag == BLACK_SKULL;
    return shared::imagestripUrl(hasSkull ? BLACK_SKULL : RED_SKULL, UNJUSTIFIED_POINTS_SKULL_STRIP);
}

}  // namespace marok::gamewindow
