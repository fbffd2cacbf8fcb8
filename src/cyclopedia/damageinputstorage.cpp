#include "cyclopedia/damageinputstorage.h"

namespace marok::cyclopedia {

TDamageInputStorage::TDamageInputStorage(QObject* pParent)
    : marok::config::TRetainedJsonSection(QStringLiteral("damageinputanalyser"), pParent)
{
}

TDamageInputStorage::~TDamageInputStorage() = default;

void TDamageInputStorage::update(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp);
}

}  // namespace marok::cyclopedia
