#pragma once

// The game window's views and the component library's types, made ready once per benchmark
// program as the client does before it loads a view.
#include "gamewindow/lenshelp/lenshelpquickitem.h"
#include "gamewindow/qmlregistrations/everyfeatureqml.h"
#include "gamewindow/window/gamewindowpart.h"
#include "qmlcomponents/registerqmltypes.h"

namespace marok::bench {

inline void initGameWindowQmlOnce()
{
    static const bool initialised = [] {
        marok::qmlcomponents::initQmlComponentsResources();
        marok::gamewindow::registerEveryFeatureQml();
        return true;
    }();
    static_cast<void>(initialised);
}

}  // namespace marok::bench
