#pragma once
// The window classes every dialog template may name, with the framework class each one becomes.

#include <mfcwnd/CDialog.h>

#include <map>

// Keys are upper case: templates spell class names in any case.
std::map<CString, CDialog::ControlFactory> StandardControlFactories();

// Creates `control` as a dialog item: the Create of the framework class it is (or the plain window
// for one of none), with the item's style, id and text, at rect in parent. False when the window
// cannot be made.
bool CreateItemControl(CWnd& control, const DialogItemTemplate& item, CWnd* parent, const RECT& rect);
// An up-down with UDS_AUTOBUDDY takes the window before it among its parent's children as buddy.
void AttachAutoBuddy(CWnd& control);
