#pragma once

#include <QHash>
#include <QtGlobal>

#include <tuple>

namespace marok::gamewindow {

// What a skill wheel text is of, with up to three numbers it depends on: together they name it.
struct TSkillWheelLineKey
{
    int kind = 0;
    int first = 0;
    int second = 0;
    int third = 0;

    bool operator==(const TSkillWheelLineKey& other) const
    {
        return std::tie(kind, first, second, third) == std::tie(other.kind, other.first, other.second, other.third);
    }
};

inline uint qHash(const TSkillWheelLineKey& key, uint seed = 0)
{
    return qHashBits(&key, sizeof key, seed);
}

// The skill wheel's texts by what they show, each made once: a change of points then puts its
// lines together from texts that exist already, with no translation lookup or formatting for a
// line that looked the same before. The texts follow the translation installed when they were
// made; clear() lets the next ones follow another.
template <typename TText>
class TSkillWheelLineMemo
{
public:
    // The text of `key`, made by `make` the first time.
    template <typename TMake>
    TText text(const TSkillWheelLineKey& key, TMake make)
    {
        const auto found = m_texts.constFind(key);
        if (found != m_texts.constEnd())
            return *found;
        // A wheel has a few hundred distinct lines at most; the bound only keeps a wheel edited
        // for hours from holding every number it ever showed.
        if (m_texts.size() >= MAXIMUM_TEXTS)
            m_texts.clear();
        return *m_texts.insert(key, make());
    }

    void clear() { m_texts.clear(); }
    int size() const { return m_texts.size(); }

private:
    static constexpr int MAXIMUM_TEXTS = 1024;

    QHash<TSkillWheelLineKey, TText> m_texts;
};

}  // namespace marok::gamewindow
