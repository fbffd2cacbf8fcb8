#pragma once

class QKeyEvent;
class QObject;

namespace marok::input {

// Whether the key belongs to the text input that holds the keyboard focus where `pWatched`
// receives it: the focus is on a field that edits text (one that takes input methods) and the
// key is one such a field edits or moves with (a character, the editing and cursor keys, Return
// and Tab, the standard shortcuts of copying, pasting, undoing and selecting). Such a key goes to
// the field before any hotkey. A field whose property "leavesKeysToHotkeys" is true, the chat's
// input line, whose Return and Tab are hotkeys of their own, never takes them.
bool focusedTextInputTakesKey(QObject* pWatched, const QKeyEvent& event);

}  // namespace marok::input
