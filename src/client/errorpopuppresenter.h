#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWindow>

#include <functional>

namespace marok::client {

// Shows the error texts that components want the user to see. Every text is logged as
// critical at once; while the main window is missing or hidden it waits, in order of arrival,
// until `showPendingTexts` (logged again then).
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

private:
    TShowPopup m_showPopup;
    QPointer<QWindow> m_pWindow;
    QStringList m_pendingTexts;
};

}  // namespace marok::client
