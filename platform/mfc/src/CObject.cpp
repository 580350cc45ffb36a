#include "mfc/CObject.h"

CObject::~CObject() = default;
