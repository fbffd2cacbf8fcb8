#pragma once

#include <QObject>

#include <memory>

namespace marok::config {

// The sidebar widgets and panels of one character; a per-character section.
class TSidebarOptions : public QObject
{
    Q_OBJECT

public:
    explicit TSidebarOptions(QObject* pParent = nullptr);
    ~TSidebarOptions() override;
};

}  // namespace marok::config
