#pragma once

#include "platform/Control.h"

#include <QStringList>
#include <functional>

// Plays a mouse script such as "enter; down 10 10; drag 70 10; up 70 10" on a
// control as the platform delivers it: the drag and the release of a press
// reach the control only when it claimed that press. "disable" disables the
// control. After each step `after` gets "+" when a press or wheel event was
// claimed, "-" when it was not, and "" for steps that claim nothing. Returns
// false at an unknown step.
inline bool playMouseScript(platform::Control& control, const QString& script,
                            const std::function<void(const QString& claim)>& after)
{
    const auto mark = [](bool claimed) { return claimed ? QStringLiteral("+") : QStringLiteral("-"); };
    bool pressHeld = false;
    for (const QString& step : script.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList w = step.simplified().split(QLatin1Char(' '));
        const int x = w.size() > 1 ? w[1].toInt() : 0;
        const int y = w.size() > 2 ? w[2].toInt() : 0;
        QString claim;
        if (w[0] == QLatin1String("enter")) {
            control.dispatchMouseEnter();
        } else if (w[0] == QLatin1String("exit")) {
            control.dispatchMouseExit();
        } else if (w[0] == QLatin1String("disable")) {
            control.setEnabled(false);
        } else if (w[0] == QLatin1String("down")) {
            pressHeld = control.dispatchMouseDown(x, y);
            claim = mark(pressHeld);
        } else if (w[0] == QLatin1String("drag")) {
            if (pressHeld)
                control.dispatchMouseDrag(x, y);
        } else if (w[0] == QLatin1String("up")) {
            if (pressHeld)
                control.dispatchMouseUp(x, y);
            pressHeld = false;
        } else if (w[0] == QLatin1String("move")) {
            control.dispatchMouseMove(x, y);
        } else if (w[0] == QLatin1String("wheel")) {
            claim = mark(control.dispatchMouseWheel(x, y, 0, 1));
        } else {
            return false;
        }
        after(claim);
    }
    return true;
}
