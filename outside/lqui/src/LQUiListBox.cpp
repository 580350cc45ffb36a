/*
 * Defines the list box's constructor and destructor, both with default behaviour.
 */
#include <lqui/LQUiListBox.h>

LQUiListBox::LQUiListBox() = default;
LQUiListBox::~LQUiListBox() = default;
