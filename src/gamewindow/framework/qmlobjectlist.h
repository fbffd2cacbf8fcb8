#pragma once

#include <QList>
#include <QObject>

#include <utility>

namespace marok::gamewindow {

// The objects of a list a view reads go later, not at once: an item that shows one may read it
// until the view has taken the new list.
inline void deleteQmlObjectsLater(const QList<QObject*>& objects)
{
    for (QObject* pObject : objects)
        pObject->deleteLater();
}

// Puts `replacement` in the place of `list`, announces it through `announce`, then lets the old
// objects go.
template <typename TAnnounce>
void replaceQmlObjectList(QList<QObject*>& list, QList<QObject*> replacement, TAnnounce announce)
{
    const QList<QObject*> old = std::exchange(list, std::move(replacement));
    announce();
    deleteQmlObjectsLater(old);
}

}  // namespace marok::gamewindow
