#pragma once

#include "input/keyentry.h"

#include <QObject>

#include <memory>

namespace marok::config {
class TClientOptions;
}

namespace marok::input {

class IChatModeSource;
class TKeyboardStatusStorage;

// The keys that walk and turn the player: the arrow keys, the number block's diagonals and
// the walk hotkeys of the current hotkey set and chat mode. Answers which direction the held
// keys mean; only the tracked key pressed last counts.
class TPlayerMovementInputInterpreter : public QObject
{
    Q_OBJECT

public:
    // Without client options or chat mode no key walks.
    TPlayerMovementInputInterpreter(std::shared_ptr<TKeyboardStatusStorage> pStatusStorage,
                                    std::shared_ptr<marok::config::TClientOptions> pClientOptions,
                                    std::shared_ptr<IChatModeSource> pChatModeSource, QObject* pParent = nullptr);
    ~TPlayerMovementInputInterpreter() override;

    virtual bool isAnyWalkKeyHeld() const;
    virtual bool isGoNorthHeld() const;
    virtual bool isGoEastHeld() const;
    virtual bool isGoSouthHeld() const;
    virtual bool isGoWestHeld() const;
    virtual bool isGoNorthEastHeld() const;
    virtual bool isGoSouthEastHeld() const;
    virtual bool isGoSouthWestHeld() const;
    virtual bool isGoNorthWestHeld() const;
    // Turning needs a rotation modifier that is switched on and no modifier that is not.
    virtual bool isRotateNorthHeld() const;
    virtual bool isRotateEastHeld() const;
    virtual bool isRotateSouthHeld() const;
    virtual bool isRotateWestHeld() const;

    const TKeyEntries& getWestKeys() const { return m_west; }
    const TKeyEntries& getEastKeys() const { return m_east; }
    const TKeyEntries& getNorthKeys() const { return m_north; }
    const TKeyEntries& getSouthKeys() const { return m_south; }
    const TKeyEntries& getNorthWestKeys() const { return m_northWest; }
    const TKeyEntries& getNorthEastKeys() const { return m_northEast; }
    const TKeyEntries& getSouthWestKeys() const { return m_southWest; }
    const TKeyEntries& getSouthEastKeys() const { return m_southEast; }
    const TKeyEntries& getAllKeys() const { return m_all; }

public Q_SLOTS:
    // Rebuilds the key lists and hands the keys to track to the status storage.
    void onHotkeyOptionsChanged();

private:
    void rebuildKeyLists();
    bool isWalkKeyHeld(const TKeyEntries& direction) const;
    bool isRotateKeyHeld(const TKeyEntries& direction) const;
    bool isRotateModifierRuleMet() const;

    TKeyEntries m_west;
    TKeyEntries m_east;
    TKeyEntries m_north;
    TKeyEntries m_south;
    TKeyEntries m_northWest;
    TKeyEntries m_northEast;
    TKeyEntries m_southWest;
    TKeyEntries m_southEast;
    TKeyEntries m_all;
    std::shared_ptr<TKeyboardStatusStorage> m_pStatusStorage;
    std::shared_ptr<marok::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IChatModeSource> m_pChatModeSource;
};

// The modifier keys that keep a held walk key from walking.
extern const TKeyEntries MODIFIER_KEYS;

}  // namespace marok::input
