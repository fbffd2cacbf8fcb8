#pragma once

#include "appearances/objectfilters.h"

#include <QStringList>

namespace marok::gamewindow {

// The classification and tier combo boxes of an item list (the market's and the depot search's):
// whether each is enabled, which entry is chosen, and the caption lists last announced.
// `TController` owns the properties: it has their change signals and makes the captions for its
// current state (classificationCaptions, tierCaptions) and its classification choice
// (classificationSelection).
//
// The caption lists are announced only when they differ from the last ones announced, and the
// properties read those: a combo box whose model is replaced rebuilds its entries and goes back
// to its first one. So where a list did change, the chosen indexes are announced after it, and
// the combo box shows them again.
template <class TController>
class TTierAndClassificationChoice
{
public:
    explicit TTierAndClassificationChoice(TController& controller)
        : m_controller(controller)
    {
    }

    bool selectionEnabled() const { return m_selectionEnabled; }
    bool tierEnabled() const { return m_tierEnabled; }
    int classificationIndex() const { return m_classificationIndex; }
    int tierIndex() const { return m_tierIndex; }
    const QStringList& classifications() const { return m_announcedClassifications; }
    const QStringList& tiers() const { return m_announcedTiers; }

    void setSelectionEnabled(bool enable)
    {
        m_selectionEnabled = enable;
        Q_EMIT m_controller.enableTierAndClassificationSelectionChanged();
    }
    void setTierEnabled(bool enable)
    {
        m_tierEnabled = enable;
        Q_EMIT m_controller.enableTierSelectionChanged();
    }
    void setTierIndex(int index)
    {
        m_tierIndex = index;
        Q_EMIT m_controller.indexOfSelectedTierChanged();
    }
    void setClassificationIndex(int index)
    {
        m_classificationIndex = index;
        Q_EMIT m_controller.indexOfSelectedClassificationChanged();
    }

    // Both boxes enabled or not, both on `index`.
    void choose(bool enable, int index)
    {
        m_selectionEnabled = enable;
        m_tierEnabled = enable;
        m_classificationIndex = index;
        m_tierIndex = index;
        Q_EMIT m_controller.enableTierAndClassificationSelectionChanged();
        Q_EMIT m_controller.enableTierSelectionChanged();
        Q_EMIT m_controller.indexOfSelectedClassificationChanged();
        Q_EMIT m_controller.indexOfSelectedTierChanged();
        announceLists();
    }

    // A new session starts from no choice, as the first one did: both boxes off, on no entry.
    void forget() { choose(false, -1); }

    // The player chose a classification: the tiers apply to a class, or to all of them, and start
    // at their first entry.
    void chooseClassification(int index)
    {
        setClassificationIndex(index);
        const int kind = m_controller.classificationSelection().m_kind;
        const bool tiersApply = kind == appearances::OBJECT_FILTER_CLASS_ALL
            || kind == appearances::OBJECT_FILTER_VALUE;
        m_tierEnabled = tiersApply;
        m_tierIndex = tiersApply ? 0 : -1;
        Q_EMIT m_controller.enableTierSelectionChanged();
        Q_EMIT m_controller.indexOfSelectedTierChanged();
        announceLists();
    }

    // Announces the caption lists that differ from the ones announced last.
    void announceLists()
    {
        bool changed = false;
        // A box with a new list stands on its first entry, or on none when it had no entries.
        const bool hadNoTiers = m_announcedTiers.isEmpty();
        QStringList classifications = m_controller.classificationCaptions();
        if (classifications != m_announcedClassifications) {
            m_announcedClassifications = std::move(classifications);
            Q_EMIT m_controller.availableClassificationsChanged();
            changed = true;
        }
        QStringList tiers = m_controller.tierCaptions();
        if (tiers != m_announcedTiers) {
            m_announcedTiers = std::move(tiers);
            Q_EMIT m_controller.availableTiersChanged();
            changed = true;
        }
        // So the chosen index is told again where the box may not stand on it.
        if (changed && m_classificationIndex != 0)
            Q_EMIT m_controller.indexOfSelectedClassificationChanged();
        if (changed && (m_tierIndex != 0 || hadNoTiers))
            Q_EMIT m_controller.indexOfSelectedTierChanged();
    }

private:
    TController& m_controller;
    bool m_selectionEnabled = false;
    bool m_tierEnabled = false;
    int m_classificationIndex = -1;
    int m_tierIndex = -1;
    // The lists of the boxes switched off.
    QStringList m_announcedClassifications{QString()};
    QStringList m_announcedTiers{QString()};
};

}  // namespace marok::gamewindow
