#pragma once
// The candidate list of the point construction dialog: rows of a text and a picture of the points with
// the candidate marked.

#include <gaugeengine/gaugeengine_export.h>

#include <lqui/LQUiCandidateList.h>

class GAUGEENGINE_EXPORT CGEOptionPointList : public LQUiCandidateList
{
public:
    CGEOptionPointList() = default;
};
