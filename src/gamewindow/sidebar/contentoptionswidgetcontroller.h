#pragma once

#include "config/sidebaroptions.h"
#include "gamewindow/sidebar/sidebarwidgetcontrollerbase.h"

#include <functional>
#include <type_traits>

namespace marok::gamewindow {

// Where one widget kind keeps its size in the character's sidebar options: the record's change
// signal, and how to read and write the content height and maximised flag at the record's head.
// Left empty for a widget that stores nothing.
struct TWidgetContentOptionsAccess
{
    void (config::TSidebarOptions::*changed)() = nullptr;
    std::function<config::TWidgetContentOptions(const config::TSidebarOptions&)> read;
    std::function<void(config::TSidebarOptions&, const config::TWidgetContentOptions&)> write;
};

// The access for a record that is a widget's sidebar options alone, or that starts with its
// content options.
template <typename TRecord>
TWidgetContentOptionsAccess widgetContentOptionsAccess(void (config::TSidebarOptions::*changed)(),
                                                       const TRecord& (config::TSidebarOptions::*get)() const,
                                                       void (config::TSidebarOptions::*set)(const TRecord&))
{
    TWidgetContentOptionsAccess access;
    access.changed = changed;
    if constexpr (std::is_same_v<TRecord, config::TSidebarWidgetOptions>) {
        access.read = [get](const config::TSidebarOptions& options) { return (options.*get)(); };
        access.write = [set](config::TSidebarOptions& options, const config::TWidgetContentOptions& content) {
            (options.*set)(content);
        };
    } else {
        access.read = [get](const config::TSidebarOptions& options) { return (options.*get)().content; };
        // The rest of the record stays as stored.
        access.write = [get, set](config::TSidebarOptions& options, const config::TWidgetContentOptions& content) {
            TRecord record = (options.*get)();
            record.content = content;
            (options.*set)(record);
        };
    }
    return access;
}

// A sidebar widget whose stored options are its size alone: it follows its record while a
// session is set, and writes the size back when asked. Widgets that keep only the maximised
// flag write a height of 0 and apply the flag alone. Each subclass publishes itself to the item
// once it is complete.
class TContentOptionsWidgetController : public TSidebarWidgetControllerBase
{
    Q_OBJECT

public:
    enum EStoredSize { HEIGHT_AND_MAXIMISED, MAXIMISED_ONLY };

    TContentOptionsWidgetController(const QUrl& widgetUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
                                    TWidgetContentOptionsAccess optionsAccess,
                                    EStoredSize storedSize = HEIGHT_AND_MAXIMISED);
    ~TContentOptionsWidgetController() override;

    void connectToGameSession(const std::shared_ptr<game::IGameSession>& pGameSession) override;

public Q_SLOTS:
    void saveWidgetOptions() override;

protected Q_SLOTS:
    void onWidgetOptionsChanged() override;

protected:
    // Runs in connectToGameSession after the options are followed and applied, with a session.
    virtual void onGameSessionConnected() { }

private:
    TWidgetContentOptionsAccess m_optionsAccess;
    EStoredSize m_storedSize;
};

}  // namespace marok::gamewindow
