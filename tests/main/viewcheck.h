#pragma once

#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <QSizeF>
#include <QStringList>

#include <functional>

namespace marok::test {

// What makes a shown view look unfinished, one line per item below `pRoot` that is visible to
// the player, naming the item by its object name (or its type) and the path of named items
// above it: a text that is cut or elided where no tooltip of it or of an item above gives the
// whole text; an item drawn by the default Qt Quick Controls style instead of the client's;
// an item that lies partly outside the window of `windowSize`. Items hidden by a clipping item
// above them count only with their part that shows.
QStringList unfinishedItemsOf(QQuickItem* pRoot, const QSizeF& windowSize);

// The window sizes the view checks look at: the smallest screen the client fits and its default.
inline const QSize CLIENT_WINDOW_SIZES[] = {QSize(1024, 768), QSize(1280, 960)};

// The check of `pItem` with the window at each of the client's sizes, each line led by the size;
// `atSize` lays the view out for a size first (a placeholder that does not follow the window).
// The window takes its size back at the end.
QStringList unfinishedItemsAtClientSizesOf(QQuickWindow& window, QQuickItem* pItem,
                                           const std::function<void(QSize)>& atSize = {});

}  // namespace marok::test
