#pragma once

#include <QByteArray>
#include <QString>

namespace marok::authentication {

// Recognises the account password inside a text without keeping the password: a keyed digest
// (HMAC-SHA-256 with a random key of its own) and the password's length. A text contains the
// password when the digest of one of its windows of that length matches. Neither the key nor the
// digest is ever logged or written anywhere.
class TCredentialGuard
{
public:
    // Guards nothing.
    TCredentialGuard();
    // An empty secret guards nothing.
    static TCredentialGuard fromSecret(const QString& secret);

    bool isEmpty() const { return m_length == 0; }
    // Case-sensitive, on the text's UTF-16 code units.
    bool isContainedIn(const QString& text) const;

private:
    QByteArray digestOf(const QStringRef& window) const;

    QByteArray m_key;
    QByteArray m_digest;
    int m_length = 0;
};

}  // namespace marok::authentication
