// A pop-up menu drawn in the screen (a dialog's "Options" soft key): the
// title, then its items in a list with the first one selected. Action or
// "OK" chooses the selected item, Back or "Cancel" closes the menu; Up/Down
// move through the items.
#pragma once
#include <string>
#include <vector>

#include "shell/kit/DialogHost.h"
#include "shell/kit/ScreenDialog.h"

struct MenuItem {
    std::u16string label;
    int id = 0;  // the command the item gives
};

class ListView;

class MenuDialog final : public ScreenDialog {
public:
    // The result is the chosen item's id, 0 for Cancel.
    MenuDialog(std::u16string title, std::vector<MenuItem> items);

    ListView& list() const { return *list_; }

private:
    void choose();

    std::vector<MenuItem> items_;
    ListView* list_;
};

// Shows the menu on `host`: the chosen item's id, or 0.
int runMenu(DialogHost& host, std::u16string title, std::vector<MenuItem> items);
