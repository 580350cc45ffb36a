// DXF output of CLQGraphicObjectManager and of several managers at once: the objects build their own
// blocks (the engine's do), which the drawing inserts once each.

#include <lqdisplay/CLQGraphicObjectManager.h>
#include <lqdisplay/CLQGraphicObjectManagerPtrArray.h>

#include "LQDXFOutput.h"

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <dime/Model.h>
#include <dime/entities/Block.h>
#include <dime/entities/Insert.h>
#include <dime/sections/BlocksSection.h>

// The pointers are cast straight back from void, so callers must pass exactly a dimeModel, a
// dimeBlocksSection and a layer that the objects' WriteDXF accepts. If one is null, nothing is
// written.
void CLQGraphicObjectManager::WriteDXF(void* model, void* blocks, void* layer)
{
    if (!model || !blocks || !layer)
        return;
    auto* dxf = static_cast<dimeModel*>(model);
    auto* section = static_cast<dimeBlocksSection*>(blocks);
    for (INT_PTR i = 0; i < m_objects.GetCount(); ++i) {
        CLQGraphicObjectBase* object = m_objects[i];
        if (!object || !object->IsFinished())
            continue;
        // A null block means the object has nothing to draw and is skipped. A block in the section
        // is only a definition, so the insert below is what makes it appear in the drawing.
        auto* block = static_cast<dimeBlock*>(object->WriteDXF(model, layer));
        if (!block)
            continue;
        section->insertBlock(block);
        auto* insert = new dimeInsert;
        insert->setBlock(block);
        dxf->addEntity(insert);
    }
}

// One manager gives one layer, numbered from 1, so its drawing holds just "Layer1".
int CLQGraphicObjectManager::WriteDXF(CString path)
{
    return LQF_WriteDXFLayers(path.GetString(), 1, 1,
                              [this](dimeModel& model, dimeBlocksSection& blocks, dimeLayer& layer, int) {
                                  WriteDXF(&model, &blocks, &layer);
                              });
}

// Layers are numbered from 0 here: three managers give "Layer0", "Layer1" and "Layer2". A null
// manager keeps its number, and its layer stays empty.
int CLQGraphicObjectManagerPtrArray::WriteDXF(CString path)
{
    return LQF_WriteDXFLayers(path.GetString(), 0, static_cast<int>(GetCount()),
                              [this](dimeModel& model, dimeBlocksSection& blocks, dimeLayer& layer, int i) {
                                  if (CLQGraphicObjectManager* manager = GetAt(i))
                                      manager->WriteDXF(&model, &blocks, &layer);
                              });
}
