/*
 * Declares the list model that exposes highscore rows by role, and the object that owns it and
 * offers it to QML as a property.
 */
#pragma once

#include "highscores/highscoreentry.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QHash>
#include <QObject>

namespace marok::highscores {

// The rows of one highscore page for the dialog's list.
class THighscoresEntriesModel : public ::shared::TSimpleVectorAbstractListModel<THighscoreEntry>
{
    Q_OBJECT

public:
    // Starting above Qt::UserRole keeps these values apart from the roles Qt defines itself, such
    // as Qt::DisplayRole.
    enum ERole {
        RankRole = Qt::UserRole + 1,
        CharacterRole,
        VocationRole,
        ScoreRole,
        WorldRole,
        LevelRole,
        LoyaltyTitleRole,
        IsOwnCharacterRole,
    };

    using TSimpleVectorAbstractListModel::TSimpleVectorAbstractListModel;

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const THighscoreEntry& entry, int role) const override;
};

// One page as the dialog shows it.
class THighscoresData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(marok::highscores::THighscoresEntriesModel* highscoreEntryModel READ getHighscoreEntryModel CONSTANT)

public:
    explicit THighscoresData(QObject* pParent = nullptr);
    ~THighscoresData() override;

    // The model is a member held by value, so the pointer stays the same for the object's whole
    // life, which CONSTANT promises. Callers must not delete it or keep it longer than this
    // object.
    THighscoresEntriesModel* getHighscoreEntryModel() { return &m_highscoreEntryModel; }

private:
    THighscoresEntriesModel m_highscoreEntryModel;
};

}  // namespace marok::highscores
