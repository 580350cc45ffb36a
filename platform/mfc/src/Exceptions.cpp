/*
 * Raises the framework's exceptions by value, so none of these helpers returns.
 */
#include <mfc/Exceptions.h>

void AfxThrowInvalidArgException() { throw CInvalidArgException(); }
void AfxThrowMemoryException() { throw CMemoryException(); }
void AfxThrowOleException(HRESULT sc) { throw COleException(sc); }
