#pragma once
// Units per pixel: the X and Y length of one image pixel in a calibration unit.

class CLQUPP
{
public:
    CLQUPP() = default;
    CLQUPP(double x, double y) : X(x), Y(y) {}
    CLQUPP(const CLQUPP&) = default;
    CLQUPP& operator=(const CLQUPP&) = default;

    double X = 1.0;
    double Y = 1.0;
};
