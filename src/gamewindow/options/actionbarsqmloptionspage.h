/*
 * Holds six switches for QML that share one changed signal, so a change of one makes bindings read
 * the others again too. QML writes through the setters, each of which hands its field by reference
 * to one private function that compares, assigns and announces. The client options are not touched
 * by a setter: a changed switch reaches them when applyToClientOptions is called.
 */
#pragma once

#include <QObject>

namespace marok::config {

class TClientOptions;

// The action bars' options as QML reads them: what every button shows. Each action bar owns one,
// loaded from the client options; the options dialog applies a changed one back.
class TActionBarsQMLOptionsPage : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool showHotkey READ showHotkey WRITE setShowHotkey NOTIFY changed)
    Q_PROPERTY(bool showAmount READ showAmount WRITE setShowAmount NOTIFY changed)
    Q_PROPERTY(bool showSpellParameters READ showSpellParameters WRITE setShowSpellParameters NOTIFY changed)
    Q_PROPERTY(bool showCooldown READ showCooldown WRITE setShowCooldown NOTIFY changed)
    Q_PROPERTY(bool showCooldownNumber READ showCooldownNumber WRITE setShowCooldownNumber NOTIFY changed)
    Q_PROPERTY(bool allowTooltip READ allowTooltip WRITE setAllowTooltip NOTIFY changed)

public:
    explicit TActionBarsQMLOptionsPage(QObject* pParent = nullptr);
    ~TActionBarsQMLOptionsPage() override;

    void loadFromClientOptions(const TClientOptions& options);
    // Writes all six flags, changed or not, so values set in the options since the last load are
    // overwritten.
    void applyToClientOptions(TClientOptions& options) const;

    bool showHotkey() const { return m_showHotkey; }
    bool showAmount() const { return m_showAmount; }
    bool showSpellParameters() const { return m_showSpellParameters; }
    bool showCooldown() const { return m_showCooldown; }
    bool showCooldownNumber() const { return m_showCooldownNumber; }
    bool allowTooltip() const { return m_allowTooltip; }
    void setShowHotkey(bool show) { store(m_showHotkey, show); }
    void setShowAmount(bool show) { store(m_showAmount, show); }
    void setShowSpellParameters(bool show) { store(m_showSpellParameters, show); }
    void setShowCooldown(bool show) { store(m_showCooldown, show); }
    void setShowCooldownNumber(bool show) { store(m_showCooldownNumber, show); }
    void setAllowTooltip(bool allow) { store(m_allowTooltip, allow); }

Q_SIGNALS:
    void changed();

private:
    void store(bool& flag, bool value);

    // The flags start switched on, and loading compares with these values: options that are all on
    // load into a new page without a signal.
    bool m_showHotkey = true;
    bool m_showAmount = true;
    bool m_showSpellParameters = true;
    bool m_showCooldown = true;
    bool m_showCooldownNumber = true;
    bool m_allowTooltip = true;
};

}  // namespace marok::config
