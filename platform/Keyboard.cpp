/*
 * CapsLockOff runs the test hook when one is set, otherwise the X11 call; SetCapsLockHook swaps
 * that hook.
 */
#include "Keyboard.h"

#include "X11.h"

namespace {

std::function<void()> capsLockHook;

}  // namespace

void CapsLockOff()
{
    std::function<void()> hook = capsLockHook;
    if (hook)
        hook();
    else
        X11CapsLockOff();
}

std::function<void()> SetCapsLockHook(std::function<void()> hook)
{
    std::function<void()> previous = std::move(capsLockHook);
    capsLockHook = std::move(hook);
    return previous;
}
