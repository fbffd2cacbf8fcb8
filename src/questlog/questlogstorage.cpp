#include "questlog/questlogstorage.h"

namespace marok::questlog {

TQuestLogStorage::TQuestLogStorage(QObject* pParent)
    : QObject(pParent)
{
}

TQuestLogStorage::~TQuestLogStorage() = default;

}  // namespace marok::questlog
