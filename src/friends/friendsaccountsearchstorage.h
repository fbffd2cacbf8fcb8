#pragma once

#include <QObject>

#include <memory>

namespace marok::friends {

// The result of the last account search.
class TFriendsAccountSearchStorage : public QObject
{
    Q_OBJECT

public:
    explicit TFriendsAccountSearchStorage(QObject* pParent = nullptr);
    ~TFriendsAccountSearchStorage() override;
};

}  // namespace marok::friends
