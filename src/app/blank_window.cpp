/*
 * Paints two fixed key hints on a pane, one 20 units below the other.
 */
#include "blank_window.h"

#include "canvas.h"

TBlankWindow::TBlankWindow(QWidget* parent) : TPane(parent) {}

void TBlankWindow::Paint(Canvas& dc)
{
    dc.TextOut(10, 55, "Press F2 to balance chemical equations.");
    dc.TextOut(10, 75, "Press F3 to do stoichiometry problems.");
}
