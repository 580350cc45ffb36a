#pragma once
// The window whose WM_SETCURSOR is being handled; SetCursor applies to it.

#include <QPointer>
#include <QWidget>

QPointer<QWidget>& CursorWindow();
