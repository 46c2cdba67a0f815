// The keyboard commands that edit the stage: undo, redo, and all that the select tool does.
#pragma once

#include "editor/tools/tools.h"
#include "platform/input/keys.h"

namespace karto {

// `key` is a virtual-key code; keys without a command are ignored.
void RunEditKey(TStageDocument& document, TTools& tools, int key, tarnvik::TShiftState shift);

}  // namespace karto
