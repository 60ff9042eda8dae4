#include "modal_runner.h"

#include "window_fit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

namespace velmarsund {
namespace {

ModalRunner* gRunner = nullptr;

constexpr int kMapWaitMs = 500; // at most, for a window shown again to be on screen
constexpr int kHoldMs = 1000;   // after that, a window manager's late placing is undone

// Puts a window back where it was whenever the window system moves it elsewhere while no mouse
// button is down, for as long as it lives.
class PlaceGuard : public QObject {
  public:
    PlaceGuard(QWidget& window, const QRect& place) : QObject(&window), window_(&window), place_(place) {
        window.installEventFilter(this);
    }
    void PutBack() {
        if (window_ && window_->isVisible() && window_->geometry().topLeft() != place_.topLeft() &&
            QGuiApplication::mouseButtons() == Qt::NoButton)
            window_->setGeometry(QRect(place_.topLeft(), window_->size()));
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::Move) PutBack();
        return false;
    }

  private:
    QPointer<QWidget> window_;
    QRect place_;
};

// The program's own modal run. QDialog::exec ends its loop whenever the dialog is hidden; a dialog
// that hid itself around a window of its own (its page preview) then came back with no one
// waiting for it, still registered as modal, and its caller ran on as if it had closed. The main
// window stayed blocked behind it for good. This run waits for the dialog's result instead.
int RunDialog(QDialog& dialog) {
    const QPointer<QDialog> guard(&dialog);
    const bool wasShowModal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.setResult(0);
    QEventLoop loop;
    QObject::connect(&dialog, &QDialog::finished, &loop, [&loop] { loop.exit(); });
    QObject::connect(&dialog, &QObject::destroyed, &loop, [&loop] { loop.exit(); });
    dialog.show();
    loop.exec(QEventLoop::DialogExec);
    if (!guard) return QDialog::Rejected;
    if (dialog.isVisible()) dialog.hide();
    dialog.setAttribute(Qt::WA_ShowModal, wasShowModal);
    return dialog.result();
}

} // namespace

ModalRunner* SetModalRunner(ModalRunner* runner) {
    ModalRunner* previous = gRunner;
    gRunner = runner;
    return previous;
}

int RunModal(QDialog& dialog) {
    // A dialog shown before opens where it was when it closed (where the user left it). It is
    // placed by its client area, as that was read: placing it by its frame's corner made it creep
    // down by the height of the title bar from one opening to the next wherever the window system
    // reports the frame late or not at all.
    static const char* const kLastPosition = "velmarsundLastPosition";
    const QVariant last = dialog.property(kLastPosition);
    if (last.isValid()) dialog.setGeometry(QRect(last.toPoint(), dialog.size()));
    // Its frame within the screen, at 1024 x 768 as well: a window manager's title bar included.
    FitToScreen(dialog);
    const int result = gRunner ? gRunner->Run(dialog) : RunDialog(dialog);
    RememberFrame(dialog);
    dialog.setProperty(kLastPosition, dialog.geometry().topLeft());
    return result;
}

void RunHidden(QWidget& owner, const std::function<void()>& run) {
    // Put back by its client area where it was: a window shown again is otherwise placed anew by
    // the window system (or by its frame, a title bar lower each time).
    const QRect place = owner.geometry();
    const bool enabled = owner.isEnabled();
    owner.hide();
    run();
    owner.setGeometry(place);
    owner.setEnabled(enabled);
    owner.show();
    // A window manager may place a window that maps again as if it were new, and it does so in its
    // own time: not always before the first events come back. The window is held where it was
    // until it is on screen and a little after; a move the user makes with the mouse is theirs.
    auto* guard = new PlaceGuard(owner, place);
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kMapWaitMs && !(owner.windowHandle() && owner.windowHandle()->isExposed()))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    guard->PutBack();
    QTimer::singleShot(kHoldMs, guard, &QObject::deleteLater);
    owner.activateWindow();
}

} // namespace velmarsund
