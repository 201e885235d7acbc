/*
 * Fills a list with the item labels in order, so a row's index is also its item's index, and turns
 * the chosen row into the dialog's result.
 */
#include "shell/kit/MenuDialog.h"

#include "shell/kit/ListView.h"
#include "shell/kit/OkCancel.h"

MenuDialog::MenuDialog(std::u16string title, std::vector<MenuItem> items)
    : ScreenDialog(std::move(title)), items_(std::move(items)) {
    std::vector<ListRow> rows;
    for (const MenuItem& item : items_) rows.push_back({{item.label}});
    list_ = &add(std::make_unique<ListView>(int(items_.size())));
    list_->setRows(std::move(rows), items_.empty() ? -1 : 0);
    list_->onActivate = [this] {
        choose();
        // Reports the key as used, so the dialog does not press OK as well.
        return true;
    };
    setOkCancel(*this, [this] { choose(); }, 0);
}

void MenuDialog::choose() {
    // An empty menu has no selection and stays open.
    const int at = list_->selected();
    if (at >= 0) finish(items_[size_t(at)].id);
}

int runMenu(DialogHost& host, std::u16string title, std::vector<MenuItem> items) {
    MenuDialog menu(std::move(title), std::move(items));
    return host.runModal(menu);
}
