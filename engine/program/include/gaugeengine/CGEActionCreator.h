#pragma once
// Makes the engine's recorded steps by kind when a program is read. One creator registers itself with
// the action framework when the engine library loads.

#include <gaugeengine/gaugeengine_export.h>

#include <lqframework/ILQActionClient.h>

class GAUGEENGINE_EXPORT CGEActionCreator : public ILQActionCreator
{
public:
    // A new empty action of the program, measure, construct, relation, input, align or delete kind; null
    // for every other kind (element kinds and the reserved kind too).
    CLQAction* CreateAction(const CLQGUID& kind) override;
};
