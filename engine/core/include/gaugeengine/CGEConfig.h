#pragma once
// The engine-wide settings, one record each for the whole process, stored in "geConfig.pff" in the
// application's configuration folder (document side). File: one root "GaugeEngine" with "File Header"
// "GaugeEngine Configuration File", "File Version" 1, the children "DRO Property", "Result Property",
// "Angle Property" and "CrossHair Property", then the measure-object property table in the root itself
// with its marker child. The host reads the file at start-up and writes it at shutdown; nothing is
// written at any other time.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAngleProperty.h>
#include <gaugeengine/CGEDROProperty.h>
#include <gaugeengine/CGEMeasureObjectPropertyManager.h>
#include <gaugeengine/CGEResultProperty.h>

#include <lqdisplay/CLQCrossHairProperty.h>

#include <mfc/CString.h>

class GAUGEENGINE_EXPORT CGEConfig
{
public:
    // Resets the records, as Initialize.
    CGEConfig() { Initialize(); }

    // Each record back to its defaults: readout, result, angle, cross-hair, measure-object properties.
    void Initialize();
    void RemoveAll() {}

    // Loads the file into the records. A missing or unreadable file, another header, a version of 0 or
    // less are ignored and leave every record; a missing record child leaves that record.
    static void Read();
    // Replaces the file whole with the records: 1, or 0 when it cannot be written (the previous file
    // then stays as it was).
    static int Write();
    // The configuration folder of the application information and "geConfig.pff".
    static CString GetFilePath();

    static CGEDROProperty DROProperty;
    static CGEResultProperty ResultProperty;
    static CGEAngleProperty AngleProperty;
    static CLQCrossHairProperty CrossHairProperty;
    static CGEMeasureObjectPropertyManager MeasureObjectProperty;
};
