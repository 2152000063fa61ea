#pragma once
// Receives a button's action id, with an optional object.
#include <any>

class IActionListener {
public:
    virtual ~IActionListener() = default;
    virtual void Perform(int idAction, const std::any& p) = 0;
};
