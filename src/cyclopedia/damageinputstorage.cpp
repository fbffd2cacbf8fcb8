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

void TDamageInputStorage::reset()
{
    Q_EMIT damageTakenDataChanged();
    Q_EMIT damageTakenGraphChanged();
}

}  // namespace marok::cyclopedia
