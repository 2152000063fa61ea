#include "Entites/MonsterManager.h"

void MonsterManager::Init() {}
