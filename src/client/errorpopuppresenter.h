#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <functional>

namespace marok::client {

// Shows the error texts that components want the user to see, and logs each once at critical
// level: "Shown to the user: <text>" when it is shown. While the main window is missing or
// hidden a text waits, in order of arrival, until `showPendingTexts`; one that is never shown
// is logged by `logTextsNotShown`.
class TErrorPopupPresenter : public QObject
{
    Q_OBJECT

public:
    using TShowPopup = std::function<void(const QString&)>;

    explicit TErrorPopupPresenter(TShowPopup showPopup, QObject* parent = nullptr);

    void setWindow(QWindow* window);
    QStringList pendingTexts() const { return m_pendingTexts; }

public Q_SLOTS:
    void showErrorAsPopupAndCriticalLog(QString ErrorMessage);
    // Passes every waiting text through showErrorAsPopupAndCriticalLog again; those that still
    // cannot be shown keep waiting.
    void showPendingTexts();
    // Logs every waiting text as "Not shown to the user: <text>" and forgets it (at the close).
    void logTextsNotShown();

private:
    TShowPopup m_showPopup;
    QPointer<QWindow> m_pWindow;
    QStringList m_pendingTexts;
};

}  // namespace marok::client
