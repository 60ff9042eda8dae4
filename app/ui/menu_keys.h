#pragma once
// Access keys for every caption of a window's menus (see access_keys.h), applied after the
// captions were set; run again whenever captions change. A caption set through SetCaption knows
// its English words, whose key a Chinese caption takes ("文件(&F)" as "&File").

#include "text_table.h"

class QAction;
class QMenu;
class QMenuBar;
class QString;
class QWidget;

namespace velmarsund {

// The caption of text `id` in the current language, remembered with its id.
void SetCaption(QAction* action, TextId id);
void SetCaption(QMenu* menu, TextId id);
// A caption that is no text of the table (a language's own name), with its English words.
void SetCaption(QAction* action, const QString& caption, const QString& english);

// The bar's menu titles and, menu by menu, every item and submenu title.
void MarkAccessKeys(QMenuBar& bar);
void MarkAccessKeys(QMenu& menu);

// F10 in `window` opens the first menu of `bar`, as everywhere on the desktop.
void AddFirstMenuKey(QWidget& window, QMenuBar& bar);

} // namespace velmarsund
