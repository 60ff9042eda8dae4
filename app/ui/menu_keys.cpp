/*
 * Gives each menu caption an access key, preferring for each item the key its English caption
 * would get, and lets F10 open a window's first menu. SetCaption stores either a text id or
 * explicit English words as properties on the action. MarkAccessKeys reads those back through
 * EnglishCaption and works out keys for the English captions of one menu. It then passes those
 * keys as preferences when marking the displayed captions, and recurses into submenus. Captions
 * must therefore be set before marking.
 */
#include "menu_keys.h"

#include "access_keys.h"
#include "language.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace velmarsund {
namespace {

// These are the property names under which SetCaption stores a caption's text id and, for captions
// outside the text table, its English words.
constexpr const char* kCaptionId = "velmarsundCaptionId";
constexpr const char* kEnglishCaption = "velmarsundEnglishCaption";

// The English words of a caption: its text in English, else the caption itself.
QString EnglishCaption(const QAction& action) {
    const QVariant english = action.property(kEnglishCaption);
    if (english.isValid()) return english.toString();
    const QVariant id = action.property(kCaptionId);
    if (id.isValid()) {
        const QString text = LoadText(id.toInt(), Language::English);
        // An id whose English text is empty falls back to the displayed caption.
        if (!text.isEmpty()) return text;
    }
    return action.text();
}

void MarkActions(const QList<QAction*>& all) {
    QList<QAction*> actions;
    std::vector<QString> captions;
    std::vector<QString> english;
    for (QAction* action : all) {
        // Separators are skipped in all three lists, so the indexes of actions, captions and
        // english stay aligned.
        if (action->isSeparator()) continue;
        actions.push_back(action);
        captions.push_back(action->text());
        english.push_back(EnglishCaption(*action));
    }
    // The keys the same menu has in English.
    std::vector<std::optional<QChar>> preferred;
    for (const QString& caption : WithAccessKeys(english)) preferred.push_back(AccessKeyOf(caption));
    const std::vector<QString> marked = WithAccessKeys(captions, preferred);
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction* action = actions[i];
        if (action->text() != marked[static_cast<std::size_t>(i)])
            action->setText(marked[static_cast<std::size_t>(i)]);
        if (QMenu* sub = action->menu()) MarkAccessKeys(*sub);
    }
}

} // namespace

void SetCaption(QAction* action, TextId id) {
    action->setProperty(kCaptionId, id);
    // This clears English words left by the other overload, so that the id's English text is used
    // from now on.
    action->setProperty(kEnglishCaption, QVariant());
    action->setText(LoadText(id));
}

void SetCaption(QMenu* menu, TextId id) {
    SetCaption(menu->menuAction(), id);
}

void SetCaption(QAction* action, const QString& caption, const QString& english) {
    action->setProperty(kEnglishCaption, english);
    action->setText(caption);
}

void MarkAccessKeys(QMenuBar& bar) {
    MarkActions(bar.actions());
}

void MarkAccessKeys(QMenu& menu) {
    MarkActions(menu.actions());
}

void AddFirstMenuKey(QWidget& window, QMenuBar& bar) {
    auto* firstMenu = new QAction(&window);
    firstMenu->setObjectName(QStringLiteral("Menu_F10"));
    firstMenu->setShortcut(QKeySequence(Qt::Key_F10));
    firstMenu->setShortcutContext(Qt::WindowShortcut);
    // The connection ends with the bar. The lambda opens the first title that is visible, enabled
    // and has a menu, and passes over the others.
    QObject::connect(firstMenu, &QAction::triggered, &bar, [bar = &bar] {
        for (QAction* title : bar->actions())
            if (title->isVisible() && title->isEnabled() && title->menu()) {
                bar->setActiveAction(title);
                return;
            }
    });
    window.addAction(firstMenu);
}

} // namespace velmarsund
