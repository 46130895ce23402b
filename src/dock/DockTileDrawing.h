#pragma once

#include "platform/Graphics.h"

// The pure drawing of the dock tile, beside the main window's methods that use it.

// The sweep in radians of the elapsed-time sector, in whole degrees of the
// span StopTime - StartTime: nothing at the start, just under a full turn
// from the end on. An empty or negative span counts as all elapsed.
double elapsedSweep(double startTime, double stopTime, double isTime);

// The whole seconds left on the tile's face, drawn into g (1024 points wide)
// in two parts: "00" at the end, the seconds alone under a minute, else the
// hours and minutes over the seconds; the seconds' two digits keep to
// "0"-wide cells. The first line changes once a minute (its text is empty
// under a minute), the seconds figure under it every second.
QString tileHoursMinutes(qint64 secondsLeft);
void drawTileHoursMinutes(platform::Graphics& g, const QString& hoursMinutes);
void drawTileSeconds(platform::Graphics& g, qint64 secondsLeft);
