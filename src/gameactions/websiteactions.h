/*
 * Carries requests to open a web page as game actions. Each class hands its own TYPE_ID to
 * TGameActionSimple and keeps its payload in private members that have getters but no setters, so
 * the values stay as constructed.
 */
#pragma once

#include "gameactions/gameaction.h"

#include <QString>
#include <QtGlobal>

#include <utility>

// Pages of the website that the client opens for the player.

namespace marok::gameactions {

class TGameActionOpenGetPremiumUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 173;
    explicit TGameActionOpenGetPremiumUrl(quint32 source)
        : TGameActionSimple(TYPE_ID)
        , m_pSource(source)
    {
    }
    quint32 getSource() const { return m_pSource; }

private:
    // A plain number despite the prefix, so there is nothing to own or free.
    quint32 m_pSource;
};

class TGameActionOpenSurveyUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 181;
    TGameActionOpenSurveyUrl(quint32 surveyId, QString url)
        : TGameActionSimple(TYPE_ID)
        , m_surveyId(surveyId)
        , m_url(std::move(url))
    {
    }
    quint32 getSurveyId() const { return m_surveyId; }
    QString getUrl() const { return m_url; }

private:
    quint32 m_surveyId;
    // Moved in from the by-value constructor argument; getUrl returns a copy.
    QString m_url;
};

class TGameActionOpenUrl : public TGameActionSimple
{
public:
    static constexpr int TYPE_ID = 188;
    explicit TGameActionOpenUrl(QString url)
        : TGameActionSimple(TYPE_ID)
        , m_url(std::move(url))
    {
    }
    QString getUrl() const { return m_url; }

private:
    QString m_url;
};

}  // namespace marok::gameactions
