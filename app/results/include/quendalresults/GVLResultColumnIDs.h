#pragma once
// Identifiers of the result-window columns. The four fixed columns name the Align, Icon, Tool and
// Primitive columns of every window and select the cells of the basic rows; every other basic or
// statistic column is named by the result kind it shows. The value columns of the user window
// (Measure, Nominal, the tolerances and Deviation) share one identifier.

#include <win32/Uuid.h>

inline constexpr GUID kGVLColumnAlign = {
    0x53EC5606, 0x37B0, 0x4819, {0x8A, 0x4C, 0x5A, 0xA9, 0xFA, 0x40, 0x35, 0x82}};
inline constexpr GUID kGVLColumnIcon = {
    0xFB5C96B0, 0xC2F3, 0x4255, {0x9A, 0x2B, 0xAC, 0x6B, 0x06, 0x4A, 0x7B, 0x80}};
inline constexpr GUID kGVLColumnTool = {
    0xF2F02AB9, 0xF623, 0x48C3, {0xB8, 0x21, 0xEA, 0x48, 0x7C, 0x31, 0x3A, 0x96}};
inline constexpr GUID kGVLColumnPrimitive = {
    0xA77FEA4A, 0xD251, 0x470F, {0xB6, 0x25, 0x8B, 0xBD, 0x74, 0x02, 0xE0, 0x0E}};

// The user and rescan windows' columns.
inline constexpr GUID kGVLColumnResult = {
    0xA975775E, 0xC5FB, 0x4FCC, {0x84, 0x9A, 0x5E, 0x1D, 0xCD, 0xA4, 0x5C, 0x4B}};
inline constexpr GUID kGVLColumnMeasure = {
    0xC596233B, 0x0352, 0x4AA8, {0xA2, 0x64, 0x14, 0x23, 0xEC, 0xDD, 0xCB, 0xDD}};
inline constexpr GUID kGVLColumnJudgment = {
    0x598B7218, 0x8D90, 0x4CAB, {0xBF, 0xFB, 0xE1, 0x0F, 0xCD, 0x89, 0x72, 0x24}};
inline constexpr GUID kGVLColumnPassFail = {
    0xBACB4721, 0x40E9, 0x4695, {0x80, 0x29, 0xC8, 0x5D, 0xBC, 0x7F, 0xFB, 0x1B}};
inline constexpr GUID kGVLColumnDiagram = {
    0xD22D0304, 0x9031, 0x4159, {0xB6, 0xC0, 0xB3, 0x39, 0x10, 0x80, 0xBD, 0x81}};
// The statistic window's name column.
inline constexpr GUID kGVLColumnName = {
    0x4C836882, 0xF5C3, 0x47CD, {0x9A, 0x1F, 0x38, 0xE9, 0x04, 0xE0, 0xF1, 0x56}};

// String ids of the result-window texts.
enum : unsigned
{
    IDS_GVL_COLUMN_ALIGN = 420,
    IDS_GVL_COLUMN_ICON = 421,
    IDS_GVL_COLUMN_TOOL = 422,
    IDS_GVL_COLUMN_PRIMITIVE = 423,
    IDS_GVL_COLUMN_RESULT = 424,
    IDS_GVL_COLUMN_MEASURE = 425,
    IDS_GVL_COLUMN_JUDGMENT = 426,
    IDS_GVL_COLUMN_NOMINAL = 427,
    IDS_GVL_COLUMN_UPPER_TOLERANCE = 428,
    IDS_GVL_COLUMN_LOWER_TOLERANCE = 429,
    IDS_GVL_COLUMN_DEVIATION = 430,
    IDS_GVL_COLUMN_NAME = 431,
    IDS_GVL_COLUMN_DIAGRAM = 432,
    IDS_GVL_COLUMN_PASS_FAIL = 433,
    IDS_GVL_USE = 742,
    IDS_GVL_NOT_USE = 743,
    IDS_GVL_STATISTIC_FIRST = 793, // "Average" ... "Sample" (799)
};

// The material conditions the upper-tolerance cell of a geometric nominal offers as in-place buttons:
// button id kGVLConstraintButtonFirst + condition, caption, condition (0 RFS, 1 MMC, 2 LMC).
inline constexpr unsigned kGVLConstraintButtonFirst = 0x7A00;
struct GVLResultConstraint
{
    const char* caption;
    int condition;
};
inline constexpr GVLResultConstraint kGVLResultConstraints[] = {{"RFS", 0}, {"MMC", 1}, {"LMC", 2}};
