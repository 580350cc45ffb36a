#pragma once
// The window classes every dialog template may name, with the framework class each one becomes.

#include <mfcwnd/CDialog.h>

#include <map>

// Keys are upper case: templates spell class names in any case.
std::map<CString, CDialog::ControlFactory> StandardControlFactories();
