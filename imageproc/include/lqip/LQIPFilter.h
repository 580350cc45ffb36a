#pragma once
// Codes of the predefined filters of CLQIPConvolution::Convolution(LQIPFilter). Codes not listed do
// nothing (result 0).

enum LQIPFilter : int
{
    LQIPF_EMBOSS = 1,       // 3x3 diagonal difference, offset 127
    LQIPF_GAUSSIAN3 = 3,    // 3x3 (1 2 1 / 2 4 2 / 1 2 1) / 16
    LQIPF_GAUSSIAN5 = 4,    // 5x5 weighted / 52
    LQIPF_SMOOTH = 5,       // 3x3 centre-weighted / 16
    LQIPF_SHARPEN = 7,      // 3x3 (-1 .. 15 .. -1) / 7
    LQIPF_AVERAGE3 = 9,     // 3x3 all 1 / 9
    LQIPF_AVERAGE5 = 10,    // 5x5 all 1 / 25
    LQIPF_LAPLACE3 = 11,    // 3x3 (-1 .. 8 .. -1)
    LQIPF_LAPLACE5 = 12,    // 5x5 / 2
    LQIPF_LAPLACE3N = 13,   // 3x3 (1 .. -8 .. 1)
    LQIPF_LAPLACE5N = 14,   // negation of code 12, / 2
    LQIPF_ROBERTS = 50,     // Roberts()
    LQIPF_ROBERTS1 = 51,    // 2x2 (0 1 / -1 0)
    LQIPF_ROBERTS2 = 52,    // 2x2 (1 0 / 0 -1)
    LQIPF_DIAGONAL = 53,    // 3x3 (0 1 0 / 1 0 -1 / 0 -1 0)
    LQIPF_PREWITTH = 54,    // 3x3 (1 1 1 / 0 0 0 / -1 -1 -1)
    LQIPF_PREWITTV = 55,    // 3x3 (-1 0 1 / -1 0 1 / -1 0 1)
    LQIPF_DIAGONAL2 = 56,   // 3x3 (0 2 0 / 2 0 -2 / 0 -2 0)
    LQIPF_SOBELH = 57,      // 3x3 (1 2 1 / 0 0 0 / -1 -2 -1)
    LQIPF_SOBELV = 58,      // 3x3 (-1 0 1 / -2 0 2 / -1 0 1)
    LQIPF_LAPLACE4 = 59,    // 3x3 (0 -1 0 / -1 4 -1 / 0 -1 0)
    LQIPF_MEXICANHAT = 60,  // 7x7
    LQIPF_MEAN = 101,       // Mean(3)
    LQIPF_MEDIAN = 102,     // Median(3)
    LQIPF_DIFF = 103,       // Diff(3)
    LQIPF_DIFFMAX = 104,    // DiffMax(3)
    LQIPF_DIFFMINMAX = 105, // DiffMinMax(3)
};
