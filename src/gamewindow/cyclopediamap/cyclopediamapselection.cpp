/*
 * Keeps the map's current selection as a plain record and mirrors it in one QObject for QML. The
 * select methods store little more than an id or a coordinate; rebuild then fills that record from
 * the storages, reuses or replaces the object and emits its change signals. Objects that were
 * replaced come back to the caller, who releases them after announcing the new state.
 * applyHighlight reads the same record, so an area's sub-areas are known to it only after a
 * rebuild.
 */
#include "gamewindow/cyclopediamap/cyclopediamapselection.h"

#include "cyclopedia/cyclopediamapstorage.h"
#include "cyclopedia/minimaprenderinfostorage.h"

namespace marok::gamewindow {

void TCyclopediaMapSelection::TReleasedObjects::add(QObject* pObject)
{
    // Null is skipped here so that callers can pass on a first selection's missing predecessor
    // unchecked.
    if (pObject != nullptr)
        m_objects.emplace_back(pObject);
}

void TCyclopediaMapSelection::TReleasedObjects::release()
{
    // A child may already have died with its parent, in which case its QPointer reads null.
    // deleteLater leaves the rest alive until control returns to the event loop, so handlers still
    // running can finish with them.
    for (const QPointer<QObject>& pObject : m_objects)
        if (pObject)
            pObject->deleteLater();
    m_objects.clear();
}

TCyclopediaMapSelection::TCyclopediaMapSelection() = default;

TCyclopediaMapSelection::~TCyclopediaMapSelection() = default;

void TCyclopediaMapSelection::selectNone()
{
    // The QML object stays as it was until the next rebuild lets it go.
    m_selection = std::monostate();
}

void TCyclopediaMapSelection::selectArea(std::uint16_t areaId)
{
    TCyclopediaMapAreaInfo area;
    area.areaId = areaId;
    m_selection = std::move(area);
}

void TCyclopediaMapSelection::selectSubArea(std::uint16_t subAreaId)
{
    TCyclopediaMapSubAreaInfo subArea;
    subArea.subAreaId = subAreaId;
    m_selection = std::move(subArea);
}

void TCyclopediaMapSelection::selectPassage(const worldmap::TWorldMapCoordinate& coordinate)
{
    TCyclopediaMapPassageInfo passage;
    passage.coordinate = coordinate;
    m_selection = std::move(passage);
}

template <typename TObject>
TObject* TCyclopediaMapSelection::objectOfExactly(TReleasedObjects& released)
{
    // The exact class is compared because a sub-area object is also an area object: a cast would
    // accept it for an area selection and report the wrong selection type.
    if (m_pObject && m_pObject->metaObject() == &TObject::staticMetaObject)
        return static_cast<TObject*>(m_pObject.get());
    // Ownership moves from the unique pointer to the list, which deletes nothing by itself; the
    // caller has to call release().
    released.add(m_pObject.release());
    auto pObject = std::make_unique<TObject>();
    TObject* pResult = pObject.get();
    m_pObject = std::move(pObject);
    return pResult;
}

TCyclopediaMapSelection::TReleasedObjects TCyclopediaMapSelection::rebuild(
    cyclopedia::TCyclopediaMapStorage* pMapStorage, const cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData)
{
    TReleasedObjects released;
    const TCyclopediaMapSelectionRecordFiller filler(pMapStorage, pStaticData);
    if (auto* pArea = std::get_if<TCyclopediaMapAreaInfo>(&m_selection)) {
        // Fills the record inside the variant, not a copy, which is how applyHighlight later gets
        // its sub-area ids.
        filler.fill(*pArea);
        if (pMapStorage != nullptr)
            pMapStorage->setClickedAreaId(pArea->areaId);
        auto* pObject = objectOfExactly<TCyclopediaMapSelectionInfoArea>(released);
        pObject->setAreaInfo(*pArea);
        Q_EMIT pObject->infoChanged();
    } else if (auto* pSubArea = std::get_if<TCyclopediaMapSubAreaInfo>(&m_selection)) {
        filler.fill(*pSubArea);
        if (pMapStorage != nullptr)
            pMapStorage->setClickedAreaId(pSubArea->subAreaId);
        auto* pObject = objectOfExactly<TCyclopediaMapSelectionInfoSubArea>(released);
        pObject->setAreaInfo(pSubArea->parentArea);
        Q_EMIT pObject->infoChanged();
        // The old occurrence child is only noted here and is still alive when the signal below
        // makes bindings read the new one.
        released.add(pObject->setSubAreaInfo(*pSubArea));
        Q_EMIT pObject->subAreaInfoChanged();
    } else if (auto* pPassage = std::get_if<TCyclopediaMapPassageInfo>(&m_selection)) {
        filler.fill(*pPassage);
        auto* pObject = objectOfExactly<TCyclopediaMapSelectionInfoPassage>(released);
        const QList<QObject*> previous = pObject->setPassageInfo(*pPassage);
        Q_EMIT pObject->infoChanged();
        for (QObject* pPrevious : previous)
            released.add(pPrevious);
    } else {
        released.add(m_pObject.release());
    }
    return released;
}

void TCyclopediaMapSelection::applyHighlight(minimap::TMinimapRenderInfoStorage& renderInfos) const
{
    if (const auto* pPassage = std::get_if<TCyclopediaMapPassageInfo>(&m_selection)) {
        renderInfos.setSelectedAreaIds({});
        renderInfos.setSelectedPassageCoordinate(pPassage->coordinate);
    } else if (const auto* pArea = std::get_if<TCyclopediaMapAreaInfo>(&m_selection)) {
        renderInfos.setSelectedAreaIds(pArea->subAreaIds);
        // Overwrites the coordinate of a passage selected earlier, as the passage branch empties
        // the area ids.
        renderInfos.setSelectedPassageCoordinate(worldmap::TWorldMapCoordinate(0, 0, 0));
    } else if (const auto* pSubArea = std::get_if<TCyclopediaMapSubAreaInfo>(&m_selection)) {
        renderInfos.setSelectedAreaIds({pSubArea->subAreaId});
        renderInfos.setSelectedPassageCoordinate(worldmap::TWorldMapCoordinate(0, 0, 0));
    }
}

}  // namespace marok::gamewindow
