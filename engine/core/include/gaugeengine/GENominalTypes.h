#pragma once
// Codes of nominals and decisions.

enum GENominalType : int
{
    GENOMINAL_NONE = 0,
    GENOMINAL_SIZE = 1,
    GENOMINAL_GEOMETRY = 2,
};

enum GEMaterialCondition : int
{
    GEMC_NOT_SET = -1,
    GEMC_NONE = 0, // shown as RFS
    GEMC_MMC = 1,
    GEMC_LMC = 2,
};

enum GEResultValid : int
{
    GERV_OUT = -1,
    GERV_NONE = 0,
    GERV_WITHIN = 1,
};
