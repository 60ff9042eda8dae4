/*
 * An application-wide event filter, owned by the window, catches the undo and redo shortcuts in
 * the window's editable line edits. It accepts the ShortcutOverride so that the key reaches the
 * field as a key press. On that key press it undoes or redoes in the field, or else triggers the
 * window's action.
 */
#include "field_undo_keys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

namespace velmarsund {
namespace {

class UndoKeyRouter : public QObject {
  public:
    UndoKeyRouter(QWidget& window, QAction& undo, QAction& redo)
        : QObject(&window), window_(&window), undo_(&undo), redo_(&redo) {
        // Installed on the application rather than on the window, so it sees key events of every
        // receiver first; the window, as its parent, deletes it.
        qApp->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress) return false;
        auto* field = qobject_cast<QLineEdit*>(watched);
        // The QPointers turn null once an action or the window is deleted. Line edits of other
        // windows and read-only fields keep Qt's normal handling.
        if (!field || field->isReadOnly() || field->window() != window_ || !undo_ || !redo_) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const bool isUndo = undo_->shortcuts().contains(pressed);
        const bool isRedo = !isUndo && redo_->shortcuts().contains(pressed);
        if (!isUndo && !isRedo) return false;
        if (type == QEvent::ShortcutOverride) {
            // The key comes to the field as a key press, where the step is decided below.
            event->accept();
            return true;
        }
        if (isUndo) {
            // The field undoes only while its modified flag is set and it has undo steps;
            // otherwise the window's Undo runs, if enabled.
            if (field->isModified() && field->isUndoAvailable())
                field->undo();
            else if (undo_->isEnabled())
                undo_->trigger();
        } else {
            if (field->isRedoAvailable())
                field->redo();
            else if (redo_->isEnabled())
                redo_->trigger();
        }
        return true;
    }

  private:
    QPointer<QWidget> window_;
    QPointer<QAction> undo_;
    QPointer<QAction> redo_;
};

} // namespace

void RouteUndoKeys(QWidget& window, QAction& undo, QAction& redo) {
    new UndoKeyRouter(window, undo, redo);
}

} // namespace velmarsund
