#pragma once

#include "renderer/scenegraphdrawcommand.h"

#include <QRect>
#include <QString>

#include <memory>

namespace marok::renderer {

// A sprite command that draws a rectangle of one of the client's own images centred at
// (x, y), with the next command id.
std::unique_ptr<TSpriteScenegraphDrawCommand> makeImageResourceSpriteDrawCommand(const QString& resourcePath,
                                                                                 const QRect& sourceRect, double x,
                                                                                 double y);

}  // namespace marok::renderer
