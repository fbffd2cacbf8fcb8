#pragma once

#include "renderer/appearanceinstancespritedrawcommandinfo.h"
#include "renderer/scenegraphdrawcommand.h"

#include <QPoint>

#include <vector>

namespace marok::renderer {

// The sprite commands of a frame's sorted records, kept from frame to frame: one command per
// record, rewritten in place where the record changed, sharing the record's sprite. A frame with
// no more sprites than an earlier one allocates nothing; commands a smaller frame does not need
// wait among the spares for a larger one.
class TSpriteRecordCommands
{
public:
    using TChildren = TScenegraphDrawCommandWithChilds::TChildren;

    // Makes `children` one sprite command per record with a sprite, in the records' order: at the
    // record's pixel position moved by `offset`, in the size of the sprite's bounding rectangle,
    // with the record's highlight mode, `smoothFiltering` and full opacity. A command that changed
    // takes a new id. `children` holds only commands this object put there.
    void write(TChildren& children, const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
               const QPoint& offset, quint8 smoothFiltering);
    // Moves every command of `children` to the spares.
    void clear(TChildren& children) { keepFirst(children, 0); }

    std::size_t spareCount() const { return m_spares.size(); }

private:
    // Moves the commands of `children` from `count` on to the spares.
    void keepFirst(TChildren& children, std::size_t count);
    // A spare command, or a new one when there is none.
    std::unique_ptr<IScenegraphDrawCommand> takeCommand();

    TChildren m_spares;
};

}  // namespace marok::renderer
