#pragma once

#include "platform/Graphics.h"
#include "platform/Picture.h"

#include <QList>

// Drawing helpers shared by the controls and windows, and the two pictures
// the application makes at start-up for the main window's background.
namespace ZRGlobale {

// The 340 x 120 window background and the 168 x 32 plate behind the duration label.
extern platform::PicturePtr BlurMask;
extern platform::PicturePtr LabelMask;

// Draws the shape of a template picture (dark on clear) in g's current
// colour, sharp at g's pixel density; nothing for a null picture.
void ZRDrawIcon(platform::Graphics& g, const platform::PicturePtr& pic, int x, int y);

// Draws a time text with every character but the colon centred in a cell as
// wide as "0", so that the digits do not move as the time changes.
void ZRDrawTime(platform::Graphics& g, const QString& text, int x, int y);

// Where ZRDrawTime puts the cells of text drawn at x in g's font: the left
// edge of each character's cell, then the right edge of the last.
QVector<int> ZRTimeCells(platform::Graphics& g, const QString& text, int x);

// The grey of the dock tile's base in the current appearance.
platform::Color ZRmaskColor();

} // namespace ZRGlobale
