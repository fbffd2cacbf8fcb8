#include "config/sidebaroptions.h"

#include <cstring>

namespace marok::config {

bool TSidebarPanelsOptions::operator==(const TSidebarPanelsOptions& other) const
{
    // Bitwise, so that a stored value that is not a number still counts as unchanged.
    const bool sameZoomLevel = minimapZoomLevel == other.minimapZoomLevel
        || std::memcmp(&minimapZoomLevel, &other.minimapZoomLevel, sizeof(float)) == 0;
    return sameZoomLevel && controlButtonsVisible == other.controlButtonsVisible;
}

TSidebarOptions::TSidebarOptions(QObject* pParent)
    : ICharacterConfigurationBase(pParent)
{
}

TSidebarOptions::~TSidebarOptions() = default;

QString TSidebarOptions::getKey() const
{
    return QStringLiteral("sidebars");
}

QJsonObject TSidebarOptions::toJson() const
{
    return m_storedSection;
}

void TSidebarOptions::fromJson(const QJsonObject& section)
{
    m_storedSection = section;
}

TSidebarPanelsOptions TSidebarOptions::getSidebarPanelsOptions() const
{
    return m_sidebarPanelsOptions;
}

void TSidebarOptions::setSidebarPanelsOptions(const TSidebarPanelsOptions& options)
{
    if (options == m_sidebarPanelsOptions)
        return;
    m_sidebarPanelsOptions = options;
    Q_EMIT sidebarPanelsOptionsChanged();
    Q_EMIT configurationChangedFromUserInput();
}

}  // namespace marok::config
