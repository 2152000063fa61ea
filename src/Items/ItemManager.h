#pragma once
// Owner of the item and item option templates and their records.
#include "Commons/SingleInstance.h"

class ItemManager : public SingleInstance<ItemManager> {
public:
    void Init();
};
