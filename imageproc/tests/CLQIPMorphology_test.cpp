#include "CLQIPMorphology.h"
