#pragma once
// The libraries' status code: 1 success, 0 failure.

using LQStatus = int;

constexpr LQStatus LQ_FAILURE = 0;
constexpr LQStatus LQ_SUCCESS = 1;
