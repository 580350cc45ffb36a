#pragma once
// An image of width x height fitted into a cell keeping its aspect ratio, enlarged or reduced and centred
// across the other direction; the page's drop and the image-area page's frame both use it.

#include <mfc/CRect.h>

CRect FitIntoCell(const CRect& cell, double width, double height);
