/*
 * Gives CLQListCtrl a defaulted constructor and destructor and adds nothing else.
 */
#include <lquiex/CLQListCtrl.h>

CLQListCtrl::CLQListCtrl() = default;
CLQListCtrl::~CLQListCtrl() = default;
