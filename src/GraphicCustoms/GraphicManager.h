#pragma once
// The server icons and the low-graphics setting.
#include "Commons/SingleInstance.h"

class GraphicManager : public SingleInstance<GraphicManager> {
public:
    void Init();
};
