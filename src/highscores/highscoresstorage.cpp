#include "highscores/highscoresstorage.h"

namespace marok::highscores {

THighscoresStorage::THighscoresStorage(QObject* pParent)
    : QObject(pParent)
{
}

THighscoresStorage::~THighscoresStorage() = default;

}  // namespace marok::highscores
