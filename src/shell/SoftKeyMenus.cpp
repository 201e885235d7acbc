/*
 * Turns a menu table into a QMenu by recursion and runs it modally, carrying each command id as
 * the action's data from building to choice.
 */
#include "shell/SoftKeyMenus.h"

#include <QAction>

namespace {

void addEntries(QMenu& into, const MenuEntry& menu) {
    for (const MenuEntry& e : menu.entries) {
        switch (e.kind) {
        case MenuEntryKind::Separator: into.addSeparator(); break;
        // The parent menu owns the sub-menu that addMenu creates, so nothing here has to free it.
        case MenuEntryKind::SubMenu: addEntries(*into.addMenu(QString::fromStdU16String(e.label)), e); break;
        case MenuEntryKind::Command: {
            QAction* action = into.addAction(QString::fromStdU16String(e.label));
            action->setData(e.id);
            action->setEnabled(e.enabled);
            break;
        }
        }
    }
}

}  // namespace

std::unique_ptr<QMenu> buildMenu(const MenuEntry& menu, QWidget* parent) {
    auto q = std::make_unique<QMenu>(QString::fromStdU16String(menu.label), parent);
    addEntries(*q, menu);
    return q;
}

std::optional<int> popUpAbove(QMenu& menu, const QWidget& button, std::optional<int> centreX) {
    const QSize size = menu.sizeHint();
    // Lifts the button's global top edge by the menu's height: a top at 300 and a height of 80
    // open at 220.
    QPoint corner = button.mapToGlobal(QPoint(0, 0)) - QPoint(0, size.height());
    if (centreX) corner.setX(*centreX - size.width() / 2);
    const QAction* chosen = menu.exec(corner);
    // A dismissed menu yields no action, and an action without data carries no command.
    if (!chosen || !chosen->data().isValid()) return std::nullopt;
    return chosen->data().toInt();
}
