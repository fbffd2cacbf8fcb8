#pragma once

#include <QObject>

#include <memory>

namespace marok::config {

// The action bars of one character; a per-character section.
class TActionBarOptions : public QObject
{
    Q_OBJECT

public:
    explicit TActionBarOptions(QObject* pParent = nullptr);
    ~TActionBarOptions() override;
};

}  // namespace marok::config
