#pragma once

#include <QMap>
#include <QObject>
#include <QString>

namespace shared {

// Place for the answers to HTTP authentication challenges, keyed by realm. The download pool
// owns one for its users; nothing fills it yet, and it never holds passwords in the clear.
class TNetworkAccessManagerAuthenticationHandler : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QString userNameForRealm(const QString& realm) const { return m_userNamesByRealm.value(realm); }
    void setUserNameForRealm(const QString& realm, const QString& userName)
    {
        m_userNamesByRealm.insert(realm, userName);
    }

private:
    QMap<QString, QString> m_userNamesByRealm;
};

}  // namespace shared
