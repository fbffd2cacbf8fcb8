#pragma once

namespace marok::test {

// The longest a test waits for something that should happen: a fixture announcing its ports,
// a signal, a condition, a helper program ending. It only bounds a failure (a passing test
// stops waiting as soon as the thing happens), so it is generous, for loaded machines: 60 s
// times `factor`, times MAROK_TEST_TIMEOUT_SCALE when that is a positive number, times how many
// times over the machine's cores are asked for when they are (the load average). Never below
// 1 ms, never beyond the int range that Qt's waits take.
int waitLimitMilliseconds(int factor = 1);

// The "lifetime" in seconds handed to a fixture script: a few wait limits, so that a test with
// several waits never outlives its fixture, while a fixture whose test hangs still ends.
// Fixtures stop earlier, when their standard input closes.
int fixtureLifetimeSeconds();

// True once the event loop has handled what was already waiting when this was called: the events
// posted before it and the zero-time timers started before it, which Qt hands on in that order.
// The marker behind an input whose effect must not come: whatever the input set off through the
// loop has shown by then, where a fixed time proves nothing on a loaded machine.
bool waitForEarlierEvents();

}  // namespace marok::test
