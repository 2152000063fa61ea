#include "Frames/FrameManager.h"

void FrameManager::Init() {}
