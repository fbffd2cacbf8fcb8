/*
 * Wraps one candidate for main character so that QML can read its name, world, vocation and level.
 * The record is copied at construction and has no setter, which is why the properties are constant
 * and need no change signal.
 */
#pragma once

#include "store/storerecords.h"

#include <QObject>
#include <QString>

namespace marok::gamewindow {

// One character that may become the account's main character, as a row of the choice.
class TQmlPossibleMainChar : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString characterName READ characterName CONSTANT)
    Q_PROPERTY(QString worldName READ worldName CONSTANT)
    Q_PROPERTY(QString vocation READ vocation CONSTANT)
    Q_PROPERTY(int level READ level CONSTANT)

public:
    explicit TQmlPossibleMainChar(const marok::store::TPossibleMainCharacterInformation& information,
                                  QObject* pParent = nullptr)
        : QObject(pParent)
        , m_information(information)
    {
    }

    QString characterName() const { return m_information.characterName; }
    QString worldName() const { return m_information.worldName; }
    QString vocation() const { return m_information.vocation; }
    int level() const { return int(m_information.level); }

private:
    // The row's own copy, so it stays readable when the list it was built from is replaced.
    marok::store::TPossibleMainCharacterInformation m_information;
};

}  // namespace marok::gamewindow
