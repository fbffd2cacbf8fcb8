#pragma once

#include "gamewindow/framework/optionpageqmlwrapperbase.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace marok::config {

// Which buttons the button bar shows, and in which order. QML names buttons by their localized
// texts; a text that names no button is logged and changes nothing.
class TButtonBarQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(QStringList enabledButtons READ enabledButtons NOTIFY changed)
    Q_PROPERTY(QStringList disabledButtons READ disabledButtons NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    QStringList enabledButtons() const;
    QStringList disabledButtons() const;

    Q_INVOKABLE void enableButton(const QString& ButtonName);
    Q_INVOKABLE void disableButton(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonUp(const QString& ButtonName);
    Q_INVOKABLE void moveEnabledButtonDown(const QString& ButtonName);

    // "optionsmenu_buttonbar_button_<name>" of the id; std::invalid_argument "Invalid button
    // type" outside 0 to 24, and for a text that names no button.
    static QString buttonText(int id);
    static int buttonId(const QString& text);

Q_SIGNALS:
    void changed();

private:
    // The id of a non-empty button text; -1 (logged) when there is none.
    static int idOfButton(const QString& text);
    void moveEnabledButton(const QString& text, int step);

    std::vector<int> m_enabledButtons;
    std::vector<int> m_disabledButtons;
};

}  // namespace marok::config
