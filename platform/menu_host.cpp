#include "platform/menu_host.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPoint>
#include <QTimer>
#include <QWidget>

namespace vantorel {

namespace {

// An ampersand in the words is shown, not taken for a mnemonic.
QString EntryText(const TMenuEntry& entry) {
  return QString::fromStdString(entry.Text).replace('&', "&&");
}

void Fill(QMenu& qmenu, const TMenu& menu) {
  for (const TMenuEntry& entry : menu) {
    if (entry.Text.empty()) {
      qmenu.addSeparator();
      continue;
    }
    if (!entry.Submenu.empty()) {
      Fill(*qmenu.addMenu(EntryText(entry)), entry.Submenu);
      continue;
    }
    QAction* action = qmenu.addAction(EntryText(entry));
    // Shown beside the words and told to screen readers as the entry's
    // key; it acts only inside the open menu, the window's own key
    // handling does the rest.
    action->setShortcut(QKeySequence(QString::fromStdString(entry.Shortcut)));
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setCheckable(entry.Checkable);
    action->setChecked(entry.Checked);
    // Run once the menu's own event handling is over, so that the action
    // finds the window as it is with the menu gone.
    QObject::connect(action, &QAction::triggered, action, [run = entry.Action] {
      if (run) QTimer::singleShot(0, run);
    });
  }
}

}  // namespace

void ShowPopupMenu(QWidget& owner, const TMenu& menu, const QPoint& at, bool first) {
  auto* qmenu = new QMenu(&owner);
  qmenu->setAttribute(Qt::WA_DeleteOnClose);
  Fill(*qmenu, menu);
  if (first && !qmenu->actions().isEmpty()) qmenu->setActiveAction(qmenu->actions().front());
  qmenu->popup(at);
}

}  // namespace vantorel
