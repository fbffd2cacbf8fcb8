/*
 * Turns a close request into the signal preventedClose while armed; returning true keeps the event
 * from reaching the watched object.
 */
#include "client/preventcloseeventfilter.h"

#include <QEvent>

namespace marok::client {

TPreventCloseEventFilter::TPreventCloseEventFilter(QObject* parent)
    : QObject(parent)
{
}

bool TPreventCloseEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::Close || !armed)
        return false;
    Q_EMIT preventedClose();
    return true;
}

}  // namespace marok::client
