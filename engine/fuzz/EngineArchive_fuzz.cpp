// Reads arbitrary bytes as one of the engine's readers (the first byte picks it, see EngineArchiveReaders.h):
// every element of an archive as one of the engine's records: device points and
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
#include <gaugeengine/CGEConstructObjectGageCircle.h>
#include <gaugeengine/CGEConstructObjectSlot.h>
#include <gaugeengine/CGEConstructObjectRectangle.h>
#include <gaugeengine/CGEConstructObjectPolyline.h>
#include <gaugeengine/CGEConstructObjectPolygon.h>
#include <gaugeengine/CGEConstructObjectEllipse.h>
#include <gaugeengine/CGEConstructObjectAttachLine.h>
#include <gaugeengine/CGEConstructObjectArc.h>
#include <gaugeengine/CGEConstructObjectAngle.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>
#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEConstructObjectDistance.h>
#include <gaugeengine/CGEConstructObjectTangentLine.h>
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectGageLine.h>
#include <gaugeengine/CGEConstructObjectLine.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEConstructObjectPoint.h>
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>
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

#include "EngineArchiveReaders.h"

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
#include <string>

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

// Every element of the archive in the bytes read as one record kind, and what was read written back.
template <void (*Read)(CLQArchiveElement*, CLQArchiveElement*)>
void onElements(const std::uint8_t* data, std::size_t size)
{
    lqfuzz::ForEachArchiveElement(data, size, Read);
}

template <class T> void record(CLQArchiveElement* element, CLQArchiveElement* sink)
{
    lqfuzz::ReadAndWriteBack<T>(element, sink, "Record");
}

// The whole input as the input property file.
void inputPropertyFile(const std::uint8_t* data, std::size_t size)
{
    const std::string inputProperties = lqfuzz::WriteInput("Property.cfg", data, size);
    CGEInputObjectPropertyManager records;
    if (records.Load(CString(inputProperties.c_str())))
        records.Save(CString(std::filesystem::path(inputProperties).parent_path().string().c_str()));
}

// The whole input as a tool file and as a measure-program update file.
void toolFile(const std::uint8_t* data, std::size_t size)
{
    const std::string tools = lqfuzz::WriteInput("ToolFile.cfg", data, size);
    CGEMeasureProgramToolManager programs;
    programs.SetCmdIDRange(LQRange<unsigned int>(1550, 1579));
    programs.Initialize();
    programs.Read(CString(tools.c_str()));
    programs.Update(CString(tools.c_str()));
}

void resultStringFile(const std::uint8_t* data, std::size_t size)
{
    const std::string names = lqfuzz::WriteInput("ResultString.cfg", data, size);
    CGEResultStringManager manager;
    if (manager.Read(CString(names.c_str()))) {
        CLQArchiveManager out;
        manager.Write(out.AddRootElement("Result Type Manager V.2"));
    }
}

void configFile(const std::uint8_t* data, std::size_t size)
{
    const CString config = CGEConfig::GetFilePath();
    lqfuzz::WriteFile(config.GetString(), data, size);
    CGEConfig::Read();
    CGEConfig reset;
}

using Reader = void (*)(const std::uint8_t*, std::size_t);

constexpr Reader kReaders[] = {
    onElements<record<CGEDevicePoint>>,
    onElements<record<CGEDevicePointRefArray>>,
    onElements<record<CGEInt2DArray>>,
    onElements<record<CGEAngleProperty>>,
    onElements<record<CGEDROProperty>>,
    onElements<record<CGEExecutionProperty>>,
    onElements<record<CGEResultString>>,
    onElements<record<CGEResultStringPtrArray>>,
    onElements<record<CLQGeometryDatum>>,
    onElements<record<CGENominalSize>>,
    onElements<record<CGENominalGeometry>>,
    onElements<record<CGEResultElement>>,
    onElements<record<CGEResultElementPtrArray>>,
    onElements<record<CGEResultPtrArray>>,
    onElements<record<CGEOptionDataBase>>,
    onElements<record<CGEOptionDataSegmentPoint>>,
    onElements<record<CGEOptionDataIntersectPoint>>,
    onElements<record<CGEOptionDataRectangle>>,
    onElements<record<CGEOptionDataSlot>>,
    onElements<record<CGEOptionDataArc>>,
    onElements<record<CGEOptionDataDistance>>,
    onElements<record<CGEOptionDataGage>>,
    onElements<record<CGEOptionDataLine>>,
    onElements<record<CGEOptionDataTangentLine>>,
    onElements<record<CGEOptionDataOrientation>>,
    onElements<record<CGEOptionDataPtrArray>>,
    onElements<record<CGEMeasureObjectPropertyManager>>,
    onElements<record<CGETool>>,
    onElements<record<CGEToolPtrArray>>,
    onElements<readToolManager<CGEInputToolManager>>,
    onElements<readToolManager<CGEAlignToolManager>>,
    onElements<readToolManager<CGEConstructToolManager>>,
    onElements<readToolManager<CGERelationToolManager>>,
    onElements<readToolManager<CGEMeasureProgramToolManager>>,
    onElements<readToolManager<CGEPartProgramToolManager>>,
    onElements<readToolManager<CGETemplateProgramToolManager>>,
    onElements<record<CGEAlignBase>>,
    onElements<record<CGEAlignPtrArray>>,
    onElements<record<CGEMeasureBase>>,
    onElements<record<CGEMeasurePtrArray>>,
    onElements<record<CGEBestFitInfo>>,
    onElements<record<CGEInputBase>>,
    onElements<record<CGEInputPtrArray>>,
    onElements<record<CGEOptionBase>>,
    onElements<record<CGEEditBase>>,
    onElements<record<CGEEditPtrArray>>,
    onElements<readPreviews>,
    onElements<readEdits>,
    // The relations and their shapes.
    onElements<record<CGEGraphicObject2LinesEx>>,
    onElements<record<CGEGraphicObject2PointsEx>>,
    onElements<readRelation<CGERelationObjectParallelism>>,
    onElements<readRelation<CGERelationObjectPerpendicularity>>,
    onElements<readRelation<CGERelationObjectAngularity>>,
    onElements<readRelation<CGERelationObjectConcentricity>>,
    onElements<readRelation<CGERelationObjectFlatness>>,
    // The constructs.
    onElements<readConstruct<CGEConstructObjectPoint>>,
    onElements<readConstruct<CGEConstructObjectCenterPoint>>,
    onElements<readConstruct<CGEConstructObjectMidPoint>>,
    onElements<readConstruct<CGEConstructObjectSegmentPoint>>,
    onElements<readConstruct<CGEConstructObjectLine>>,
    onElements<readConstruct<CGEConstructObjectBisectorLine>>,
    onElements<readConstruct<CGEConstructObjectGageLine>>,
    onElements<readConstruct<CGEConstructObjectCircle>>,
    onElements<readConstruct<CGEConstructObjectGageCircle>>,
    onElements<readConstruct<CGEConstructObjectIntersectPoint>>,
    onElements<readConstruct<CGEConstructObjectTangentLine>>,
    onElements<readConstruct<CGEConstructObjectDistance>>,
    onElements<readConstruct<CGEConstructObjectDistanceEx>>,
    onElements<readConstruct<CGEConstructObjectZDiff>>,
    onElements<readConstruct<CGEConstructObjectAngle>>,
    onElements<readConstruct<CGEConstructObjectArc>>,
    onElements<readConstruct<CGEConstructObjectAttachLine>>,
    onElements<readConstruct<CGEConstructObjectEllipse>>,
    onElements<readConstruct<CGEConstructObjectPolygon>>,
    onElements<readConstruct<CGEConstructObjectPolyline>>,
    onElements<readConstruct<CGEConstructObjectRectangle>>,
    onElements<readConstruct<CGEConstructObjectSlot>>,
    // The input objects and their records.
    onElements<record<CGEInputObjectBaseProperty>>,
    onElements<record<CGEInputObjectSpotCrossHairProperty>>,
    onElements<record<CGEInputObjectRangeCrossHairProperty>>,
    onElements<record<CGEInputObjectArcProfileProperty>>,
    onElements<record<CGEInputObjectPropertyManager>>,
    onElements<record<CGEInputObjectClickPoint>>,
    onElements<record<CGEInputObjectClickEdgePoint>>,
    onElements<record<CGEInputObjectCrossHairPoint>>,
    onElements<record<CGEInputObjectCrossHairCirclePoint>>,
    onElements<record<CGEInputObjectCrossHairEdgePoint>>,
    onElements<record<CGEInputObjectKey>>,
    onElements<record<CGEInputObjectArcProfile>>,
    onElements<record<CGEInputObjectCircleProfile>>,
    onElements<record<CGEInputObjectBoxProfile>>,
    onElements<record<CGEInputObjectBoxEdgePoint>>,
    onElements<record<CGEInputObjectMaxEdgePoint>>,
    onElements<record<CGEInputObjectLineEdgePoint>>,
    onElements<record<CGEInputObjectSelecter>>,
    // The files read whole.
    inputPropertyFile,
    toolFile,
    resultStringFile,
    configFile,
};
static_assert(std::size(kReaders) == kEngineArchiveReaders, "the seed writer writes a seed per reader");
static_assert(kReaders[kEngineArchiveReaders - kEngineFileReaders] == inputPropertyFile, "file readers last");
// The seed writer routes files by these groups: each must start where its first reader is.
static_assert(kReaders[kEngineRecordReaders.first] == onElements<record<CGEDevicePoint>>);
static_assert(kReaders[kEngineOptionDataReaders.first] == onElements<record<CGEOptionDataBase>>);
static_assert(kReaders[kEngineObjectPropertyReaders.first] ==
              onElements<record<CGEMeasureObjectPropertyManager>>);
static_assert(kReaders[kEngineToolReaders.first] == onElements<record<CGETool>>);
static_assert(kReaders[kEngineBaseReaders.first] == onElements<record<CGEAlignBase>>);
static_assert(kReaders[kEngineInputOptionEditReaders.first] == onElements<record<CGEBestFitInfo>>);
static_assert(kReaders[kEnginePreviewReaders.first] == onElements<readPreviews>);
static_assert(kReaders[kEngineEditReaders.first] == onElements<readEdits>);
static_assert(kReaders[kEngineRelationReaders.first] == onElements<record<CGEGraphicObject2LinesEx>>);
static_assert(kReaders[kEngineConstructReaders.first] == onElements<readConstruct<CGEConstructObjectPoint>>);
static_assert(kReaders[kEngineInputReaders.first] == onElements<record<CGEInputObjectBaseProperty>>);

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    selectScratchFolders();
    kReaders[data[0] % std::size(kReaders)](data + 1, size - 1);
    return 0;
}
