#pragma once

// During a held press, a button's hover and pressed looks follow the pointer
// out and back in. Returns whether either look changed.
inline bool followPressedPointer(bool& over, bool& down, bool inside)
{
    const bool changed = over != inside || down != inside;
    over = inside;
    down = inside;
    return changed;
}
