#include "Entites/NpcManager.h"

void NpcManager::Init() {}
