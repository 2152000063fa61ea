#pragma once
// A row of the travel destinations: the map it leads to and its place in the list.
#include <memory>

#include "Commands/Command.h"

class MapTemplate;

class CmdMap : public Command {
public:
    int index = 0;
    std::shared_ptr<MapTemplate> mapTemplate;
};
