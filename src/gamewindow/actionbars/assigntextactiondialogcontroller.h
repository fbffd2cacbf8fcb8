/*
 * Declares the controller of the text dialog. Text and send flag are read-only properties with a
 * common notify signal; QML hands edited values back as arguments of the Apply and OK slots, so
 * typing alone changes nothing here.
 */
#pragma once

#include "gamewindow/actionbars/assignactiondialogcontrollerbase.h"

#include <QString>

namespace marok::gamewindow {

// Chooses a chat text for a button, and whether it is sent at once.
class TAssignTextActionDialogController : public TAssignActionDialogControllerBase
{
    Q_OBJECT
    Q_PROPERTY(QString text READ getText NOTIFY changed)
    Q_PROPERTY(bool sendAutomatically READ getSendAutomatically NOTIFY changed)

public:
    static const QUrl DIALOG_URL;

    TAssignTextActionDialogController(quint8 actionBarId, QQmlEngine* pEngine, QQuickItem* pParentItem);
    ~TAssignTextActionDialogController() override;

    // An empty text, sent at once.
    void openForButton(TActionButtonID buttonId) override;
    void openWithAction(TActionButtonID buttonId, const QString& text, bool sendAutomatically);

    QString getText() const { return m_text; }
    bool getSendAutomatically() const { return m_sendAutomatically; }

Q_SIGNALS:
    void changed();
    // Text may be empty, which leaves the button without a text to say.
    void requestAssignText(marok::gamewindow::TActionButtonID ButtonId, QString Text, bool SendAutomatically);

public Q_SLOTS:
    void onApplyClicked(const QString& Text, bool SendAutomatically);
    void onOkClicked(const QString& Text, bool SendAutomatically);

private:
    // Last text loaded or applied, not what is being typed.
    QString m_text;
    bool m_sendAutomatically = true;
};

}  // namespace marok::gamewindow
