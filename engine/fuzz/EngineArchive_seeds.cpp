// Writes the engine's files as the engine writes them into the folder given: "geConfig.pff" with changed
// records, "ResultString.cfg" with a user name, an archive of device points, integer rows, execution
// steps and a coordinate datum, and an archive of a measure with results of every kind, a coordinate
// system and option data of every kind (the configuration file carries the measure-object property
// table).

#include "EngineArchiveReaders.h"

#include <gaugeengine/CGEConstructObjectAngle.h>
#include <gaugeengine/CGEConstructObjectArc.h>
#include <gaugeengine/CGEConstructObjectAttachLine.h>
#include <gaugeengine/CGEConstructObjectBisectorLine.h>
#include <gaugeengine/CGEConstructObjectCenterPoint.h>
#include <gaugeengine/CGEConstructObjectCircle.h>
#include <gaugeengine/CGEConstructObjectEllipse.h>
#include <gaugeengine/CGEConstructObjectDistance.h>
#include <gaugeengine/CGEConstructObjectDistanceEx.h>
#include <gaugeengine/CGEConstructObjectGageCircle.h>
#include <gaugeengine/CGEConstructObjectGageLine.h>
#include <gaugeengine/CGEConstructObjectIntersectPoint.h>
#include <gaugeengine/CGEConstructObjectLine.h>
#include <gaugeengine/CGEConstructObjectMidPoint.h>
#include <gaugeengine/CGEConstructObjectPoint.h>
#include <gaugeengine/CGEConstructObjectPolygon.h>
#include <gaugeengine/CGEConstructObjectPolyline.h>
#include <gaugeengine/CGEConstructObjectRectangle.h>
#include <gaugeengine/CGEConstructObjectSegmentPoint.h>
#include <gaugeengine/CGEConstructObjectSlot.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataSlot.h>
#include <gaugeengine/CGEConstructObjectTangentLine.h>
#include <gaugeengine/CGEConstructObjectZDiff.h>
#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEConfig.h>
#include <gaugeengine/CGEDevicePointRefArray.h>
#include <gaugeengine/CGEExecutionProperty.h>
#include <gaugeengine/CGEInt2DArray.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGENominalGeometry.h>
#include <gaugeengine/CGENominalSize.h>
#include <gaugeengine/CGEOptionDataArc.h>
#include <gaugeengine/CGEOptionDataBase.h>
#include <gaugeengine/CGEOptionDataGage.h>
#include <gaugeengine/CGEOptionDataLine.h>
#include <gaugeengine/CGEOptionDataSegmentPoint.h>
#include <gaugeengine/CGEOptionDataRectangle.h>
#include <gaugeengine/CGEOptionDataPtrArray.h>
#include <gaugeengine/CGEResultBase.h>
#include <gaugeengine/CGEResultElement.h>
#include <gaugeengine/CGEResultPoint.h>
#include <gaugeengine/CGEResultStringManager.h>
#include <gaugeengine/CGETool.h>

#include <gaugeengine/CGEConstructToolManager.h>
#include <gaugeengine/CGEMeasureObjectCircle.h>
#include <gaugeengine/CGEMeasureObjectPoint.h>
#include <gaugeengine/CGEOptionDataTangentLine.h>
#include <gaugeengine/CGEOptionDataIntersectPoint.h>
#include <gaugeengine/CGEOptionDataDistance.h>
#include <gaugeengine/CGEMeasureProgramToolManager.h>
#include <gaugeengine/CGEPartProgramToolManager.h>
#include <gaugeengine/CGERelationToolManager.h>

#include <gdi/BitmapFile.h>
#include <gdi/GdiObject.h>

#include <QImage>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEResultIDs.h>

#include <gaugeengine/CGEBestFitInfo.h>
#include <gaugeengine/CGEEditBase.h>
#include <gaugeengine/CGEInputBase.h>
#include <gaugeengine/CGEOptionBase.h>

// The construction previews.
#include <gaugeengine/CGEOptionObjectManager.h>
#include <gaugeengine/CGEOptionObjectShape.h>
#include <gaugeengine/GEOptionObjectKinds.h>
// The relations and their shapes.
#include <gaugeengine/CGEGraphicObject2LinesEx.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/CGERelationObjectAngularity.h>
#include <gaugeengine/CGERelationObjectConcentricity.h>
#include <gaugeengine/CGERelationObjectFlatness.h>
#include <gaugeengine/CGERelationObjectParallelism.h>
#include <gaugeengine/CGERelationObjectPerpendicularity.h>
#include <gaugeengine/GEKindIDs.h>

#include <lqmath/CLQGeometryDatum.h>

#include <gaugeengine/CGEInputObjectArcProfile.h>
#include <gaugeengine/CGEInputObjectBoxProfile.h>
#include <gaugeengine/CGEInputObjectCircleProfile.h>
#include <gaugeengine/CGEInputObjectClickEdgePoint.h>
#include <gaugeengine/CGEInputObjectCrossHairCirclePoint.h>
#include <gaugeengine/CGEInputObjectKey.h>
#include <gaugeengine/CGEInputObjectLineEdgePoint.h>
#include <gaugeengine/CGEInputObjectMinEdgePoint.h>
#include <gaugeengine/CGEInputObjectPropertyManager.h>
#include <gaugeengine/CGEInputObjectSelecter.h>
#include <gaugeengine/GEKindIDs.h>

// The edit objects.
#include <gaugeengine/CGEEditObjectManager.h>

#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdata/CLQDataCell.h>
#include <lqdata/CLQDoubleArray.h>

#include <testsupport/FuzzSupport.h>

#include <cmath>
#include <filesystem>
#include <type_traits>
#include <string>
#include <span>
#include <vector>

namespace {

// A measure of two groups with one result of every kind (an angle in DMS form among them), a coordinate
// system with its tool and a list of option data.
bool writeResults(const std::string& path)
{
    CLQArchiveManager archive;
    CGEMeasureBase measure;
    CGETool tool;
    // The type is stored in the tool before the measure is given it, so the measure is written
    // with a construction tool that already has its kind and its name.
    tool.SetToolType(GETOOL_CONSTRUCT);
    tool.SetName("Distance 1");
    measure.SetMeasureTool(&tool);
    measure.SetMeasureStep(2);
    measure.SetDeviceMinCount(2, 0);
    measure.SetDeviceMinCount(-1, 1);
    for (int i = 0; i < 3; ++i)
        measure.AddDevicePoint(LQPoint3D(i * 0.5, 1.0, 0.0), -1);
    // The loop runs over the numeric values of the enumeration, both ends included, so a kind
    // added after GERT_CMIL_AREA is not written until the bound moves. The factory must return an
    // object for each value in the range, because the result is used at once.
    for (int type = GERT_BASE; type <= GERT_CMIL_AREA; ++type) {
        CGEResultBase* result = CGEResultBase::CreateResult(static_cast<GEResultType>(type));
        for (int row = 0; row < result->GetResultElementCount(); ++row) {
            CGENominal* nominal = result->GetResultElement(row)->GetNominal();
            if (type == GERT_ANGLE) {
                CGEAngleProperty angle;
                nominal->SetAngleProperty(&angle);
            }
            nominal->SetNominal(1.0 + row);
            // The measured value lies 0.02 above the nominal in each row, for example 3.02 against
            // 3.0 in row 2. That is a real deviation, and it stays under the upper tolerance of
            // 0.05 given to size nominals below.
            nominal->SetMeasure(1.02 + row);
            // The class of the nominal decides which further fields can be filled. Sizes take
            // tolerances and the bonus switch, geometries take a material condition with its
            // bonus, and a nominal of neither class keeps just the two values set above.
            if (auto* size = dynamic_cast<CGENominalSize*>(nominal)) {
                size->SetUseBonus(1);
                size->SetUpperTolerance(0.05, 0);
                size->SetLowerTolerance(0.03, 0);
            } else if (auto* geometry = dynamic_cast<CGENominalGeometry*>(nominal)) {
                geometry->SetMaterialCondition(GEMC_MMC);
                geometry->SetEffectMMCBonus(0.01);
            }
        }
        // The list receives the pointer itself and nothing here deletes the result afterwards, so
        // the object must not be freed or reused in this loop.
        measure.GetResults().Add(result);
    }
    // One more point result, built with its own identifier, owner and condition instead of by the
    // factory. It brings in GEMC_LMC, while the geometries filled in the loop carry GEMC_MMC.
    measure.GetResults().Add(new CGEResultPoint(GEID_RESULT_CENTER_POINT, &measure, GEMC_LMC));
    // Write fills an element of the archive in memory. The file comes into being with the
    // archive.Write at the end of the function, so roots may be added in turn up to that call.
    measure.Write(archive.AddRootElement("Measure"));

    CGEAlignBase align;
    CGETool alignTool;
    alignTool.SetToolType(GETOOL_ALIGN);
    align.SetAlignTool(&alignTool);
    // The datum is changed in place through the returned reference, which has to happen before the
    // Write below for the shifted origin to be stored.
    align.GetGeometryDatum().SetOrigin(LQPointD(2.0, -1.0));
    align.Write(archive.AddRootElement("Align"));

    // One record of every kind, with the arc's point orders and the rectangle's rows.
    CGEOptionDataPtrArray options;
    // As with the results, the range is walked by number with both ends included, and the factory
    // has to deliver a record for each value since the pointer is used without a test.
    for (int type = GEOPTION_BASE; type <= GEOPTION_ORIENTATION; ++type) {
        CGEOptionDataBase* option = CGEOptionDataBase::CreateOptionData(static_cast<GEOptionType>(type));
        // The steps cycle through 1, 2 and 3, so neighbouring kinds differ: type 4 gives 4 % 3 + 1
        // = 2, type 5 gives 3 and type 6 gives 1 again.
        option->SetMeasureStep(type % 3 + 1);
        option->SetMultiModes(1);
        // One single bit is set, moving from 0x100 up to 0x8000 and then starting again. Type 3
        // gets 0x800, type 7 gets 0x8000 and type 8 is back at 0x100.
        option->SetOption(0x100u << (type % 8));
        if (auto* arc = dynamic_cast<CGEOptionDataArc*>(option)) {
            // The three indices form a rotated order, 2, 0, 1, so the stored list can be told from
            // the plain order 0, 1, 2.
            CLQIntArray order;
            order.Add(2);
            order.Add(0);
            order.Add(1);
            arc->SetPointOrders(order);
        } else if (auto* rectangle = dynamic_cast<CGEOptionDataRectangle*>(option)) {
            CGEInt2DArray sides;
            CLQIntArray side;
            side.Add(0);
            side.Add(1);
            sides.Add(side);
            // The second side has no points at all, so the stored table holds an empty row next to
            // a filled one.
            sides.Add(CLQIntArray());
            rectangle->SetPointOrder2Ds(sides);
        }
        options.Add(option);
    }
    options.Write(archive.AddRootElement("Options"));
    // The records came from the factory as bare pointers and the list is their one holder, so they
    // are deleted through it, and not before the list has been written.
    options.DeleteAll();
    return archive.Write(path.c_str()) != 0;
}

// An input with a tool, included and excluded points, a stack and best-fit info; a preview with two input
// groups and path counts; an edit object with its points.
bool writeBases(const std::string& path)
{
    CLQArchiveManager archive;
    CGEInputBase input;
    CGETool tool;
    tool.SetToolType(GETOOL_INPUT);
    input.SetInputTool(&tool);
    input.AddResultPoint(LQPoint3D(1.0, 2.0, 0.0));
    // The flag 0 marks this point as excluded. It goes in as a whole device point, where the first
    // point is passed as plain coordinates.
    CGEDevicePoint excluded(LQPoint3D(3.0, 4.0, 0.0), 0);
    input.AddResultPoint(excluded);
    input.GetResultStackArray().Add(LQPoint3D(5.0, 6.0, 0.0));
    CGEBestFitInfo info;
    info.SetDistance(0.5);
    input.SetBestFitInfo(&info);
    input.Write(archive.AddRootElement("Input"));
    // A found arc, and a record whose arrays hold more entries than the record keeps.
    info.SetFound(1);
    // The input has been written by now, so its element keeps the info as it was, with just the
    // distance of 0.5. These values go into the separate record that follows.
    info.SetValue(12.5, 0);
    info.SetValue(30.0, 1);
    info.SetValue(-90.0, 2);
    info.SetPoint(LQPoint3D(1.0, 2.0, 3.0), 0);
    info.Write(archive.AddRootElement("Best Fit"));
    // A second root with the same name. It is filled attribute by attribute, because a
    // CGEBestFitInfo would drop the surplus entries before they could be written: both arrays get
    // five entries, 0 to 4 and (0, 0, 0) to (4, 4, 4).
    CLQArchiveElement* longer = archive.AddRootElement("Best Fit");
    CLQDoubleArray values;
    LQPoint3DArray corners;
    for (int i = 0; i < 5; ++i) {
        values.Add(i);
        corners.Add(LQPoint3D(i, i, i));
    }
    WriteArchiveAttribute(longer, "BestFit Value", values);
    WriteArchiveAttribute(longer, "BestFit Points", corners);

    CGEOptionBase preview;
    CLQArchiveElement* element = archive.AddRootElement("Preview");
    preview.Write(element);
    // The child exists because preview.Write has just created it, so this lookup has to follow
    // that call. The groups are then edited in the archive itself: the preview object never held
    // the point or the path count of 2.
    CLQArchiveElement* groups = element->GetChild("Input Points");
    LQPointFArray points;
    points.Add(LQPointF(1.0f, 2.0f));
    WriteArchiveAttribute(groups, "1", points);
    WriteArchiveAttribute(element, "Result Path", 2);

    CGEEditBase edit;
    edit.AddDevicePoint(LQPoint3D(1.0, 1.0, 0.0));
    edit.AddDevicePoint(LQPoint3D(1.0, 0.0, 0.0));
    edit.Write(archive.AddRootElement("Edit"));
    return archive.Write(path.c_str()) != 0;
}

// A preview manager that frees its previews: listed objects are otherwise their owner's to free.
struct OwnedPreviews : CGEOptionObjectManager
{
    // The writers below also rely on this for their early returns, which leave the function while
    // previews made in earlier rounds are still listed in the manager.
    ~OwnedPreviews() override { DeleteAllObjects(); }
};

// One calculated preview of every built kind, each under its own root element.
bool writePreviews(const std::string& path)
{
    CLQArchiveManager archive;
    OwnedPreviews manager;
    // Taken in pairs, the points are the three sides of a right triangle with legs of 40 and 30
    // and a hypotenuse of 50. Kinds that work on lines thus get lines that meet at corners, and
    // all kinds share the one list.
    const LQPointF points[] = {{0, 0}, {40, 0}, {0, 0}, {0, 30}, {40, 0}, {0, 30}};
    for (const GUID& kind : GEID_OPTION_KINDS) {
        CGEOptionBase* option = manager.CreateOption(kind);
        // The table of kinds may name some for which the manager builds nothing. Those are passed
        // over without counting as a failure, unlike in the writers below, which list their kinds
        // by hand and expect each to be built.
        if (!option)
            continue;
        for (const LQPointF& p : points)
            option->AddDevicePoint(p);
        option->SetRadius(5.0f);
        CLQDataCell radius(3.0f);
        option->SetInfo(0x1, radius);
        option->SetInfo(0x10, radius);
        CLQDataCell diameter(4.0f);
        // Option 0 is set for the two gage kinds alone. The other kinds are calculated from the
        // points, the radius and the two info values.
        if (CLQGUID(kind) == CLQGUID(GEID_OPTION_GAGE_CIRCLE) ||
            CLQGUID(kind) == CLQGUID(GEID_OPTION_GAGE_LINE))
            option->SetOption(0, diameter);
        option->Calculate();
        // What is archived is the graphic object that the calculation produced, not the preview
        // with its settings, so Calculate has to come before this line.
        option->GetGraphicObject()->Write(archive.AddRootElement("Preview"));
    }
    return archive.Write(path.c_str()) != 0;
}

// The optimum-fit previews of points near a circle and near a line, each with every display bit.
bool writeOptimumPreviews(const std::string& path)
{
    CLQArchiveManager archive;
    OwnedPreviews manager;
    // The points miss an exact circle of radius 50 on purpose of the fit: their distances from the
    // origin are 50, 51, 49, 50 and about 50.2, which leaves small residuals. The row likewise
    // strays by up to 0.5 from the x axis.
    const LQPointF ring[] = {{50.0f, 0.0f}, {0.0f, 51.0f}, {-49.0f, 0.0f}, {0.0f, -50.0f}, {35.0f, 36.0f}};
    const LQPointF row[] = {{0.0f, 0.0f}, {10.0f, 0.5f}, {20.0f, -0.5f}, {30.0f, 0.2f}};
    for (const GUID& kind : {GEID_OPTION_OPTIMUM_CIRCLE, GEID_OPTION_OPTIMUM_ARC, GEID_OPTION_OPTIMUM_LINE}) {
        CGEOptionBase* option = manager.CreateOption(kind);
        // Leaving here means that no file is written at all, not even with the previews finished
        // so far, and the caller counts one failure.
        if (!option)
            return false;
        const bool line = CLQGUID(kind) == CLQGUID(GEID_OPTION_OPTIMUM_LINE);
        // The arrays have five and four elements and so are different types, which the conditional
        // operator could not join. Viewing both as spans gives its two branches one type.
        for (const LQPointF& p : line ? std::span<const LQPointF>(row) : std::span<const LQPointF>(ring))
            option->AddDevicePoint(p);
        // The method value depends on the shape, 0x10 for the line and 0x1000 for the circle and
        // the arc. In the display option the number 0x111 serves twice, as the option's identifier
        // and as its value.
        CLQDataCell methods(line ? 0x10 : 0x1000), display(0x111);
        option->SetOption(0x1000, methods);
        option->SetOption(0x111, display);
        option->Calculate();
        option->GetGraphicObject()->Write(archive.AddRootElement("Preview"));
    }
    return archive.Write(path.c_str()) != 0;
}

// Segment-point previews in each mode and tangent-line previews of arcs and of touching circles, each
// under its own root element.
bool writeSegmentAndTangentPreviews(const std::string& path)
{
    CLQArchiveManager archive;
    OwnedPreviews manager;
    struct Segment
    {
        GUID kind;
        int option;
        float position, step; // the line takes them as ints
    };
    const Segment segments[] = {{GEID_OPTION_SEGMENT_POINT_LINE, 0x10, 25, 5},
                                {GEID_OPTION_SEGMENT_POINT_CIRCLE, 0x10, 45, 130},
                                {GEID_OPTION_SEGMENT_POINT_ARC, 0x1, 90, 30}};
    for (const Segment& s : segments) {
        CGEOptionBase* option = manager.CreateOption(s.kind);
        if (!option)
            return false;
        option->AddDevicePoint(LQPointF(10.0f, 10.0f));
        option->AddDevicePoint(LQPointF(40.0f, 20.0f));
        // The start, the sweep, the radius and both points are the same for all three kinds and
        // are set without asking which of them a kind makes use of.
        CLQDataCell start(30.0f), sweep(-120.0f);
        option->SetInfo(0x10, start);
        option->SetInfo(0x100, sweep);
        option->SetRadius(8.0f);
        const bool line = CLQGUID(s.kind) == CLQGUID(GEID_OPTION_SEGMENT_POINT_LINE);
        CLQDataCell bits(s.option);
        // The conversion to a cell happens inside each branch. Were the bare numbers in the
        // branches, the int would be promoted to float and the line would get a float cell as
        // well. As it stands, 25 reaches the line as an int and 45 reaches the circle as a float.
        CLQDataCell position = line ? CLQDataCell(static_cast<int>(s.position)) : CLQDataCell(s.position);
        CLQDataCell step = line ? CLQDataCell(static_cast<int>(s.step)) : CLQDataCell(s.step);
        option->SetOption(0x1, bits);
        option->SetOption(0x10, position);
        option->SetOption(0x100, step);
        // The three options have to be in place before this call, since the shape written next is
        // the one calculated from them.
        option->Calculate();
        option->GetGraphicObject()->Write(archive.AddRootElement("Preview"));
    }
    struct Tangent
    {
        GUID kind;
        LQPointF second;
        float r1, r2;
    };
    // The first centre is always (0, 0). The arcs are apart, with centres 20 apart and radii
    // adding up to 8. The circle and the arc touch from outside, since 1 + 1 equals the distance
    // of 2. The two circles touch from inside, since 2 - 1 equals the distance of 1.
    const Tangent tangents[] = {{GEID_OPTION_TANGENT_LINE_2ARCS, {20, 0}, 3, 5},
                                {GEID_OPTION_TANGENT_LINE_CIRCLE_ARC, {2, 0}, 1, 1},
                                {GEID_OPTION_TANGENT_LINE_2CIRCLES, {1, 0}, 2, 1}};
    for (const Tangent& t : tangents) {
        CGEOptionBase* option = manager.CreateOption(t.kind);
        if (!option)
            return false;
        option->AddDevicePoint(LQPointF(0.0f, 0.0f));
        option->AddDevicePoint(t.second);
        // The two arrays run in parallel: the identifier at position i takes the value at position
        // i. The first two values are the radii of the case, the other four are the same for all
        // cases.
        const unsigned long ids[6] = {0x1, 0x10, 0x100, 0x1000, 0x10000, 0x100000};
        const float values[6] = {t.r1, t.r2, 20.0f, 200.0f, -90.0f, -180.0f};
        for (int i = 0; i < 6; ++i) {
            CLQDataCell value(values[i]);
            option->SetInfo(ids[i], value);
        }
        option->Calculate();
        CLQDataCell bits(0x1100);
        // Here the option is set on a preview that has already been calculated, whereas the
        // segment previews above get their options before the calculation. The shape is fetched
        // after both steps.
        option->SetOption(0, bits);
        option->GetGraphicObject()->Write(archive.AddRootElement("Preview"));
    }
    return archive.Write(path.c_str()) != 0;
}

// The rectangle and slot previews calculated from five points on a rectangle's sides: the five-point
// forms with a chosen order and selection, the multi-point forms with their side lists and colours.
bool writeRectanglePreviews(const std::string& path)
{
    CLQArchiveManager archive;
    OwnedPreviews manager;
    // The rectangle reaches from x = 5 to 35 and from y = 5 to 25. The first two points lie on the
    // side y = 5, and the others follow on x = 35, y = 25 and x = 5, one to a side.
    const LQPointF points[] = {{12, 5}, {28, 5}, {35, 15}, {20, 25}, {5, 15}};
    const GUID kinds[] = {GEID_OPTION_RECTANGLE_5POINTS,      GEID_OPTION_RECTANGLE_LINE_3POINTS,
                          GEID_OPTION_RECTANGLE_MULTI_POINTS, GEID_OPTION_RECTANGLE_LINE_MULTI_POINTS,
                          GEID_OPTION_SLOT_5POINTS,           GEID_OPTION_SLOT_LINE_3POINTS,
                          GEID_OPTION_SLOT_MULTI_POINTS,      GEID_OPTION_SLOT_LINE_MULTI_POINTS};
    for (const GUID& kind : kinds) {
        CGEOptionBase* option = manager.CreateOption(kind);
        if (!option)
            return false;
        for (const LQPointF& p : points)
            option->AddDevicePoint(p);
        // Row k names the points of side k by their index in the list above, so the two tables
        // have to change together. Two points fix the first side and one point each the remaining
        // three; -1 fills the unused place.
        const int sides[4][2] = {{0, 1}, {2, -1}, {3, -1}, {4, -1}};
        for (int k = 0; k < 4; ++k) {
            CLQIntArray list;
            // The filler is left out, so the lists have lengths 2, 1, 1 and 1 and an index of -1
            // never reaches the preview.
            for (int i : sides[k])
                if (i >= 0)
                    list.Add(i);
            CLQDataCell cell(list);
            // Each side has its own identifier, four bits further up: 0x10000, 0x100000, 0x1000000
            // and 0x10000000 for k = 0 to 3.
            option->SetOption(0x10000ul << (4 * k), cell);
            // The full byte moves up by eight bits per side, giving 0x0000FF, 0x00FF00 and
            // 0xFF0000, and the fourth side starts over with 0x0000FF. Their identifiers step in
            // the same way as those of the lists, but begin at 0x10.
            CLQDataCell colour(static_cast<int>(0x0000FFu << (k % 3 * 8)));
            option->SetInfo(0x10ul << (4 * k), colour);
        }
        option->Calculate();
        CLQDataCell selected(2);
        // The selection is made after the calculation, while the side lists had to be known before
        // it.
        option->SetOption(0x1111, selected);
        option->GetGraphicObject()->Write(archive.AddRootElement("Preview"));
    }
    return archive.Write(path.c_str()) != 0;
}

// The input property file with changed records, and an archive of stored inputs: a click edge point with
// its point, a cross-hair circle point with two stacked positions, a key and a selector.
bool writeInputs(const std::string& dir)
{
    CGEInputObjectPropertyManager properties;
    // The manager hands out a pointer to its own record, so the change is made in place and the
    // Save below picks it up.
    properties.GetDefaultProperty(CLQGUID(GEID_INPUT_CLICK_EDGE_POINT))
        ->SetResultColor(Gdiplus::Color(9, 8, 7));
    // The base record has no edge switch, so the cast finds out whether this kind's record is of
    // the class that does. If it is not, the record stays unchanged and the file is still saved.
    if (auto* cross = dynamic_cast<CGEInputObjectSpotCrossHairProperty*>(
            properties.GetDefaultProperty(CLQGUID(GEID_INPUT_CROSSHAIR_POINT))))
        cross->SetUseEdge(1);
    // Save takes the folder, with its closing slash, and picks the file name itself. When it
    // fails, the function ends before the archive of inputs is begun.
    if (!properties.Save(CString((dir + "/").c_str())))
        return false;
    CLQArchiveManager archive;
    CGEInputObjectClickEdgePoint click;
    click.AddPoint_Manual(LQPointF(12.0f, 34.0f));
    click.AddResultPoint(LQPoint3D(1.0, 2.0, 0.5));
    click.Write(archive.AddRootElement("Click"));
    CGEInputObjectCrossHairCirclePoint circle;
    circle.AddResultStack(LQPoint3D(0.0, 0.0, 0.0));
    circle.AddResultStack(LQPoint3D(1.0, 0.0, 0.0));
    circle.Write(archive.AddRootElement("Circle"));
    CGEInputObjectKey key;
    key.Write(archive.AddRootElement("Key"));
    CGEInputObjectSelecter selecter;
    selecter.Write(archive.AddRootElement("Selecter"));
    // Profile probes with their nine and six control points and a found point each.
    CGEInputObjectArcProfile arc;
    // Each radius adds three points around the centre (100, 100). For 50 these are (50, 100),
    // (100, 50) and (150, 100). The middle arc comes first, then the inner one of 40 and the outer
    // one of 60, which makes nine points.
    for (float r : {50.0f, 40.0f, 60.0f})
        for (const LQPointF& p :
             {LQPointF(100 - r, 100.0f), LQPointF(100.0f, 100 - r), LQPointF(100 + r, 100.0f)})
            arc.AddPoint_Manual(p);
    arc.AddResultPoint(LQPoint3D(1.0, 2.0, 0.0));
    arc.Write(archive.AddRootElement("Arc Profile"));
    CGEInputObjectCircleProfile ring;
    for (int i = 0; i < 6; ++i)
        ring.AddPoint_Manual(LQPointF(10.0f * i, 5.0f));
    ring.AddResultPoint(LQPoint3D(3.0, 4.0, 0.0));
    ring.Write(archive.AddRootElement("Circle Profile"));
    // Box probes with their six corners, a line edge point, each with a found point; the box profile
    // with a found line.
    CGEInputObjectBoxProfile box;
    CGEInputObjectMinEdgePoint boxEdge;
    // The first two points are the ends of the middle line y = 50. The other four go round the
    // box, 20 to either side of that line. Both probes take the same six in the same order.
    for (const LQPointF& p : {LQPointF(10.0f, 50.0f), LQPointF(90.0f, 50.0f), LQPointF(10.0f, 70.0f),
                              LQPointF(90.0f, 70.0f), LQPointF(90.0f, 30.0f), LQPointF(10.0f, 30.0f)}) {
        box.AddPoint_Manual(p);
        boxEdge.AddPoint_Manual(p);
    }
    box.AddResultPoint(LQPoint3D(1.0, 2.0, 0.0));
    box.AddResultPoint(LQPoint3D(5.0, 2.5, 0.0));
    // The fit needs the two found points added just above, (1, 2) and (5, 2.5), and it has to run
    // before Write if the line is to be stored with the probe.
    box.UpdateBestFit(0);
    box.Write(archive.AddRootElement("Box Profile"));
    boxEdge.AddResultPoint(LQPoint3D(3.0, 4.0, 0.0));
    boxEdge.Write(archive.AddRootElement("Box Edge Point"));
    CGEInputObjectLineEdgePoint line;
    line.AddPoint_Manual(LQPointF(10.0f, 10.0f));
    line.AddPoint_Manual(LQPointF(60.0f, 20.0f));
    line.AddResultPoint(LQPoint3D(2.0, 1.0, 0.0));
    line.Write(archive.AddRootElement("Line Edge Point"));
    // The name is matched again in groupsReading, where it selects the readers for this file, so
    // the two have to be changed together.
    return archive.Write((dir + "/inputs.dat").c_str()) != 0;
}

// A measure that offers a line, a centre and a point to the relations it is handed to.
class SeedReference : public CGEMeasureBase
{
public:
    // The point a is the start of the line and also the answer for the centre and the point. The
    // point b is used for the line alone, so callers may fill it with anything when the relation
    // needs no line.
    LQPoint3D a, b;
    int GetConstructLine(LQPoint3DArray* out) override
    {
        // A caller may pass null just to ask whether a line is on offer: the answer is 1 either
        // way, and the two ends are added only when there is an array to take them.
        if (out) {
            out->Add(a);
            out->Add(b);
        }
        return 1;
    }
    int GetConstructCenterPoint(LQPoint3D* out) override { return construct(out); }
    int GetConstructPoint(LQPoint3D* out) override { return construct(out); }

private:
    int construct(LQPoint3D* out)
    {
        // As for the line, null is accepted and the answer stays 1.
        if (out)
            *out = a;
        return 1;
    }
};

// Builds a relation of the given class from a flat list of points. Two successive points make one
// reference, so four points give two references, and the list must have an even length. The
// relation gets all its references in one AddMeasures call and is written straight afterwards.
template <class Relation>
void writeRelation(CLQArchiveManager& archive, const char* name, std::initializer_list<LQPoint3D> ends)
{
    // The vector gets its final size here and never grows, which keeps the element addresses
    // stored in the loop below valid until the relation has been written.
    std::vector<SeedReference> references(ends.size() / 2);
    CGEMeasurePtrArray measures;
    auto end = ends.begin();
    for (SeedReference& r : references) {
        r.a = *end++;
        r.b = *end++;
        // The list holds addresses of vector elements, not of objects made with new, so it must
        // not be told to delete them.
        measures.Add(&r);
    }
    Relation relation;
    relation.AddMeasures(measures);
    relation.Write(archive.AddRootElement(name));
}

// One relation of every kind, calculated, and a two-line shape.
bool writeRelations(const std::string& path)
{
    CLQArchiveManager archive;
    const LQPoint3D o(0.0, 0.0, 0.0), x(10.0, 0.0, 0.5), b0(1.0, 3.0, 0.0), b1(9.0, 4.0, -0.5);
    // The second line climbs by 1 over a length of 8 and also tilts in z, so the two lines are
    // nearly but not exactly parallel and there is a deviation to calculate. The perpendicular
    // pair below leans by 1 in 8 in the same way.
    writeRelation<CGERelationObjectParallelism>(archive, "Parallelism", {o, x, b0, b1});
    writeRelation<CGERelationObjectPerpendicularity>(
        archive, "Perpendicularity", {o, x, LQPoint3D(5.0, 1.0, 0.0), LQPoint3D(6.0, 9.0, 0.0)});
    // Both lines start at the origin. Seen in the XY plane the second one rises by 5 over 8, which
    // is an angle of about 32 degrees.
    writeRelation<CGERelationObjectAngularity>(archive, "Angularity", {o, x, o, LQPoint3D(8.0, 5.0, 0.0)});
    // The centres are the first points of the pairs, (1, 2) and (1.2, 2.1), about 0.22 apart in
    // the XY plane. The origin fills the second place of each pair.
    writeRelation<CGERelationObjectConcentricity>(archive, "Concentricity",
                                                  {LQPoint3D(1.0, 2.0, 0.0), o, LQPoint3D(1.2, 2.1, 3.0), o});
    // Four references stand at the corners of a square of side 4, at heights 0, 0.1, 0.05 and 0,
    // so the surface is slightly uneven. Here too the origin fills the unused second places.
    writeRelation<CGERelationObjectFlatness>(
        archive, "Flatness",
        {o, o, LQPoint3D(4.0, 0.0, 0.1), o, LQPoint3D(0.0, 4.0, 0.05), o, LQPoint3D(4.0, 4.0, 0.0), o});
    CGEGraphicObject2LinesEx shape;
    shape.GetPointArray().Add(LQPointF(1, 1));
    shape.GetPointArray().Add(LQPointF(9, 1));
    shape.GetPointArray().Add(LQPointF(5, 3));
    shape.SetGeometrySymbol(GESYMBOL_PARALLELISM);
    shape.Write(archive.AddRootElement("Shape"));
    return archive.Write(path.c_str()) != 0;
}

// A construct of the class with a record of the option, computed from the device points as its
// references would have delivered them.
template <class Construct, class Record = CGEOptionDataBase>
void writeConstruct(CLQArchiveManager& archive, const char* name, unsigned long option,
                    std::initializer_list<LQPoint3D> points,
                    std::type_identity_t<void (*)(Record&)> adjust = nullptr)
{
    Construct construct;
    Record record;
    record.SetOption(option);
    // The adjustment comes after SetOption, so it may change what was set there, and before the
    // record is given to the construct. It is a plain function pointer kept out of template
    // deduction, so a lambda without captures can be passed directly.
    if (adjust)
        adjust(record);
    construct.SetOptionData(record);
    for (const LQPoint3D& p : points)
        construct.AddDevicePoint(p, -1);
    // A multi-mode construct takes an open number of points and has to be told when the last one
    // has arrived, which must happen before it is written. Other constructs get no further call
    // after their points.
    if (record.IsMultiModes())
        construct.FinishMultiMode();
    construct.Write(archive.AddRootElement(name));
}

// The angle (crossing, parallel and in section mode), arc, attach-line and fitted-shape constructs.
bool writeFittedConstructs(const std::string& path)
{
    CLQArchiveManager archive;
    const LQPoint3D o(0.0, 0.0, 0.0), a(4.0, 0.0, 0.0), b(0.0, 3.0, 0.0), c(5.0, 5.0, 0.0);
    // It captures nothing, which is what lets it turn into the function pointer that
    // writeConstruct expects.
    const auto multi = [](CGEOptionDataBase& r) { r.SetMultiModes(1); };
    // The first line runs along the x axis and the second towards (5, 5), which makes 45 degrees.
    // The parallel pair below lies on y = 0 and y = 3.
    writeConstruct<CGEConstructObjectAngle>(archive, "Angle", CGEConstructObjectAngle::kAcute, {o, a, o, c});
    writeConstruct<CGEConstructObjectAngle>(archive, "Parallel Angle", CGEConstructObjectAngle::kParallel,
                                            {o, a, b, LQPoint3D(6.0, 3.0, 0.0)});
    // Built by hand because the section mode belongs to the construct, and the adjustment in
    // writeConstruct sees just the record. The mode is set before the points are added. The object
    // is also needed again below, for the measure list.
    CGEConstructObjectAngle section;
    CGEOptionDataBase acute;
    acute.SetOption(CGEConstructObjectAngle::kAcute);
    section.SetOptionData(acute);
    section.SetSectionMode(1);
    // All four points have y = 0, so the lines differ in the XZ plane alone: the first rises by 5
    // over a length of 10 and the second is level.
    for (const LQPoint3D& p :
         {o, LQPoint3D(10.0, 0.0, 5.0), LQPoint3D(2.0, 0.0, 0.0), LQPoint3D(12.0, 0.0, 0.0)})
        section.AddDevicePoint(p, -1);
    section.Write(archive.AddRootElement("Section Angle"));
    writeConstruct<CGEConstructObjectArc, CGEOptionDataArc>(
        archive, "Arc", CGEConstructObjectArc::kMultiPoints, {a, c, b, LQPoint3D(-3.0, 1.0, 0.0)},
        [](CGEOptionDataArc& r) { r.SetMultiModes(1); });
    writeConstruct<CGEConstructObjectAttachLine>(
        archive, "Attach Line", CGEConstructObjectAttachLine::kAttachFirst,
        {o, LQPoint3D(10.0, 0.0, 0.0), LQPoint3D(5.0, 2.0, 0.0), LQPoint3D(5.0, 8.0, 0.0)});
    std::vector<LQPoint3D> ellipse;
    // The step of 0.785398 is an eighth of a turn in radians. The points lie on an ellipse with
    // half axes 4 and 2: (4, 0), then about (2.83, 1.41), then (0, 2) and so on round.
    for (int i = 0; i < 8; ++i)
        ellipse.push_back(LQPoint3D(4.0 * std::cos(i * 0.785398), 2.0 * std::sin(i * 0.785398), 0.0));
    // Kept as a local object instead of going through writeConstruct, because the measure list
    // below takes a copy of the finished fit.
    CGEConstructObjectEllipse fitted;
    CGEOptionDataBase one;
    one.SetOption(1);
    one.SetMultiModes(1);
    fitted.SetOptionData(one);
    for (const LQPoint3D& p : ellipse)
        fitted.AddDevicePoint(p, -1);
    fitted.FinishMultiMode();
    fitted.Write(archive.AddRootElement("Ellipse"));
    // The points lie on a rectangle of 4 by 3: two on y = 0, then one each on x = 4, y = 3 and x =
    // 0. The array behind the list lives as long as this variable, so passing it on below is fine.
    const std::initializer_list<LQPoint3D> sides = {o, LQPoint3D(4.0, 0.0, 0.0), LQPoint3D(4.0, 1.0, 0.0),
                                                    LQPoint3D(2.0, 3.0, 0.0), LQPoint3D(0.0, 2.0, 0.0)};
    writeConstruct<CGEConstructObjectRectangle, CGEOptionDataRectangle>(archive, "Rectangle", 0x1, sides);
    // The same pattern for a slot: two points on the long side y = 0, the right end at x = 12, the
    // other long side at y = 2 and the left end at x = -2.
    writeConstruct<CGEConstructObjectSlot, CGEOptionDataSlot>(
        archive, "Slot", 0x1,
        {o, LQPoint3D(10.0, 0.0, 0.0), LQPoint3D(12.0, 1.0, 0.0), LQPoint3D(5.0, 2.0, 0.0),
         LQPoint3D(-2.0, 1.0, 0.0)});
    writeConstruct<CGEConstructObjectSlot, CGEOptionDataSlot>(archive, "Two Circle Slot", 0x10000,
                                                              {o, LQPoint3D(10.0, 0.0, 0.0)});
    writeConstruct<CGEConstructObjectPolygon>(archive, "Polygon", 0, {o, a, c, b}, multi);
    writeConstruct<CGEConstructObjectPolyline>(archive, "Polyline", 0, {o, a, c, b}, multi);
    // A measure list, which reads each construct back as the class of its stored kind.
    CGEMeasurePtrArray list;
    // DeleteAll below deletes what the list holds, so it is given copies made with new. The local
    // objects themselves must never be put into it.
    list.Add(new CGEConstructObjectAngle(section));
    list.Add(new CGEConstructObjectEllipse(fitted));
    list.Write(archive.AddRootElement("Measures"));
    list.DeleteAll();
    return archive.Write(path.c_str()) != 0;
}

// A construct of two references of the types, its groups filled with their points, calculated; false
// when the calculation failed.
template <class Construct, class Record>
bool writePairConstruct(CLQArchiveManager& archive, const char* name, unsigned long option, GEObjectType t0,
                        GEObjectType t1, std::initializer_list<LQPoint3D> g0,
                        std::initializer_list<LQPoint3D> g1)
{
    Construct construct;
    Record record;
    record.SetOption(option);
    // The types say how the points of each group are to be read. In the distance between a point
    // and a line, for example, the first group holds one point and the second the two ends of the
    // line.
    record.SetObjectType(t0, 0);
    record.SetObjectType(t1, 1);
    record.SetMeasureStep(2);
    construct.SetOptionData(record);
    for (const LQPoint3D& p : g0)
        construct.GetDevicePointArray(0)->Add(p);
    for (const LQPoint3D& p : g1)
        construct.GetDevicePointArray(1)->Add(p);
    // The points went straight into the groups, past AddDevicePoint, so the calculation has to be
    // started explicitly once both groups are full.
    construct.Calculate(GEMCALC_ALL);
    // The construct is written even when the calculation has failed. The failure is reported by
    // the return value, and the caller then decides about the file.
    construct.Write(archive.AddRootElement(name));
    return construct.IsCalcFailed() == 0;
}

// The tangent from a point to a circle, taken from measured references as the factory hands them (its
// radius comes with the circle); false when it did not calculate.
bool writeTangent(CLQArchiveManager& archive, const char* name)
{
    CGEMeasureObjectPoint point;
    point.AddDevicePoint(LQPoint3D(0.0, -10.0, 0.0), -1);
    CGEMeasureObjectCircle circle;
    // The three points are all 5 away from the origin, so they give a circle of radius 5 around
    // it. The point at (0, -10) lies outside, at twice the radius, so tangents exist, each about
    // 8.66 long from the point to where it touches.
    for (const LQPoint3D& p :
         {LQPoint3D(0.0, 5.0, 0.0), LQPoint3D(-4.0, -3.0, 0.0), LQPoint3D(4.0, -3.0, 0.0)})
        circle.AddDevicePoint(p, -1);
    CGEMeasurePtrArray measures;
    measures.Add(&point);
    measures.Add(&circle);
    CGEOptionDataTangentLine record;
    // The query gets the address of the record and therefore comes first. The option and the index
    // set afterwards are then sure to be the ones that the construct receives.
    if (CGEConstructObjectTangentLine::QueryCanConstruct(measures, &record) == 0)
        return false;
    record.SetOption(CGEConstructObjectTangentLine::kPointSecond);
    record.SetIndex(1);
    CGEConstructObjectTangentLine construct;
    construct.SetOptionData(record);
    construct.AddMeasures(measures);
    // A tangent line needs two result points for its ends, so fewer than two count as a failure
    // too. In that case nothing is added to the archive.
    if (construct.IsCalcFailed() || construct.GetResultPointCount() < 2)
        return false;
    construct.Write(archive.AddRootElement(name));
    return true;
}

// One construct of every landed class.
bool writeConstructs(const std::string& path)
{
    CLQArchiveManager archive;
    const LQPoint3D o(0.0, 0.0, 0.0), a(4.0, 0.0, 0.0), b(0.0, 3.0, 0.0), c(5.0, 5.0, 0.0);
    writeConstruct<CGEConstructObjectPoint>(archive, "Point", 0x10010000, {o, a, c},
                                            [](CGEOptionDataBase& r) { r.SetMultiModes(1); });
    writeConstruct<CGEConstructObjectCenterPoint>(archive, "Centre", 0, {c});
    writeConstruct<CGEConstructObjectMidPoint>(archive, "Middle", 0, {o, c});
    writeConstruct<CGEConstructObjectSegmentPoint, CGEOptionDataSegmentPoint>(archive, "Segment", 0x100, {a});
    writeConstruct<CGEConstructObjectLine, CGEOptionDataLine>(archive, "Line", 0x10, {o, c});
    writeConstruct<CGEConstructObjectBisectorLine>(archive, "Bisector", 0x10, {a, o, b, o});
    writeConstruct<CGEConstructObjectGageLine, CGEOptionDataGage>(
        archive, "Gage Line", 0, {o, a, o, b}, [](CGEOptionDataGage& r) { r.SetGageDistance(1.5); });
    writeConstruct<CGEConstructObjectCircle>(archive, "Circle", 0x100, {o, a, a, b, b, o});
    writeConstruct<CGEConstructObjectGageCircle, CGEOptionDataGage>(
        archive, "Gage Circle", 0, {a, o, b, o}, [](CGEOptionDataGage& r) { r.SetGageDistance(2.0); });
    // The first line is y = x and the second joins (4, 0) and (0, 3), so they cross at about
    // (1.71, 1.71).
    bool calculated = writePairConstruct<CGEConstructObjectIntersectPoint, CGEOptionDataIntersectPoint>(
        archive, "Intersect Point", 0, GEOBJECT_LINE, GEOBJECT_LINE, {o, c}, {a, b});
    // The call stands on the left of the && so that it runs even when an earlier construct has
    // failed. With the operands swapped, the first failure would skip the remaining calls. The two
    // distances below keep the same order.
    calculated = writeTangent(archive, "Tangent Line") && calculated;
    calculated = writePairConstruct<CGEConstructObjectDistance, CGEOptionDataDistance>(
                     archive, "Distance", 0x1, GEOBJECT_POINT, GEOBJECT_LINE, {c}, {o, a}) &&
                 calculated;
    // Two parallel lines on y = 0 and y = 3, both from x = 0 to 4, so they lie 3 apart.
    calculated = writePairConstruct<CGEConstructObjectDistanceEx, CGEOptionDataDistance>(
                     archive, "DistanceEx", 0x1000, GEOBJECT_LINE, GEOBJECT_LINE, {o, a},
                     {b, LQPoint3D(4.0, 3.0, 0.0)}) &&
                 calculated;
    writeConstruct<CGEConstructObjectZDiff>(archive, "Z Diff", 0, {LQPoint3D(0.0, 0.0, 1.5), c});
    // The file is written only when the four checked constructs were all calculated. After a
    // failure no file appears and the caller counts one.
    return calculated && archive.Write(path.c_str()) != 0;
}

// One zone of every kind over its element's points, reset onto the fit, with its input points.
bool writeEdits(const std::string& path)
{
    CLQArchiveManager archive;
    for (const GUID& kind : {GEID_EDIT_LINE, GEID_EDIT_CIRCLE, GEID_EDIT_ARC}) {
        CGEEditObjectManager manager;
        CGEEditBase* zone = manager.CreateEdit(CLQGUID(kind));
        if (!zone)
            return false;
        // The zone's drawing has to be put into the manager by hand, because the loop at the end
        // writes the objects which the manager lists.
        manager.AddObject(zone->GetGraphicObject());
        // One record serves all three kinds. Its first point and first value match the centre (20,
        // 20) and the radius 10 from which the measured points are made below.
        CGEBestFitInfo record;
        record.SetPoint(LQPoint3D(20.0, 20.0, 0.0), 0);
        record.SetPoint(LQPoint3D(40.0, 20.0, 0.0), 1);
        record.SetValue(10.0, 0);
        record.SetValue(300.0, 1);
        record.SetValue(-90.0, 2);
        zone->SetBestFitInfo(&record);
        CGEDevicePointRefArray element;
        // The points stand at 20, 36, 52, 68, 84 and 100 degrees. The fourth lies at a radius of
        // 12 instead of 10, so the fit has one point that stands clearly off the rest.
        for (int i = 0; i < 6; ++i) {
            const double a = (20.0 + 16.0 * i) * 3.141592653589793 / 180.0;
            const double r = i == 3 ? 12.0 : 10.0;
            element.Add(CGEDevicePoint(LQPoint3D(20.0 + r * std::cos(a), 20.0 + r * std::sin(a), 0.0), 1));
        }
        // The order matters: the zone is first calculated over the points and then reset onto that
        // fit. When the calculation fails, the reset is not tried.
        if (!zone->Calculate(element) || !zone->ResetDefault())
            return false;
        for (int i = 0; i < manager.GetObjectCount(1); ++i)
            manager.GetObject(i)->Write(archive.AddRootElement("Edit Object"));
        // The objects are dropped after they have been written, before the manager of this round
        // goes out of scope and the next kind starts with a fresh one.
        manager.DeleteAllObjects();
    }
    return archive.Write(path.c_str()) != 0;
}

// Tool files as the palettes write them: built-in tables, a user's part-program tool with a picture,
// and a tool list on its own.
int writeToolFiles(const std::string& dir)
{
    // Failures are counted and do not end the function, so the other files are still attempted and
    // the caller adds the number to its own count.
    int failed = 0;
    CGEConstructToolManager construct;
    construct.Initialize();
    failed += construct.Write(CString((dir + "/ConstructTool.cfg").c_str())) ? 0 : 1;
    CGERelationToolManager relations;
    relations.Initialize();
    failed += relations.Write(CString((dir + "/RelationTool.cfg").c_str())) ? 0 : 1;
    CGEMeasureProgramToolManager programs;
    programs.Initialize();
    failed += programs.Write(CString((dir + "/MeasureProgramTool.cfg").c_str())) ? 0 : 1;

    CGEPartProgramToolManager parts;
    parts.Initialize();
    // The tool is handed to the list as a pointer and not deleted here. It is complete, with name,
    // text and picture, before it is added.
    CGETool* part = new CGETool;
    part->SetToolType(GETOOL_PART_PROGRAM);
    part->SetName("Flange");
    part->SetDescription("Outer ring");
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(qRgb(0, 128, 255));
    HBITMAP bitmap = CreateBitmapFromImage(picture);
    part->SetBitmap(bitmap, 0);
    DeleteObject(bitmap);
    parts.GetShowTools().AddTool(part);
    failed += parts.Write(CString((dir + "/PartProgramTool.cfg").c_str())) ? 0 : 1;

    CLQArchiveManager archive;
    // The same list that has just gone out inside the palette file, so the added tool is in this
    // archive as well.
    parts.GetShowTools().Write(archive.AddRootElement("Tools"));
    failed += archive.Write((dir + "/ToolList.pff").c_str()) ? 0 : 1;
    return failed;
}

// The reader groups that take something from each seed file; a file not named here goes to every group.
std::vector<EngineReaderGroup> groupsReading(const std::string& name)
{
    using Groups = std::vector<EngineReaderGroup>;
    // The names are those under which main stores the files. Renaming a file there without
    // changing it here sends it to the default at the end.
    if (name == "records.dat" || name == "ResultString.cfg")
        return Groups{kEngineRecordReaders, kEngineBaseReaders};
    if (name == "results.dat")
        return Groups{kEngineRecordReaders, kEngineOptionDataReaders, kEngineToolReaders, kEngineBaseReaders};
    if (name == "bases.dat")
        return Groups{kEngineRecordReaders, kEngineBaseReaders, kEngineInputOptionEditReaders};
    if (name == "geConfig.pff")
        return Groups{kEngineRecordReaders, kEngineObjectPropertyReaders};
    // The prefix covers previews.dat and previews-dots-tangents.dat. The optimum previews begin
    // with another word and so have to be named in full.
    if (name.starts_with("previews") || name == "rectangles.dat" || name == "optimum-previews.dat")
        return Groups{kEnginePreviewReaders, kEngineInputOptionEditReaders};
    if (name == "inputs.dat" || name == "Property.cfg")
        return Groups{kEngineInputReaders, kEngineInputOptionEditReaders};
    if (name == "relations.dat")
        return Groups{kEngineRelationReaders, kEngineBaseReaders};
    if (name == "edits.dat")
        return Groups{kEngineEditReaders, kEngineInputOptionEditReaders};
    if (name.starts_with("constructs"))
        return Groups{kEngineConstructReaders, kEngineBaseReaders};
    // The ending covers the four palette files, from ConstructTool.cfg to PartProgramTool.cfg. The
    // first of them is not caught by the test above, which looks for a small c.
    if (name.ends_with("Tool.cfg") || name == "ToolList.pff")
        return Groups{kEngineToolReaders};
    // The default is one group that runs from 0 up to, but not including, the first file reader.
    // File readers are left out since spreadSeeds serves them separately.
    return Groups{{0, kEngineArchiveReaders - kEngineFileReaders}};
}

// Each archive split into one archive per root, each piece once for every record reader of the groups
// that read the file (its number as the first byte), and each file once for every file reader: an input
// is one reader's work on a small file.
int spreadSeeds(const std::string& files, const std::string& dir)
{
    int failed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(files)) {
        if (!entry.is_regular_file())
            continue;
        const std::string path = entry.path().string();
        const std::string name = entry.path().filename().string();
        const std::string whole = lqfuzz::ReadFile(path);
        // The file readers have the highest numbers. With 30 readers, 5 of them for files, this
        // loop would run from 25 to 29, and 0 to 24 would be record readers.
        for (std::size_t reader = kEngineArchiveReaders - kEngineFileReaders; reader < kEngineArchiveReaders;
             ++reader)
            lqfuzz::WriteReaderSeed(dir + "/" + name, reader, whole);
        std::vector<std::string> pieces;
        CLQArchiveManager archive;
        // A file that reads as an archive gives its whole content as piece 0. One that does not
        // gets no pieces, so it reaches the file readers alone.
        if (archive.Read(path.c_str()) == 1)
            pieces.push_back(whole);
        // An archive with a single root is not split, since its one part would repeat the whole.
        // For records.dat, with its four roots, the result is five pieces: the whole file as 0 and
        // the roots as 1 to 4.
        if (archive.GetRootCount() > 1 && !archive.IsDamaged()) {
            // The archive manager is used here with paths, so each part takes the way over this
            // one scratch file and is read back as bytes. It lies in the output folder and is
            // removed after the last root.
            const std::string piece = dir + "/piece.tmp";
            for (CLQArchiveElement* root = archive.GetRootElement(""); root; root = root->GetNeighbour()) {
                CLQArchiveManager one;
                // The root is copied into an element made by the small archive, so it never hangs
                // in two archives at once. The null parent then places the copy at the top level.
                CLQArchiveElement* copy = one.NewElement();
                *copy = *root;
                one.AddChild(nullptr, copy);
                failed += one.Write(piece.c_str()) ? 0 : 1;
                pieces.push_back(lqfuzz::ReadFile(piece));
            }
            std::filesystem::remove(piece);
        }
        const std::vector<EngineReaderGroup> groups = groupsReading(name);
        for (std::size_t p = 0; p < pieces.size(); ++p)
            for (const EngineReaderGroup& group : groups)
                for (std::size_t reader = group.first; reader < group.end; ++reader)
                    lqfuzz::WriteReaderSeed(dir + "/" + name + "." + std::to_string(p), reader, pieces[p]);
    }
    // The whole files were a stage on the way. They are removed once the walk over the folder is
    // complete, which leaves the output folder with the spread seeds.
    std::filesystem::remove_all(files);
    return failed;
}

} // namespace

int main(int argc, char** argv)
{
    return lqfuzz::SeedMain(argc, argv, [](const std::string& seeds) {
        // The complete files are collected in a folder of their own below the output folder, so
        // that spreadSeeds can walk over them while it writes its results one level up.
        const std::string dir = seeds + "/files";
        std::filesystem::create_directories(dir);
        int failed = 0;
        CLQAppInfo info;
        info.LoadDefaultInfo(LQPRODUCT_QUENDAL);
        // Absolute: the program folders are resolved against it.
        const std::string work = std::filesystem::absolute(dir + "/work/").string();
        info.SetDocumentPath(CString(work.c_str()));
        // The product information has to be set before the configuration is touched, because the
        // path of the configuration file depends on the document folder stored in it.
        LQF_GetProductManager().SetAppInfo(info);
        LQF_GetProductManager().SetGlobalAppInfo(LQPRODUCT_QUENDAL);

        // These are settings shared by the whole program, so they have to be changed before
        // CGEConfig::Write, and they stay in force for the writers that run after it.
        CGEConfig::DROProperty.SetDecimalSize(4, 2);
        CGEConfig::AngleProperty.SetAngleCalculate(GEANGLE_CALCULATE_INTERSECT_X);
        // The configuration folder of a fresh document folder does not exist yet.
        const std::filesystem::path config(CGEConfig::GetFilePath().GetString());
        std::error_code error;
        std::filesystem::create_directories(config.parent_path(), error);
        if (CGEConfig::Write())
            std::filesystem::copy_file(config, dir + "/geConfig.pff",
                                       std::filesystem::copy_options::overwrite_existing, error);
        // The error code holds the outcome of the last file operation. When the configuration
        // could not be written, the copy is never tried, and the missing file is what reveals the
        // failure.
        failed += error || !std::filesystem::exists(dir + "/geConfig.pff") ? 1 : 0;

        CGEResultStringManager names;
        names.Initialize();
        names.AddResultStrings(GERS_DIAMETER, new CGEResultString(CLQGUID(1), "Bore", 1));
        failed += names.Write(CString((dir + "/ResultString.cfg").c_str())) ? 0 : 1;

        CLQArchiveManager records;
        CGEDevicePointRefArray points;
        for (int i = 0; i < 4; ++i) {
            // The flag alternates, so points 0 and 2 are excluded and points 1 and 3 included. The
            // last one, for example, is (4.5, -6, 0.75) with the flag 1.
            CGEDevicePoint p(LQPoint3D(i * 1.5, -i * 2.0, i * 0.25), i % 2);
            points.Add(p);
        }
        WriteArchiveChild(records.AddRootElement("Measure"), "Device Points", points);
        CGEInt2DArray rows;
        CLQIntArray row;
        row.Add(0);
        row.Add(2);
        rows.Add(row);
        rows.Add(CLQIntArray());
        rows.Write(records.AddRootElement("Sides"));
        CGEExecutionProperty execution;
        execution.GetAutoExecutions().Add(GEEXECUTION_GET_POINT);
        execution.GetAutoExecutions().Add(GEEXECUTION_FINISH);
        execution.Write(records.AddRootElement("Execution"));
        CLQGeometryDatum datum;
        datum.SetOrigin(LQPointD(3.0, 4.0));
        datum.SetXYRotation(30.0);
        datum.Write(records.AddRootElement("Geometry Datum"));
        failed += records.Write((dir + "/records.dat").c_str()) ? 0 : 1;
        // Each writer reports success as true, which adds 0 here. The calls do not depend on one
        // another, so a failure in one still lets the others produce their files.
        failed += writeResults(dir + "/results.dat") ? 0 : 1;
        failed += writeBases(dir + "/bases.dat") ? 0 : 1;
        failed += writePreviews(dir + "/previews.dat") ? 0 : 1;
        failed += writeSegmentAndTangentPreviews(dir + "/previews-dots-tangents.dat") ? 0 : 1;
        failed += writeRectanglePreviews(dir + "/rectangles.dat") ? 0 : 1;
        failed += writeOptimumPreviews(dir + "/optimum-previews.dat") ? 0 : 1;
        failed += writeInputs(dir) ? 0 : 1;
        failed += writeRelations(dir + "/relations.dat") ? 0 : 1;
        failed += writeEdits(dir + "/edits.dat") ? 0 : 1;
        failed += writeConstructs(dir + "/constructs.dat") ? 0 : 1;
        failed += writeFittedConstructs(dir + "/constructs-fitted.dat") ? 0 : 1;
        failed += writeToolFiles(dir);
        // The document folder was needed just for the engine's own paths. It is cleared away
        // before the files are spread.
        std::filesystem::remove_all(dir + "/work");
        failed += spreadSeeds(dir, seeds);
        // The number of failures is reduced to 0 or 1, so a large count cannot be mistaken for
        // something else as an exit status.
        return failed ? 1 : 0;
    });
}
