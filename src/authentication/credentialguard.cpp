#include "authentication/credentialguard.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

namespace marok::authentication {

namespace {

constexpr int KEY_LENGTH = 32;

QByteArray randomKey()
{
    QByteArray key(KEY_LENGTH, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(key.data()), KEY_LENGTH / int(sizeof(quint32)));
    return key;
}

}  // namespace

TCredentialGuard::TCredentialGuard() = default;

TCredentialGuard TCredentialGuard::fromSecret(const QString& secret)
{
    TCredentialGuard guard;
    if (secret.isEmpty())
        return guard;
    guard.m_key = randomKey();
    guard.m_length = secret.size();
    guard.m_digest = guard.digestOf(QStringRef(&secret));
    return guard;
}

QByteArray TCredentialGuard::digestOf(const QStringRef& window) const
{
    QMessageAuthenticationCode code(QCryptographicHash::Sha256, m_key);
    code.addData(reinterpret_cast<const char*>(window.unicode()), window.size() * int(sizeof(QChar)));
    return code.result();
}

bool TCredentialGuard::isContainedIn(const QString& text) const
{
    if (isEmpty() || text.size() < m_length)
        return false;
    for (int start = 0; start + m_length <= text.size(); ++start) {
        if (digestOf(text.midRef(start, m_length)) == m_digest)
            return true;
    }
    return false;
}

}  // namespace marok::authentication
