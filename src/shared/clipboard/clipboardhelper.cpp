#include "shared/clipboard/clipboardhelper.h"

#include <QClipboard>
#include <QGuiApplication>

namespace shared {

TClipboardHelper::~TClipboardHelper() = default;

void TClipboardHelper::setText(const QString& text)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::clipboard()->setText(text);
}

QString TClipboardHelper::text() const
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return QString();
    return QGuiApplication::clipboard()->text();
}

}  // namespace shared
