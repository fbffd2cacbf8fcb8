#pragma once

#include "config/clientoptions.h"
#include "game/gameactionrouter.h"
#include "gamewindow/window/gamewindowcontroller.h"
#include "input/eventfiltermanager.h"
#include "main/fakeclock.h"
#include "main/fakehttpserver.h"
#include "main/quickviewfixture.h"
#include "shared/product/marokfilesystemhelper.h"

#include <QDateTime>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTimeZone>

#include <memory>
#include <vector>

namespace marok::gamewindow::test {

// A moment in "Europe/Berlin", as the schedule and the server save count time.
QDateTime berlinTime(const QDate& date, const QTime& time);

// The game window controller in a window, as the client makes it: a placeholder with the client
// window's background properties, real options and event filter manager, the client web service
// and the hints on a local server, a fake clock. The controller publishes into `published`.
class GameWindowTest : public marok::test::QuickViewTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Constructs the controller; with `load`, its QML item too.
    void createController(bool load = true);
    std::vector<int> publishedTypes() const;
    QQuickItem* item(const char* objectName) const;
    // The first text item below the game window showing exactly `text`.
    QQuickItem* textItem(const QString& text) const;
    void clickItem(const char* objectName);
    void setBerlinTime(const QDate& date, const QTime& time);

    marok::test::TFakeHttpServer m_server;
    QTemporaryDir m_base;
    QTemporaryDir m_userData;
    std::shared_ptr<marok::test::TFakeClock> m_pClock = std::make_shared<marok::test::TFakeClock>();
    std::shared_ptr<marok::shared::TMarokFileSystemHelper> m_pFileSystemHelper;
    std::shared_ptr<config::TClientOptions> m_pOptions = std::make_shared<config::TClientOptions>();
    std::shared_ptr<input::TEventFilterManager> m_pEventFilterManager = std::make_shared<input::TEventFilterManager>(
        nullptr, nullptr, nullptr);
    std::shared_ptr<game::TGameActionRouter> m_pRouter = std::make_shared<game::TGameActionRouter>();
    QQuickItem* m_pPlaceholder = nullptr;
    QUrl m_hintsUrl;
    bool m_capsLock = false;
    std::unique_ptr<TGameWindowController> m_pController;
    std::vector<std::shared_ptr<gameactions::IGameAction>> m_published;
};

}  // namespace marok::gamewindow::test
