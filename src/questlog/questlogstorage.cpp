#include "questlog/questlogstorage.h"

namespace marok::questlog {

TQuestLogStorage::TQuestLogStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("questtracking"), pParent)
{
}

TQuestLogStorage::~TQuestLogStorage() = default;

}  // namespace marok::questlog
