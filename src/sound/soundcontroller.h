#pragma once

#include <QObject>

namespace marok::sound {

// Plays the client's sounds. The client makes at most one; without it sessions run silent.
class TSoundController : public QObject
{
    Q_OBJECT

public:
    explicit TSoundController(QObject* pParent = nullptr);
    ~TSoundController() override;
};

}  // namespace marok::sound
