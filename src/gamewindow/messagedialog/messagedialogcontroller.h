#pragma once

#include <QKeySequence>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QString>
#include <QUrl>

class QQmlEngine;

namespace marok::gamewindow {

enum class EMessageDialogButtonIdentifier : int {
    OK = 0,
    CANCEL = 1,
    YES = 2,
    NO = 3,
    USER_DEFINED = 4,
};

// One button of a message dialog: what it reports, its label's text id and the keys that
// press it besides the mouse.
class TMessageDialogButton
{
public:
    enum EKeyFlag : int {
        NO_KEYS = 0,
        RETURN_OR_ENTER = 1,
        ESCAPE = 2,
    };

    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString labelTextId, int keyFlags);
    TMessageDialogButton(EMessageDialogButtonIdentifier identifier, QString labelTextId, QKeySequence keySequence);

    EMessageDialogButtonIdentifier identifier() const { return m_identifier; }
    QString labelTextId() const { return m_labelTextId; }
    int keyFlags() const { return m_keyFlags; }
    QKeySequence keySequence() const { return m_keySequence; }

private:
    EMessageDialogButtonIdentifier m_identifier;
    QString m_labelTextId;
    int m_keyFlags = NO_KEYS;
    QKeySequence m_keySequence;
};

// One OK button, pressed by Return, Enter and Escape too.
QList<TMessageDialogButton> createOkButtons();
// One Cancel button, pressed by Escape too.
QList<TMessageDialogButton> createCancelButtons();

// A modal message with a caption, a text and buttons, shown as a QML item over `parentItem`.
class TMessageDialogController : public QObject
{
    Q_OBJECT

public:
    static const QUrl DIALOG_URL;

    TMessageDialogController(QQmlEngine* engine, QQuickItem* parentItem, QObject* parent = nullptr);
    ~TMessageDialogController() override;

    // When true, a click closes the dialog after the signals.
    bool closeOnButtonClick = false;

    // Replaces a dialog shown before. Throws std::runtime_error when the dialog's QML fails.
    void showMessage(const QString& caption, const QString& text, const QList<TMessageDialogButton>& buttons);
    virtual void closeDialog();

    QQuickItem* dialogItem() const { return m_pDialogItem.data(); }

Q_SIGNALS:
    void acceptClicked(bool Checked);
    void discardClicked(bool Checked);
    void buttonClicked(marok::gamewindow::EMessageDialogButtonIdentifier Identifier);

private Q_SLOTS:
    void onDialogButtonClicked(int identifier);

private:
    QQmlEngine* m_pEngine;
    QPointer<QQuickItem> m_pParentItem;
    QPointer<QQuickItem> m_pDialogItem;
};

}  // namespace marok::gamewindow

Q_DECLARE_METATYPE(marok::gamewindow::EMessageDialogButtonIdentifier)
