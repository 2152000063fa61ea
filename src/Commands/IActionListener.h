#pragma once
// Receives a button's action id with the object the button carries.
#include "Commands/ActionObject.h"

class IActionListener {
public:
    virtual ~IActionListener() = default;
    virtual void Perform(int idAction, const ActionObject& p) = 0;
};
