#pragma once

#include "config/retainedjsonsection.h"

#include <QObject>

namespace marok::questlog {

// The quest lines and the tracked quest flags of the session's character.
class TQuestLogStorage : public marok::config::TRetainedJsonSection
{
    Q_OBJECT

public:
    explicit TQuestLogStorage(QObject* pParent = nullptr);
    ~TQuestLogStorage() override;
};

}  // namespace marok::questlog
