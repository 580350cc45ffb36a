#pragma once
// The coordinate systems of the engine: the machine system "MCS" (entry 0, never aligned) and the part
// systems set up on a workpiece, one of them active. Each measure keeps the id of the system it is
// evaluated in; the manager stamps that id when the active system changes. With multi-PCS off there is
// one part system at a time and every measure follows the active system.
// File: "Property.cfg" in the tools folder's "Align" folder, root "LQ Align Manager" with "Multi PCS",
// the child "Align Objects" (one child per system) and "Active Align ID".

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEAlignBase.h>
#include <gaugeengine/CGEAlignPtrArray.h>

#include <lqdata/CLQGUID.h>

#include <mfc/CString.h>
#include <win32/Types.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEAlignManager
{
public:
    CGEAlignManager();
    CGEAlignManager(const CGEAlignManager&) = delete;
    virtual ~CGEAlignManager();

    // Appends the machine system (white, named "MCS") and makes it active without touching measures;
    // multi-PCS off.
    void Initialize();
    // Deletes every system (its shape unlinked from the align object manager first); none is active.
    void RemoveAll();
    // Appends the system, now owned here. With multi-PCS off a part system already in the list is
    // taken out and deleted first.
    void AddAlign(CGEAlignBase* align);
    // Deletes the first system of the id; the caller never deletes the active one.
    void DeleteAlign(const CLQGUID& id);
    int GetAlignCount() const { return static_cast<int>(m_aligns.GetSize()); }
    // Null outside the list.
    CGEAlignBase* GetAlign(int index) const;
    // Null for an id not in the list (never stamped, or of a system since deleted); a measure that
    // evaluates itself then takes the active system (CGEMeasureSystem).
    CGEAlignBase* GetAlign(const CLQGUID& id) const;
    // -1 when absent.
    int FindAlign(const CLQGUID& id) const;
    CGEAlignPtrArray* GetAligns() { return &m_aligns; }

    // Never null: while no system is active an unaligned system stands in, so conversions keep working.
    CGEAlignBase* GetActiveAlign() const
    {
        return m_active ? m_active : const_cast<CGEAlignBase*>(&m_unaligned);
    }
    // Makes the system active and writes its id into the measures: into every measure with multi-PCS
    // off, into the last object of the measure object manager with it on. Null: no system is active.
    void SetActiveAlign(CGEAlignBase* align);
    // An id not in the list: nothing.
    void SetActiveAlign(const CLQGUID& id);
    // 0 when the flag already has the value, else 1.
    int SetMultiPCS(int multi);
    int IsMultiPCS() const { return m_multiPCS; }
    void SetMSGReceiveHWND(HWND wnd) { m_receiver = wnd; }
    HWND GetMSGReceiveHWND() const { return m_receiver; }

    // "PCS n" with the lowest n that no system's name equals exactly.
    CString GetNewAlignName() const;
    // 1 when the selected measures suit the align kind.
    int QueryCanAlign(const CLQGUID& kind);
    // A new system of the kind from the selected measures, named and appended to `out` (not added here,
    // not registered, not active): 1. On failure "Failed to align." is shown and nothing remains: 0.
    int CreateAlign(const CLQGUID& kind, CGEAlignPtrArray& out);

    // Empty folder: the default one, created when missing. The archive write's result.
    int Save(CString folder);
    // Empty path: the default file. An unreadable file: 0, nothing changed. A file without systems: 0
    // with the list empty. Loaded systems are registered with the align object manager; the stored
    // active system becomes active, else entry 0.
    int Load(CString path);
    // The same content in an element of another file; Read empties the list first and answers as Load.
    int Write(CLQArchiveElement* element);
    int Read(CLQArchiveElement* element);

    // Clones of the other's systems (not registered), the same flag, receiver and active id.
    CGEAlignManager& operator=(const CGEAlignManager& other);
    int operator==(const CGEAlignManager& other) const;
    int operator!=(const CGEAlignManager& other) const { return !(*this == other); }
    // A new manager assigned from this one; the caller owns it.
    CGEAlignManager* GetClone() const;

    static CString GetDefaultFolder();

private:
    void deleteSystem(CGEAlignBase* align);

    HWND m_receiver = nullptr;
    int m_multiPCS = 0;
    CGEAlignPtrArray m_aligns;
    CGEAlignBase* m_active = nullptr;
    CGEAlignBase m_unaligned;
};

// The process-wide coordinate-system manager; callers never free it.
GAUGEENGINE_EXPORT CGEAlignManager& GetGEAlignManager();
