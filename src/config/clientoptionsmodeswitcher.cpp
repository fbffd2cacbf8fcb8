/*
 * Moves the options store between the user's mode and the tutorial's. A switch loads the other
 * options, sets control scheme and mode, announces the change, shows or hides the control buttons
 * through the connected session's sidebar options, and last emits the signal for the sidebars.
 * Without a session only the control button part is left out.
 */
#include "config/clientoptionsmodeswitcher.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "config/optionschemes.h"
#include "config/sidebaroptions.h"
#include "config/sidebaroptionssource.h"

#include <QVariant>

#include <algorithm>
#include <limits>

namespace marok::config {

namespace {

constexpr int USER_OPTIONS_MODE = 0;
constexpr int TUTORIAL_OPTIONS_MODE = 1;
// The map window is laid out for this placeholder height; a taller one adds its extra pixels.
constexpr quint32 BASE_PLACEHOLDER_HEIGHT = 600;

}  // namespace

// The placeholder is held by a QPointer, which turns null when the item is destroyed, so the
// switcher may outlive it.
TClientOptionsModeSwitcher::TClientOptionsModeSwitcher(std::shared_ptr<TClientOptions> pClientOptions,
                                                       QObject* pDialogPlaceholderItem, QObject* pParent)
    : QObject(pParent)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pDialogPlaceholderItem(pDialogPlaceholderItem)
{
}

TClientOptionsModeSwitcher::~TClientOptionsModeSwitcher() = default;

void TClientOptionsModeSwitcher::connectToGameSession(std::shared_ptr<ISidebarOptionsSource> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

quint32 TClientOptionsModeSwitcher::getPlaceholderHeight() const
{
    if (!m_pDialogPlaceholderItem)
        return 0;
    const double height = m_pDialogPlaceholderItem->property("height").toDouble();
    // A negative or absurd height from the view counts as none rather than wrapping around.
    return height > 0.0 && height < 1.0e9 ? static_cast<quint32>(height) : 0;
}

void TClientOptionsModeSwitcher::switchOptionsMode(quint32 requestedMode)
{
    if (!m_pClientOptions)
        return;
    const int current = m_pClientOptions->getOptionsMode();
    if (current == USER_OPTIONS_MODE && requestedMode == TUTORIAL_OPTIONS_MODE) {
        // The user's options are saved before the tutorial's replace them.
        m_pClientOptions->saveToJsonFile();
        m_pClientOptions->loadTutorialOptions();
        m_pClientOptions->setControlScheme(EControlScheme::LeftSmartClick);
        m_pClientOptions->setOptionsMode(TUTORIAL_OPTIONS_MODE);
        // The maximum keeps the unsigned subtraction from wrapping: a height of 720 gives 120
        // extra, while 500 or no placeholder gives 0.
        const quint32 extraHeight = std::max(getPlaceholderHeight(), BASE_PLACEHOLDER_HEIGHT) - BASE_PLACEHOLDER_HEIGHT;
        // Builds on the height in the store after the tutorial options were loaded, so loading
        // must come first. The sum is formed in 64 bits and capped at the largest int.
        const qint64 height = static_cast<qint64>(m_pClientOptions->getIntOption(EClientOption::MapWindowHeight))
            + static_cast<qint64>(extraHeight);
        m_pClientOptions->setIntOption(EClientOption::MapWindowHeight,
                                       static_cast<int>(std::min<qint64>(height, std::numeric_limits<int>::max())));
        // Comes after the edits above, so that listeners do not read a half-switched store.
        m_pClientOptions->emitAllOptionsChanged();
        setControlButtonsVisible(false);
        Q_EMIT configureSidebarFromClientOptions();
    } else if (current == TUTORIAL_OPTIONS_MODE && requestedMode == USER_OPTIONS_MODE) {
        // Nothing is saved on the way back, so this switch does not write the enlarged map height
        // to the user's file.
        m_pClientOptions->loadFromFile();
        m_pClientOptions->setControlScheme(EControlScheme::LeftSmartClick);
        m_pClientOptions->setOptionsMode(USER_OPTIONS_MODE);
        m_pClientOptions->emitAllOptionsChanged();
        setControlButtonsVisible(true);
        Q_EMIT configureSidebarFromClientOptions();
    }
}

void TClientOptionsModeSwitcher::setControlButtonsVisible(bool visible)
{
    if (!m_pGameSession)
        return;
    const std::shared_ptr<TSidebarOptions> pSidebarOptions = m_pGameSession->getSidebarOptions();
    if (!pSidebarOptions)
        return;
    // Changes one field of a copy and hands the whole back, so the other panel options keep their
    // values.
    TSidebarPanelsOptions options = pSidebarOptions->getSidebarPanelsOptions();
    options.controlButtonsVisible = visible;
    pSidebarOptions->setSidebarPanelsOptions(options);
}

}  // namespace marok::config
