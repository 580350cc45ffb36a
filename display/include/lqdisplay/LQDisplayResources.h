#pragma once
// Resource ids of the display library.

#include <win32/Types.h>

constexpr UINT IDC_LQ_HAND = 7344;      // open hand, hot spot (8, 8)
constexpr UINT IDC_LQ_CROSSHAIR = 7345; // cross-hair with a dotted frame, hot spot (5, 5)

// Cursors of the overlay objects: creation of a kind, sizing along a direction, and selection, moving
// and rotating.
constexpr UINT IDC_LQ_CREATE_POINT = 7300;
constexpr UINT IDC_LQ_CREATE_LINE = 7301;
constexpr UINT IDC_LQ_CREATE_CIRCLE = 7302;
constexpr UINT IDC_LQ_CREATE_ELLIPSE = 7303;
constexpr UINT IDC_LQ_CREATE_RECTANGLE = 7304;
constexpr UINT IDC_LQ_CREATE_SLOT = 7306;
constexpr UINT IDC_LQ_CREATE_ARC = 7307;
constexpr UINT IDC_LQ_CREATE_POLYLINE = 7308;
constexpr UINT IDC_LQ_CREATE_POLYGON = 7309;
constexpr UINT IDC_LQ_CREATE_TEXTBOX = 7310;
constexpr UINT IDC_LQ_SIZE_NS = 7330;
constexpr UINT IDC_LQ_SIZE_WE = 7331;
constexpr UINT IDC_LQ_SIZE_NESW = 7332;
constexpr UINT IDC_LQ_SIZE_NWSE = 7333;
constexpr UINT IDC_LQ_SELECT_MOVE = 7340;
constexpr UINT IDC_LQ_SELECT_ROTATE = 7341;
constexpr UINT IDC_LQ_MOVING = 7342;
constexpr UINT IDC_LQ_ROTATING = 7343;
