#include "CLQIPGeometry.h"
