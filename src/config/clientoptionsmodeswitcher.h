#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

namespace marok::config {

class ISidebarOptionsSource;
class TClientOptions;

// Switches the options store between the user's options (mode 0) and the options the tutorial
// brings (mode 1), and has the sidebars rearranged after each switch.
class TClientOptionsModeSwitcher : public QObject
{
    Q_OBJECT

public:
    // The placeholder is the main window's area for the game window and dialogs; only its
    // "height" property is read, so this layer needs no Qt Quick.
    TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions, QObject* pDialogPlaceholderItem,
                               QObject* pParent = nullptr);
    ~TClientOptionsModeSwitcher() override;

public Q_SLOTS:
    // The requested mode of a switch-client-options action; the mode in force, or a current mode
    // other than 0 and 1, does nothing.
    void switchOptionsMode(quint32 requestedMode);
    // An empty pointer clears the stored session.
    void connectToGameSession(std::shared_ptr<marok::config::ISidebarOptionsSource> pGameSession);

Q_SIGNALS:
    void configureSidebarFromClientOptions();

private:
    void setControlButtonsVisible(bool visible);
    quint32 getPlaceholderHeight() const;

    std::shared_ptr<TClientOptions> m_pClientOptions;
    QPointer<QObject> m_pDialogPlaceholderItem;
    std::shared_ptr<ISidebarOptionsSource> m_pGameSession;
};

}  // namespace marok::config
