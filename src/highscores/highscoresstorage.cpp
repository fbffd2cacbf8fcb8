/*
 * Keeps the latest highscores answer and signals its arrival, setting the state before emitting so
 * that directly connected slots read the new values.
 */
#include "highscores/highscoresstorage.h"

#include <utility>

namespace marok::highscores {

THighscoresStorage::THighscoresStorage(QObject* pParent)
    : QObject(pParent)
{
}

THighscoresStorage::~THighscoresStorage() = default;

void THighscoresStorage::storePage(THighscoresPage page)
{
    m_status = 0;
    m_page = std::move(page);
    Q_EMIT highScoresUpdated();
}

// m_page is left alone, so status and page may stem from different answers.
void THighscoresStorage::storeError(int status)
{
    m_status = status;
    Q_EMIT highScoresError();
}

}  // namespace marok::highscores
