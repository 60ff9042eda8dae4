#pragma once
// The undo and redo keys in an entry field of a window: the field's own uncommitted typing is
// taken back first, as in a spreadsheet; with nothing typed, the keys run the window's Undo and
// Redo commands, so that Ctrl+Z in the field where Enter left the focus undoes the last step.

class QAction;
class QWidget;

namespace velmarsund {

// Routes the keys of `undo` and `redo` (their shortcuts) in every line edit of `window` while
// the window lives.
void RouteUndoKeys(QWidget& window, QAction& undo, QAction& redo);

} // namespace velmarsund
