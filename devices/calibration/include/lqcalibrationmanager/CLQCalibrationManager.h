#pragma once
// The process's calibration store (LQF_GetCalibrationManager): every calibration group, the active group,
// the base points that tie image pixels to stage coordinates and the calibration file "LQCalibration.ctf".
// Whenever groups exist the active index names one of them; with no groups it is -1. Lengths and points
// convert through the active group's active calibration, or only flip Y about the base points when there
// is none.

#include <lqcalibrationmanager/CLQCalibrationGroup.h>
#include <lqcalibrationmanager/LQCalibrationSettings.h>
#include <lqcalibrationmanager/LQCalibrationUnit.h>
#include <lqcalibrationmanager/lqcalibrationmanager_export.h>

#include <lqdata/CLQGUID.h>
#include <lqdata/LQPoint3D.h>
#include <lqdata/LQPointD.h>

#include <mfc/CPoint.h>
#include <mfc/CSize.h>
#include <mfc/CString.h>

#include <memory>
#include <vector>

class CDC;
class CLQArchiveElement;

class LQCALIBRATIONMANAGER_EXPORT CLQCalibrationManager
{
public:
    static constexpr const char* kFileName = "LQCalibration.ctf";

    CLQCalibrationManager();
    // Copies the settings, the active index and every group; not the base points nor the folder.
    CLQCalibrationManager(const CLQCalibrationManager& other);
    CLQCalibrationManager& operator=(const CLQCalibrationManager& other);
    // Writes the calibration file (Release) when groups exist.
    virtual ~CLQCalibrationManager();

    // Converts a length in place between units. Equal units: 1, unchanged. Between length units: 1.
    // From or into pixel, or a code outside 0 to 11: 0, unchanged.
    static int ChangeUnit(double& value, LQCalibrationUnit from, LQCalibrationUnit to);
    static int ChangeUnit(float& value, LQCalibrationUnit from, LQCalibrationUnit to);

    // Stores the sync mode and the folder, then reads the calibration file from it: Read's result.
    int Initialize(const char* folder, LQCalibrationSync sync);
    // Writes the calibration file: the write's result (0 also when no folder was given).
    int Save();
    // With groups: creates the folder, writes the file, removes every group and returns the write's
    // result. 0 and nothing written without groups (or without a folder).
    int Release();
    // Replaces the store from a calibration file. 0 and the store as it was when the file cannot be read,
    // holds no root or is not a calibration file.
    int Read(const char* path);
    // Writes the store (temporary groups are dropped first): the archive write's result.
    int Write(const char* path);
    // The store's record. Read: 0 and the store as it was when the header does not match.
    int Read(CLQArchiveElement* element);
    int Write(CLQArchiveElement* element);
    CString GetFolder() const { return m_folder; }

    int GetCount() const { return static_cast<int>(m_groups.size()); }
    // Valid index or existing name required (else CInvalidArgException).
    CLQCalibrationGroup& GetCalibrationGroup(int index);
    CLQCalibrationGroup& GetCalibrationGroup(const char* name);
    // Null when absent.
    CLQCalibrationGroup* GetCalibrationGroup(const CLQGUID& id);
    // -1 when absent; names compare exactly.
    int FindCalibrationGroupIndex(const char* name) const;
    int FindCalibrationGroupIndex(const CLQGUID& id) const;
    // 1 when a group with the same identifier is held.
    int FindGroup(const CLQCalibrationGroup& group) const;
    // 0 when a group with that identifier is held; else appends a copy that becomes active when
    // `makeActive` is nonzero or none is active, and 1.
    int AddGroup(const CLQCalibrationGroup& group, int makeActive);
    // 0 for an index out of range. A removed active group passes to the one before it (the last when it
    // was the first); an active group behind it keeps being active.
    int DeleteGroup(int index);
    // Removes every group (the active index becomes -1). Returns 1.
    int RemoveAll();
    // Removes the first temporary group, if any. Returns 1.
    int RemoveTemporary();

    int GetActiveCalibrationGroupIndex() const { return m_activeGroup; }
    // An index that names no group is refused (0); 1 when stored.
    int SetActiveCalibrationGroup(int index);
    int SetActiveCalibrationGroup(const CLQGUID& id);
    // Both require an active group (and calibration) (else CInvalidArgException).
    CLQCalibrationGroup& GetActiveCalibrationGroup();
    CLQCalibration& GetActiveCalibration();
    // 1 when the active group holds a calibration.
    int CheckActiveCalibration() const;
    // Activates the calibration and the group that owns it; 0 when either is not found.
    int SetActiveCalibration(const CLQGUID& id);
    CLQCalibration* GetCalibration(const CLQGUID& id);
    int GetCalibration(const CLQGUID& id, CLQCalibrationGroup* unused, CLQCalibration* unusedToo);
    // Empty text when absent.
    CString GetCalibrationName(const CLQGUID& id) const;
    CString GetGroupName(const CLQGUID& id) const;

    void SetBasePoints(const LQPoint3D& pixelBase, const LQPoint3D& unitBase);
    // Each returns the previous value.
    LQPoint3D SetPixelBasePoint(const LQPoint3D& pixelBase);
    LQPoint3D SetUnitBasePoint(const LQPoint3D& unitBase);
    LQPoint3D GetPixelBasePoint() const { return m_pixelBase; }
    LQPoint3D GetUnitBasePoint() const { return m_unitBase; }

    // Through the active calibration with the given base points, or the Y flip about them.
    LQPointD GetUnitPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                          LQCalibrationUnit unit) const;
    LQPoint3D GetUnitPoint(const LQPoint3D& p, const LQPoint3D& pixelBase, const LQPoint3D& unitBase,
                           LQCalibrationUnit unit) const;
    LQPointD GetPixelPoint(const LQPointD& p, const LQPointD& pixelBase, const LQPointD& unitBase,
                           LQCalibrationUnit unit) const;
    LQPoint3D GetPixelPoint(const LQPoint3D& p, const LQPoint3D& pixelBase, const LQPoint3D& unitBase,
                            LQCalibrationUnit unit) const;
    // The same with the manager's own base points.
    LQPointD GetUnitPoint(const LQPointD& p, LQCalibrationUnit unit) const;
    LQPoint3D GetUnitPoint(const LQPoint3D& p, LQCalibrationUnit unit) const;
    LQPointD GetPixelPoint(const LQPointD& p, LQCalibrationUnit unit) const;
    LQPoint3D GetPixelPoint(const LQPoint3D& p, LQCalibrationUnit unit) const;
    // The active calibration's pixel length, or `length` unchanged without one.
    double GetPixelLength(double length, LQCalibrationUnit unit) const;

    LQCalibrationSync GetCalibrationSync() const { return m_sync; }
    void SetCalibrationSync(LQCalibrationSync sync) { m_sync = sync; }
    LQCalibrationMethod GetCalibrationMethod() const { return m_method; }
    void SetCalibrationMethod(LQCalibrationMethod method) { m_method = method; }
    LQCalibrationCircleMethod GetCircleMethod() const { return m_circleMethod; }
    void SetCircleMethod(LQCalibrationCircleMethod method) { m_circleMethod = method; }
    int GetUseProfileDefined() const { return m_useProfileDefined; }
    void SetUseProfileDefined(int use) { m_useProfileDefined = use; }

    // Draws the short label of the unit at `at` in an italic copy of the current font ("µm" for
    // micrometre), with a superscript "2" when `squared`; down the page when `horizontal` is 0. With
    // `measureOnly` nothing is drawn. Returns the size the label covers; the DC's font is restored.
    static CSize DrawSymbol(CDC* dc, CPoint at, LQCalibrationUnit unit, int squared, int measureOnly,
                            int horizontal);
    // The degree sign in the current font; its size.
    static CSize DrawSymbolAngle(CDC* dc, CPoint at);

private:
    const CLQCalibration* ActiveCalibrationOrNull() const;
    void CopyFrom(const CLQCalibrationManager& other);
    void ClampActiveIndex();

    LQCalibrationSync m_sync = LQCS_NONE;
    LQPoint3D m_pixelBase;
    LQPoint3D m_unitBase;
    CString m_folder;
    LQCalibrationMethod m_method = LQCM_FOUR_CIRCLES;
    LQCalibrationCircleMethod m_circleMethod = LQCCM_PROFILE;
    int m_useProfileDefined = 1;
    std::vector<std::unique_ptr<CLQCalibrationGroup>> m_groups;
    int m_activeGroup = -1;
};

// The process-wide calibration store.
LQCALIBRATIONMANAGER_EXPORT CLQCalibrationManager& LQF_GetCalibrationManager();
