/*
 * Turns a frame's sprite records into draw commands by rewriting the commands the previous frame
 * left at the same index. The write loop takes each command from the children or, past their end,
 * from the spares or the heap; what a shorter frame leaves over goes back to the spares. A new id
 * marks only the commands whose contents changed.
 */
#include "renderer/spriterecordcommands.h"

namespace marok::renderer {

namespace {

// Rewrites only what differs; true when anything did.
bool rewriteSpriteCommand(TAppearanceInstanceSpriteScenegraphDrawCommand& command,
                          const TAppearanceInstanceSpriteDrawCommandInfoCompact& record, const QPoint& topLeft,
                          quint8 smoothFiltering)
{
    bool changed = false;
    // The address is compared, not the content, so an equal sprite info at another address counts
    // as a change. A spare always takes this branch because its sprite is null.
    if (command.getSpriteIdentifier() != record.m_pSpriteInfo.get()) {
        // Sprite infos are immutable: the same one has the same bounding rectangle.
        command.setSpriteIdentifier(record.m_pSpriteInfo);
        command.setTargetRect(QRect(topLeft, record.m_pSpriteInfo->getBoundingRect().size()));
        changed = true;
    } else if (command.getTargetRect().topLeft() != topLeft) {
        command.setTargetRect(QRect(topLeft, command.getTargetRect().size()));
        changed = true;
    }
    if (command.getHighlightMode() != record.m_highlightMode) {
        command.setHighlightMode(record.m_highlightMode);
        changed = true;
    }
    if (command.getSmoothFiltering() != smoothFiltering) {
        command.setSmoothFiltering(smoothFiltering);
        changed = true;
    }
    return changed;
}

}  // namespace

void TSpriteRecordCommands::write(TChildren& children,
                                  const std::vector<TAppearanceInstanceSpriteDrawCommandInfoCompact>& records,
                                  const QPoint& offset, quint8 smoothFiltering)
{
    std::size_t count = 0;
    for (const TAppearanceInstanceSpriteDrawCommandInfoCompact& record : records) {
        // Skipping does not advance the count, so the commands stay gapless: records A, none, B
        // fill children 0 and 1.
        if (!record.m_pSpriteInfo)
            continue;
        const QPoint topLeft(record.m_pixelX + offset.x(), record.m_pixelY + offset.y());
        if (count == children.size())
            children.push_back(takeCommand());
        auto& command = static_cast<TAppearanceInstanceSpriteScenegraphDrawCommand&>(*children[count]);
        if (rewriteSpriteCommand(command, record, topLeft, smoothFiltering))
            command.takeNewId();
        ++count;
    }
    keepFirst(children, count);
}

void TSpriteRecordCommands::keepFirst(TChildren& children, std::size_t count)
{
    // With five children and a count of 3, children 3 and 4 become spares; the moves leave null
    // pointers behind, which the erase below removes.
    for (std::size_t index = count; index < children.size(); ++index) {
        // A spare holds no sprite: it lets the sprite go and is rewritten whole when taken.
        static_cast<TSpriteScenegraphDrawCommand&>(*children[index]).setSpriteIdentifier(nullptr);
        m_spares.push_back(std::move(children[index]));
    }
    if (count < children.size())
        children.erase(children.begin() + std::ptrdiff_t(count), children.end());
}

std::unique_ptr<IScenegraphDrawCommand> TSpriteRecordCommands::takeCommand()
{
    if (m_spares.empty())
        return std::make_unique<TAppearanceInstanceSpriteScenegraphDrawCommand>();
    // The spare put away last is taken first.
    std::unique_ptr<IScenegraphDrawCommand> pCommand = std::move(m_spares.back());
    m_spares.pop_back();
    return pCommand;
}

}  // namespace marok::renderer
