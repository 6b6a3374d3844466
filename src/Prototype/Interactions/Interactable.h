#pragma once

#include "Prototype/Prelude.h"

namespace Prototype::Interactions {

/// Something that the player can aim at.
class Interactable : public Component {
public:
    bool ShowPointerOnInterract = true;

    bool IsSelected() const { return _isSelected; }
    virtual void Select() { _isSelected = true; }
    virtual void Deselect() { _isSelected = false; }

protected:
    void Awake() override { Deselect(); }

private:
    bool _isSelected = false;
};

} // namespace Prototype::Interactions
