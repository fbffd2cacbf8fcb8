#pragma once

#include <QObject>

#include <memory>

namespace marok::cyclopedia {

// The experience analyser's samples and gauges; a per-character section.
class TProgressStorage : public QObject
{
    Q_OBJECT

public:
    explicit TProgressStorage(QObject* pParent = nullptr);
    ~TProgressStorage() override;
};

}  // namespace marok::cyclopedia
