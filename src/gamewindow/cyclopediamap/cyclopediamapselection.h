#pragma once

#include "gamewindow/cyclopediamap/cyclopediamapselectioninfo.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <variant>
#include <vector>

namespace marok::minimap {
class TMinimapRenderInfoStorage;
}

namespace marok::gamewindow {

// What the map tab has selected, and the one object that describes it to QML. A later selection
// of the same kind updates that object in place, so bindings to it stay valid; a selection of
// another kind replaces it.
class TCyclopediaMapSelection
{
public:
    using TSelection =
        std::variant<std::monostate, TCyclopediaMapPassageInfo, TCyclopediaMapAreaInfo, TCyclopediaMapSubAreaInfo>;

    // Objects that the last rebuild let go; they are deleted later, once the new state was
    // announced and QML has let go of them too.
    class TReleasedObjects
    {
    public:
        void add(QObject* pObject);
        void release();

    private:
        std::vector<QPointer<QObject>> m_objects;
    };

    TCyclopediaMapSelection();
    ~TCyclopediaMapSelection();

    void selectNone();
    void selectArea(std::uint16_t areaId);
    void selectSubArea(std::uint16_t subAreaId);
    void selectPassage(const marok::worldmap::TWorldMapCoordinate& coordinate);
    const TSelection& selection() const { return m_selection; }

    // Fills the record from the storages and brings the object up to date, announcing its own
    // changes. With a map storage an area or sub-area becomes its clicked area.
    TReleasedObjects rebuild(marok::cyclopedia::TCyclopediaMapStorage* pMapStorage,
                             const marok::cyclopedia::TCyclopediaMapStaticDataStorage* pStaticData);
    // Null while nothing is selected.
    ICyclopediaMapSelectionInfo* object() const { return m_pObject.get(); }

    // Marks the selection on the map; nothing while nothing is selected.
    void applyHighlight(marok::minimap::TMinimapRenderInfoStorage& renderInfos) const;

private:
    template <typename TObject>
    TObject* objectOfExactly(TReleasedObjects& released);

    TSelection m_selection;
    std::unique_ptr<ICyclopediaMapSelectionInfo> m_pObject;
};

}  // namespace marok::gamewindow
