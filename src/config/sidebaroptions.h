#pragma once

#include "config/characterconfigurationbase.h"

#include <memory>

namespace marok::config {

// The sidebar panels of one character. The minimap's zoom level leads the record.
struct TSidebarPanelsOptions
{
    float minimapZoomLevel = 0.0f;
    bool controlButtonsVisible = true;

    bool operator==(const TSidebarPanelsOptions& other) const;
    bool operator!=(const TSidebarPanelsOptions& other) const { return !(*this == other); }
};

// The sidebar widgets and panels of one character; a per-character section.
class TSidebarOptions : public ICharacterConfigurationBase
{
    Q_OBJECT

public:
    explicit TSidebarOptions(QObject* pParent = nullptr);
    ~TSidebarOptions() override;

    QString getKey() const override;
    // Until the sidebar widgets are modelled, the section keeps what it read and writes it back,
    // so nothing in the file is lost.
    QJsonObject toJson() const override;
    void fromJson(const QJsonObject& section) override;

    virtual TSidebarPanelsOptions getSidebarPanelsOptions() const;
    // Stores the record and announces it only when it differs from the stored one.
    virtual void setSidebarPanelsOptions(const TSidebarPanelsOptions& options);

Q_SIGNALS:
    void sidebarPanelsOptionsChanged();

private:
    TSidebarPanelsOptions m_sidebarPanelsOptions;
    QJsonObject m_storedSection;
};

}  // namespace marok::config
