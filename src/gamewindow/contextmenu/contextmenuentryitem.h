#pragma once

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One entry of the context menu. Its owner sets checkable and checked right after adding it and
// connects triggered or toggled to its own reaction; QML emits them on a click.
class TContextMenuEntryItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text MEMBER m_text CONSTANT)
    Q_PROPERTY(QString shortcutString MEMBER m_shortcutString CONSTANT)
    Q_PROPERTY(bool isSeparator MEMBER m_isSeparator CONSTANT)
    Q_PROPERTY(bool checkable MEMBER m_checkable CONSTANT)
    Q_PROPERTY(bool checked MEMBER m_checked CONSTANT)

public:
    TContextMenuEntryItem(QString text, QString shortcutString, bool isSeparator);
    ~TContextMenuEntryItem() override;

    QString text() const { return m_text; }
    QString shortcutString() const { return m_shortcutString; }
    bool isSeparator() const { return m_isSeparator; }
    bool isCheckable() const { return m_checkable; }
    bool isChecked() const { return m_checked; }
    void setShortcutString(const QString& shortcutString) { m_shortcutString = shortcutString; }
    void setCheckable(bool checkable) { m_checkable = checkable; }
    void setChecked(bool checked) { m_checked = checked; }

Q_SIGNALS:
    void triggered();
    void toggled(bool Checked);

private:
    QString m_text;
    QString m_shortcutString;
    bool m_isSeparator;
    bool m_checkable = false;
    bool m_checked = false;
};

}  // namespace marok::gamewindow
