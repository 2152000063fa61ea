#include "GraphicCustoms/GraphicManager.h"

void GraphicManager::Init() {}
