// The soft keys' menus as Qt menus, built from the menu tables: every
// command entry an action whose data is its command id, sub-menus and
// separators as the table has them.
#pragma once
#include <QMenu>
#include <memory>
#include <optional>

#include "program/MenuTable.h"

std::unique_ptr<QMenu> buildMenu(const MenuEntry& menu, QWidget* parent = nullptr);

// Opens `menu` just above `button` (as the soft key's menu rises from the
// bar), at the button's left edge or, given `centreX` (global), centred on
// it, and returns the command chosen, nullopt when none was.
std::optional<int> popUpAbove(QMenu& menu, const QWidget& button, std::optional<int> centreX = std::nullopt);
