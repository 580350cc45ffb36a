// Reads arbitrary bytes as an archive and every element of it as the engine's records: device points and
// their arrays, integer rows, the property records, result-name lists, the coordinate datum, nominals,
// result rows and results, option data of every kind, the measure-object property table, tools, tool lists
// and tool managers, the align and
// measure bases and their lists, the construction previews; what was read is written back. The whole input
// also goes through the result-name manager and the configuration reader.

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignPtrArray.h>
#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEDROProperty.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEExecutionProperty.h>
#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataOrientation.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultElementPtrArray.h>
#include <gaugeengine/CGEResultPtrArray.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/CGEResultStringPtrArray.h>
#include <gaugeengine/CGETool.h>
#include <gaugeengine/CGEToolPtrArray.h>

// The tool palettes and their files.
#include <gaugeengine/CGEAlignToolManager.h>
#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEInputToolManager.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>
#include <gaugeengine/CGETemplateProgramToolManager.h>

// The input, option and edit bases with their lists and best-fit info.
#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEEditPtrArray.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEInputPtrArray.h>
#include <gaugeengine/CGEOptionBase.h>

// The relations and their shapes.
#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEGraphicObject2PointsEx.h>
#include <gaugeengine/CGEConstructObjectBisectorLine.h>
#include <gaugeengine/CGEConstructObjectCenterPoint.h>
#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEConstructObjectDistance.h>
#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEConstructObjectGageCircle.h>
#include <gaugeengine/CGEConstructObjectGageLine.h>
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectLine.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEConstructObjectPoint.h>
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>
#include <gaugeengine/CGEConstructObjectTangentLine.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>
#include <gaugeengine/CGERelationObjectAngularity.h>
#include <gaugeengine/CGERelationObjectConcentricity.h>
#include <gaugeengine/CGERelationObjectFlatness.h>
#include <gaugeengine/CGERelationObjectParallelism.h>
#include <gaugeengine/CGERelationObjectPerpendicularity.h>

#include <lqmath/CLQGeometryDatum.h>

// The input objects, their records and the input property file.
#include <gaugeengine/CGEInputObjectArcProfile.h>
#include <gaugeengine/CGEInputObjectBoxEdgePoint.h>
#include <gaugeengine/CGEInputObjectBoxProfile.h>
#include <gaugeengine/CGEInputObjectCircleProfile.h>
#include <gaugeengine/CGEInputObjectClickEdgePoint.h>
#include <gaugeengine/CGEInputObjectClickPoint.h>
#include <gaugeengine/CGEInputObjectCrossHairCirclePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairEdgePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairPoint.h>
#include <gaugeengine/CGEInputObjectKey.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>
#include <gaugeengine/CGEInputObjectLineEdgePoint.h>
#include <gaugeengine/CGEInputObjectMaxEdgePoint.h>
#include <gaugeengine/CGEInputObjectSelecter.h>

#include <lqappinfo/CLQProductManager.h>

#include <testsupport/ArchiveFuzz.h>
#include <testsupport/FuzzSupport.h>

#include <cstdint>
#include <filesystem>

// The edit objects.
#include <gaugeengine/CGEEditObjectManager.h>
#include <gaugeengine/GEKindIDs.h>

// The construction previews.
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/CGEOptionObjectShape.h>
#include <gaugeengine/GEOptionObjectKinds.h>

#include <gdi/GdiplusGraphics.h>

#include <testsupport/MemoryDc.h>

#include <iterator>
#include <memory>

namespace {

// Reads the element as every construction preview; what was read prepares its paths, gives its bounds, is
// drawn (the segment points place their dots only then) and is written back.
void readPreviews(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    CGEOptionObjectManager manager;
    MemoryDc dc(32, 32);
    for (const GUID& kind : GEID_OPTION_KINDS) {
        std::unique_ptr<CLQGraphicObjectBase> preview(manager.CreateObject(kind));
        if (!preview || !preview->Read(element))
            continue;
        preview->PrepareDrawPath();
        LQRectF bound;
        preview->GetBoundRect(bound, 0);
        {
            Gdiplus::Graphics graphics(dc.dc);
            preview->Draw(graphics, 1.0f);
        }
        preview->Write(sink->AddChild("Preview"));
    }
}

// Reads the element as every edit kind into a scene of its own; what was read gets a record, is refitted
// from its stored points, prepares its paths, gives its bounds and is written back.
void readEdits(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    for (const GUID& kind : {GEID_EDIT_LINE, GEID_EDIT_CIRCLE, GEID_EDIT_ARC, GEID_EDIT_INPUT_POINT}) {
        CGEEditObjectManager manager;
        CGEEditBase* edit = manager.CreateEdit(CLQGUID(kind));
        if (!edit)
            continue;
        CLQGraphicObjectBase* shape = edit->GetGraphicObject();
        manager.AddObject(shape);
        if (!shape->Read(element)) {
            manager.DeleteAllObjects();
            continue;
        }
        edit->CreateBestFitInfo();
        CGEDevicePointRefArray points = edit->GetDevicePointsArray();
        edit->Calculate(points);
        edit->ResetDefault();
        edit->SetDistance(1.0);
        shape->PrepareDrawPath();
        LQRectF bound;
        shape->GetBoundRect(bound, 0);
        shape->Write(sink->AddChild("Edit Object"));
        manager.DeleteAllObjects();
    }
}

// The configuration folder of the global application information, in the scratch folder.
void selectScratchFolders()
{
    static const bool selected = [] {
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        info.SetDocumentPath(CString((lqfuzz::ScratchFolder() + "/").c_str()));
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);
        return true;
    }();
    (void)selected;
}

// A stored relation read, recalculated from what it holds, and written back.
template <class Relation> void readRelation(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    Relation relation;
    if (!relation.Read(element))
        return;
    relation.Calculate(GEMCALC_ALL);
    relation.Write(sink->AddChild("Relation"));
}

// A stored construct read as its class, recalculated from its device points and written back.
template <class Construct> void readConstruct(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    Construct construct;
    if (!construct.Read(element))
        return;
    static_cast<CGEMeasureBase&>(construct).Calculate(GEMCALC_ALL);
    construct.Write(sink->AddChild("Construct"));
}

// A manager's element read with a command range set, as at start-up, and written back.
template <class Manager> void readToolManager(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    Manager manager;
    manager.SetCmdIDRange(LQRange<unsigned int>(1670, 1699));
    if (manager.Read(element))
        manager.Write(sink->AddChild("Tool Manager"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    selectScratchFolders();
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CGEDevicePoint>(e, sink, "Point");
        lqfuzz::ReadAndWriteBack<CGEDevicePointRefArray>(e, sink, "Points");
        lqfuzz::ReadAndWriteBack<CGEInt2DArray>(e, sink, "Rows");
        lqfuzz::ReadAndWriteBack<CGEAngleProperty>(e, sink, "Angle");
        lqfuzz::ReadAndWriteBack<CGEDROProperty>(e, sink, "DRO");
        lqfuzz::ReadAndWriteBack<CGEExecutionProperty>(e, sink, "Execution");
        lqfuzz::ReadAndWriteBack<CGEResultString>(e, sink, "Entry");
        lqfuzz::ReadAndWriteBack<CGEResultStringPtrArray>(e, sink, "List");
        lqfuzz::ReadAndWriteBack<CLQGeometryDatum>(e, sink, "Datum");
        lqfuzz::ReadAndWriteBack<CGENominalSize>(e, sink, "Size");
        lqfuzz::ReadAndWriteBack<CGENominalGeometry>(e, sink, "Geometry");
        lqfuzz::ReadAndWriteBack<CGEResultElement>(e, sink, "Row");
        lqfuzz::ReadAndWriteBack<CGEResultElementPtrArray>(e, sink, "Rows");
        lqfuzz::ReadAndWriteBack<CGEResultPtrArray>(e, sink, "Results");
        lqfuzz::ReadAndWriteBack<CGEOptionDataBase>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataSegmentPoint>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataIntersectPoint>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataRectangle>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataSlot>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataArc>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataDistance>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataGage>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataLine>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataTangentLine>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataOrientation>(e, sink, "Option");
        lqfuzz::ReadAndWriteBack<CGEOptionDataPtrArray>(e, sink, "Options");
        lqfuzz::ReadAndWriteBack<CGEMeasureObjectPropertyManager>(e, sink, "Properties");
        lqfuzz::ReadAndWriteBack<CGETool>(e, sink, "Tool");
        lqfuzz::ReadAndWriteBack<CGEToolPtrArray>(e, sink, "Tools");
        readToolManager<CGEInputToolManager>(e, sink);
        readToolManager<CGEAlignToolManager>(e, sink);
        readToolManager<CGEConstructToolManager>(e, sink);
        readToolManager<CGERelationToolManager>(e, sink);
        readToolManager<CGEMeasureProgramToolManager>(e, sink);
        readToolManager<CGEPartProgramToolManager>(e, sink);
        readToolManager<CGETemplateProgramToolManager>(e, sink);
        lqfuzz::ReadAndWriteBack<CGEAlignBase>(e, sink, "Align");
        lqfuzz::ReadAndWriteBack<CGEAlignPtrArray>(e, sink, "Aligns");
        lqfuzz::ReadAndWriteBack<CGEMeasureBase>(e, sink, "Measure");
        lqfuzz::ReadAndWriteBack<CGEMeasurePtrArray>(e, sink, "Measures");
        lqfuzz::ReadAndWriteBack<CGEBestFitInfo>(e, sink, "Best Fit");
        lqfuzz::ReadAndWriteBack<CGEInputBase>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputPtrArray>(e, sink, "Inputs");
        lqfuzz::ReadAndWriteBack<CGEOptionBase>(e, sink, "Preview");
        lqfuzz::ReadAndWriteBack<CGEEditBase>(e, sink, "Edit");
        lqfuzz::ReadAndWriteBack<CGEEditPtrArray>(e, sink, "Edits");
        readPreviews(e, sink);
        readEdits(e, sink);
        // The relations and their shapes.
        lqfuzz::ReadAndWriteBack<CGEGraphicObject2LinesEx>(e, sink, "Shape");
        lqfuzz::ReadAndWriteBack<CGEGraphicObject2PointsEx>(e, sink, "Shape");
        readRelation<CGERelationObjectParallelism>(e, sink);
        readRelation<CGERelationObjectPerpendicularity>(e, sink);
        readRelation<CGERelationObjectAngularity>(e, sink);
        readRelation<CGERelationObjectConcentricity>(e, sink);
        readRelation<CGERelationObjectFlatness>(e, sink);
        // The constructs.
        readConstruct<CGEConstructObjectPoint>(e, sink);
        readConstruct<CGEConstructObjectCenterPoint>(e, sink);
        readConstruct<CGEConstructObjectMidPoint>(e, sink);
        readConstruct<CGEConstructObjectSegmentPoint>(e, sink);
        readConstruct<CGEConstructObjectLine>(e, sink);
        readConstruct<CGEConstructObjectBisectorLine>(e, sink);
        readConstruct<CGEConstructObjectGageLine>(e, sink);
        readConstruct<CGEConstructObjectCircle>(e, sink);
        readConstruct<CGEConstructObjectGageCircle>(e, sink);
        readConstruct<CGEConstructObjectIntersectPoint>(e, sink);
        readConstruct<CGEConstructObjectTangentLine>(e, sink);
        readConstruct<CGEConstructObjectDistance>(e, sink);
        readConstruct<CGEConstructObjectDistanceEx>(e, sink);
        readConstruct<CGEConstructObjectZDiff>(e, sink);
    });

    // The input objects, their records and the input property file.
    lqfuzz::ForEachArchiveElement(data, size, [](CLQArchiveElement* e, CLQArchiveElement* sink) {
        lqfuzz::ReadAndWriteBack<CGEInputObjectBaseProperty>(e, sink, "Record");
        lqfuzz::ReadAndWriteBack<CGEInputObjectSpotCrossHairProperty>(e, sink, "Record");
        lqfuzz::ReadAndWriteBack<CGEInputObjectRangeCrossHairProperty>(e, sink, "Record");
        lqfuzz::ReadAndWriteBack<CGEInputObjectArcProfileProperty>(e, sink, "Record");
        lqfuzz::ReadAndWriteBack<CGEInputObjectPropertyManager>(e, sink, "Records");
        lqfuzz::ReadAndWriteBack<CGEInputObjectClickPoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectClickEdgePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectCrossHairPoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectCrossHairCirclePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectCrossHairEdgePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectKey>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectArcProfile>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectCircleProfile>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectBoxProfile>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectBoxEdgePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectMaxEdgePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectLineEdgePoint>(e, sink, "Input");
        lqfuzz::ReadAndWriteBack<CGEInputObjectSelecter>(e, sink, "Input");
    });
    {
        const std::string inputProperties = lqfuzz::WriteInput("Property.cfg", data, size);
        CGEInputObjectPropertyManager records;
        if (records.Load(CString(inputProperties.c_str())))
            records.Save(CString(std::filesystem::path(inputProperties).parent_path().string().c_str()));
    }

    {
        // The whole input as a tool file and as a measure-program update file.
        const std::string tools = lqfuzz::WriteInput("ToolFile.cfg", data, size);
        CGEMeasureProgramToolManager programs;
        programs.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
        programs.Initialize();
        programs.Read(CString(tools.c_str()));
        programs.Update(CString(tools.c_str()));
    }

    const std::string names = lqfuzz::WriteInput("ResultString.cfg", data, size);
    CGEResultStringManager manager;
    if (manager.Read(CString(names.c_str()))) {
        CLQArchiveManager out;
        manager.Write(out.AddRootElement("Result Type Manager V.2"));
    }

    const CString config = CGEConfig::GetFilePath();
    lqfuzz::WriteFile(config.GetString(), data, size);
    CGEConfig::Read();
    CGEConfig reset;
    return 0;
}
