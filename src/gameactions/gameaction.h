#pragma once

#include <QMetaType>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::gameactions {

// Something the player or the client asks the game to do. Routers and handlers look at the
// type id first and cast to the concrete class only for ids they serve, so the id numbers are
// the one vocabulary every producer and handler shares.
class IGameAction
{
public:
    virtual int getType() const = 0;
    virtual ~IGameAction() = default;
    // While a dialog or a sidebar widget holds the keyboard focus, hotkeys publish only the
    // actions that answer true.
    virtual bool isAllowedWhileKeyboardFocusTaken() const { return false; }
};

// An action that carries its id as a field; many ids need no payload beyond it.
class TGameActionSimple : public IGameAction
{
public:
    explicit TGameActionSimple(int typeId)
        : m_typeId(typeId)
    {
    }
    int getType() const override { return m_typeId; }

private:
    int m_typeId;
};

using TGameActions = std::vector<std::shared_ptr<IGameAction>>;

// The first non-null action of that type in vector order; empty when there is none.
std::shared_ptr<IGameAction> findGameActionByType(const TGameActions& actions, int typeId);

// The entries of a context menu in display order. `order` lists type ids, 1 marking a separator;
// a separator is shown only between entries, never first, last or twice in a row.
TGameActions arrangeContextMenuGameActions(const TGameActions& available, const std::vector<int>& order);

// For each type id in list order, the first candidate of that type; no separators are added.
TGameActions filterGameActionsByTypes(const TGameActions& candidates, const std::vector<int>& typeIds);
// The same into a list the caller keeps: `filtered` is cleared first and keeps its storage.
void filterGameActionsByTypes(const TGameActions& candidates, const std::vector<int>& typeIds, TGameActions& filtered);

}  // namespace marok::gameactions

Q_DECLARE_METATYPE(std::shared_ptr<marok::gameactions::IGameAction>)
