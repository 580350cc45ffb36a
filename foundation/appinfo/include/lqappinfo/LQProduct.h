#pragma once
// The products the libraries can run in. The system has one.

enum LQProduct : int
{
    LQPRODUCT_NONE = 0,
    LQPRODUCT_QUENDAL = 1,
};
