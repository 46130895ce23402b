#pragma once

#include "platform/Control.h"

#include <QStringList>
#include <functional>

// Plays a mouse script such as "enter; down 10 10; drag 70 10; up 70 10" on a
// control as the platform delivers it. After each step `after` gets "+" when
// a press or wheel event was claimed, "-" when it was not, and "" for steps
// that claim nothing. Returns false at an unknown step.
inline bool playMouseScript(platform::Control& control, const QString& script,
                            const std::function<void(const QString& claim)>& after)
{
    const auto mark = [](bool claimed) { return claimed ? QStringLiteral("+") : QStringLiteral("-"); };
    for (const QString& step : script.split(QLatin1Char(';'))) {
        const QStringList w = step.simplified().split(QLatin1Char(' '));
        const int x = w.size() > 1 ? w[1].toInt() : 0;
        const int y = w.size() > 2 ? w[2].toInt() : 0;
        QString claim;
        if (w[0] == QLatin1String("enter"))
            control.dispatchMouseEnter();
        else if (w[0] == QLatin1String("exit"))
            control.dispatchMouseExit();
        else if (w[0] == QLatin1String("down"))
            claim = mark(control.dispatchMouseDown(x, y));
        else if (w[0] == QLatin1String("drag"))
            control.dispatchMouseDrag(x, y);
        else if (w[0] == QLatin1String("up"))
            control.dispatchMouseUp(x, y);
        else if (w[0] == QLatin1String("move"))
            control.dispatchMouseMove(x, y);
        else if (w[0] == QLatin1String("wheel"))
            claim = mark(control.dispatchMouseWheel(x, y, 0, 1));
        else
            return false;
        after(claim);
    }
    return true;
}
