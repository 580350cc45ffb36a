#include "CLQIPImageThreshold.h"
