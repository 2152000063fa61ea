#pragma once
// One item cell of a panel grid (bag and box, the 20 equipment cells, the upgrade cells): the
// cell background, the item painted inside, and the pressed mark while the pointer is down on it.
#include "Commands/ActionObject.h"
#include <memory>
#include <string>

#include "Commands/Command.h"

class Item;

class ItemPanel : public Command {
public:
    // An empty cell the size of the cell background.
    ItemPanel();
    ItemPanel(IActionListener* listener, int action, ActionObject p = {});

    void Paint(MyGraphics& g) override;
    // The outfit views name each slot; the name is not drawn.
    void Paint(MyGraphics& g, const std::u16string& name);

    // Shared with the list it came from, so a cell keeps its item when the list is replaced.
    std::shared_ptr<Item> item;
};
