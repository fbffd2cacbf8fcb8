/*
 * Gives QML an editable copy of one page's settings, kept apart from the client's options.
 * loadFromClientOptions fills the members from an options object and applyToClientOptions writes
 * them to one, so an edit in QML changes nothing in the client until the page is applied. The
 * properties share the changed signal, so a handler cannot tell from it which value moved.
 */
#pragma once

#include "gamewindow/framework/optionpageqmlwrapperbase.h"

#include <QStringList>

namespace marok::config {

// The mouse, the cooldown bar, the link warning, the loot colours and the expiry texts.
class TInterfaceQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool highlightMouseTarget MEMBER m_highlightMouseTarget NOTIFY changed)
    Q_PROPERTY(bool systemCursor MEMBER m_systemCursor NOTIFY changed)
    Q_PROPERTY(bool animatedMouseCursor MEMBER m_animatedMouseCursor NOTIFY changed)
    Q_PROPERTY(bool bigMouseCursor MEMBER m_bigMouseCursor NOTIFY changed)
    Q_PROPERTY(bool showCooldownBar MEMBER m_showCooldownBar NOTIFY changed)
    Q_PROPERTY(bool showLinkCopyWarning MEMBER m_showLinkCopyWarning NOTIFY changed)
    Q_PROPERTY(uint colorizeLootStyleIndex READ colorizeLootStyleIndex WRITE setColorizeLootStyleIndex NOTIFY changed)
    Q_PROPERTY(QStringList colorizeLootStyleListModel READ colorizeLootStyleListModel NOTIFY changed)
    Q_PROPERTY(bool showExpireInInventory MEMBER m_showExpireInInventory NOTIFY changed)
    Q_PROPERTY(bool showExpireInContainers MEMBER m_showExpireInContainers NOTIFY changed)
    Q_PROPERTY(bool showExpireWhenUnused MEMBER m_showExpireWhenUnused NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    uint colorizeLootStyleIndex() const;
    void setColorizeLootStyleIndex(uint index);
    static QStringList colorizeLootStyleListModel();

Q_SIGNALS:
    void changed();

private:
    static const TOptionPageBindings<TInterfaceQMLOptionsPage>& bindings();

    // QML writes this and the other MEMBER properties through Qt's generated setter, which stores
    // a differing value and emits changed; a plain assignment from C++ emits nothing by itself.
    bool m_highlightMouseTarget = false;
    bool m_systemCursor = false;
    bool m_animatedMouseCursor = false;
    bool m_bigMouseCursor = false;
    bool m_showCooldownBar = false;
    bool m_showLinkCopyWarning = false;
    // Kept as int while QML sees a uint index, so this value goes through the accessor pair
    // instead of a MEMBER property.
    int m_colorizeLootStyle = 0;
    bool m_showExpireInInventory = false;
    bool m_showExpireInContainers = false;
    bool m_showExpireWhenUnused = false;
};

}  // namespace marok::config
