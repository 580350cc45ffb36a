// The grid's title tip over clipped cell texts.

#include <lquiex/CLQGridCtrl.h>

void CLQGridCtrl::ShowTitleTip(CRect, LPCTSTR, int, LPRECT, const LOGFONT*, COLORREF, COLORREF) {}

void CLQGridCtrl::HideTitleTip() {}
