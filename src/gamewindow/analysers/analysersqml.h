#pragma once

namespace marok::gamewindow {

// Registers the hunting analysers' views, the graph's line as "AnalyserGraphPlot" and its series
// as a type the views can hand it. A row of registerEveryFeatureQml.
void registerAnalysersQml();

}  // namespace marok::gamewindow
