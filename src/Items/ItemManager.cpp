#include "Items/ItemManager.h"

void ItemManager::Init() {}
