/*
 * Declares the lists that an account search result hands to the view: a character model of its
 * own, and wrappers that pair that model and the cyclopedia's badge model with a bindable
 * property. A wrapper owns its model by value, so both live and die together.
 */
#pragma once

#include "friends/frienddata.h"
#include "gamewindow/cyclopedia/accountbadgesmodel.h"
#include "shared/models/simplevectorabstractlistmodel.h"

#include <QObject>

#include <vector>

namespace marok::gamewindow {

// The characters of a found account, in the server's order.
class TAccountCharactersModel
    : public ::shared::TSimpleVectorAbstractListModel<marok::friends::TAccountCharacterListEntry>
{
    Q_OBJECT

public:
    // Starts above Qt::UserRole to stay clear of Qt's own roles and counts up by one, so
    // IsOnlineRole is Qt::UserRole + 16. A new role also needs a name in roleNames and a case in
    // entryData.
    enum ERole {
        CharacterIdRole = Qt::UserRole + 1,
        CharacterNameRole,
        IsTournamentWinnerRole,
        IsMainCharacterRole,
        CharacterTitleRole,
        WorldRole,
        VocationRole,
        LevelRole,
        OutfitIdRole,
        HeadColorRole,
        TorsoColorRole,
        LegsColorRole,
        DetailColorRole,
        Addon1Role,
        Addon2Role,
        IsOnlineRole,
    };

    explicit TAccountCharactersModel(QObject* pParent = nullptr);

    QHash<int, QByteArray> roleNames() const override;

protected:
    QVariant entryData(const marok::friends::TAccountCharacterListEntry& entry, int role) const override;
};

// One search result's characters, as one object the view binds while the result stays.
class TAccountCharacterListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountCharactersModel READ accountCharactersModel CONSTANT)

public:
    explicit TAccountCharacterListData(const std::vector<marok::friends::TAccountCharacterListEntry>& characters = {},
                                       QObject* pParent = nullptr);

    // CONSTANT holds because the address of a member never changes while the wrapper lives. The
    // pointer dangles once the wrapper is destroyed.
    QObject* accountCharactersModel() { return &m_model; }
    TAccountCharactersModel& model() { return m_model; }

private:
    TAccountCharactersModel m_model;
};

// One search result's badges.
class TAccountBadgeListData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject* accountBadgesModel READ accountBadgesModel CONSTANT)

public:
    explicit TAccountBadgeListData(const std::vector<marok::friends::TFriendBadge>& badges = {},
                                   QObject* pParent = nullptr);

    QObject* accountBadgesModel() { return &m_model; }
    // For C++ callers that need the typed model rather than the QObject the view gets.
    TAccountBadgesModel& model() { return m_model; }

private:
    TAccountBadgesModel m_model;
};

}  // namespace marok::gamewindow
