#include <lquimanager/CLQUIBase.h>

LRESULT CLQUIBase::OnMSGReceive(UINT, WPARAM, LPARAM) { return 0; }
