#include <gaugeengine/CGEMeasureObjectPropertyManager.h>

#include <lqdata/CLQArchiveElement.h>

void CGEMeasureObjectPropertyManager::Initialize()
{
    // The measure and annotation kinds add their defaults here as they join the engine.
}

int CGEMeasureObjectPropertyManager::Write(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    const int written = CLQGraphicObjectPropertyManager::Write(root);
    return root->AddChild(kMarkerName) && written ? 1 : 0;
}

int CGEMeasureObjectPropertyManager::Read(CLQArchiveElement* root)
{
    if (!root)
        return 0;
    CLQGraphicObjectPropertyManager::Read(root);
    return root->GetChild(kMarkerName) ? 1 : 0;
}
