#pragma once

#include <QJsonDocument>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace marok::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
}  // namespace marok::appearances

namespace marok::tutorial {

class TSessiondumpHintBase;

// One outfit the tutorial dresses the player in; colours are palette indices 0..133.
struct TSessiondumpHintsOutfit
{
    quint16 lookType = 0;
    quint8 head = 0;
    quint8 torso = 0;
    quint8 legs = 0;
    quint8 detail = 0;
    bool firstAddon = false;
    bool secondAddon = false;
};

// The tutorial's hints document: the player's two outfits and the hints, always in playback
// order (hints of equal time keep the order they were added in).
class TSessiondumpHints
{
public:
    using THints = std::vector<std::shared_ptr<TSessiondumpHintBase>>;

    TSessiondumpHints() = default;
    // Throws std::invalid_argument, keeping nothing, when the document breaks its rules.
    explicit TSessiondumpHints(const QJsonDocument& document);
    virtual ~TSessiondumpHints();

    virtual std::shared_ptr<marok::appearances::TAppearanceInstance> createPlayerOutfitInstance(
        bool male, const marok::appearances::TAppearanceInstanceFactory& factory) const;
    virtual THints getHints() const;
    virtual void addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint);
    // Empty when every hint is done.
    virtual std::shared_ptr<TSessiondumpHintBase> getFirstPendingHint() const;
    // Every pending hint before the time becomes done; one at the time stays pending.
    virtual void skipTo(qint64 timestamp);

    const TSessiondumpHintsOutfit& getMaleOutfit() const { return m_maleOutfit; }
    const TSessiondumpHintsOutfit& getFemaleOutfit() const { return m_femaleOutfit; }

private:
    TSessiondumpHintsOutfit m_maleOutfit;
    TSessiondumpHintsOutfit m_femaleOutfit;
    THints m_hints;
};

}  // namespace marok::tutorial
