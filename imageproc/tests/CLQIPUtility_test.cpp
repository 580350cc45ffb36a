#include "CLQIPUtility.h"
