/*
 * Keeps the list of coordinate systems, the one that is active, and their archive form. The list
 * owns its systems, while their shapes may also be registered in the align object manager, so
 * every removal unlinks the shape there before deleting it. Entry 0 is meant for the machine
 * system, which Initialize or Read puts there; part systems follow it. CreateAlign only makes a
 * system from the selected measures; AddAlign takes it into the list and SetActiveAlign passes its
 * id on to the measures.
 */
#include <gaugeengine/CGEAlignManager.h>

#include <gaugeengine/CGEAlignObjectKey.h>
#include <gaugeengine/CGEAlignObjectManager.h>
#include <gaugeengine/CGEAlignObjectXAxisParallel.h>
#include <gaugeengine/CGEAlignObjectXAxisRotate.h>
#include <gaugeengine/CGEAlignObjectXAxisXYOrigin.h>
#include <gaugeengine/CGEAlignObjectXAxisYAxis.h>
#include <gaugeengine/CGEAlignObjectXYOrigin.h>
#include <gaugeengine/CGEAlignObjectYAxisParallel.h>
#include <gaugeengine/CGEAlignObjectYAxisXYOrigin.h>
#include <gaugeengine/CGEAlignObjectZOrigin.h>
#include <gaugeengine/CGEMeasureObjectManager.h>

#include <gaugeengine/CGEHelper.h>
#include <gaugeengine/CGEMeasurePtrArray.h>
#include <gaugeengine/GEArchive.h>
#include <gaugeengine/GEKindIDs.h>
#include <gaugeengine/GEResources.h>

#include <lqbase/CLQFileOperation.h>
#include <lqbase/CLQMessageBoxEx.h>
#include <lqappinfo/CLQAppInfo.h>
#include <lqappinfo/CLQProductManager.h>
#include <lqdata/CLQArchiveManager.h>
#include <lqdisplay/CLQGraphicObjectBase.h>
#include <lqdisplay/CLQGraphicObjectBaseProperty.h>

namespace {

constexpr UINT kStringMCS = 18853;
constexpr UINT kStringPCS = 18854;
constexpr UINT kStringFailedToAlign = 18875;
constexpr COLORREF kWhite = 0x00FFFFFF;
constexpr UINT kExclamationOK = 0x30;

// The system's name lives in its shape's style and in its tool copy, which its comparison reads.
void nameSystem(CGEAlignBase* align, const CString& name)
{
    if (CLQGraphicObjectBase* shape = align->GetGraphicObject())
        if (CLQGraphicObjectBaseProperty* style = shape->GetObjectProperty())
            style->SetName(name);
    align->SetAlignName(name);
}

CString systemName(const CGEAlignBase* align)
{
    CLQGraphicObjectBase* shape = align ? align->GetGraphicObject() : nullptr;
    CLQGraphicObjectBaseProperty* style = shape ? shape->GetObjectProperty() : nullptr;
    return style ? style->GetName() : CString();
}

// Unlinks the shape from the align object manager when that very shape is registered there (a copy of
// the manager holds clones with the same ids, which must not unlink the originals).
void unregister(CGEAlignBase* align)
{
    CLQGraphicObjectBase* shape = align ? align->GetGraphicObject() : nullptr;
    if (!shape)
        return;
    CGEAlignObjectManager& objects = GetGEAlignObjectManager();
    if (objects.FindObject(shape->GetID()) == shape) {
        // The flag must be set before DeleteObject, so that the manager only drops its entry and
        // the system is freed once, by deleteSystem.
        shape->SetExternalDelete(1);
        objects.DeleteObject(shape->GetID());
    }
}

} // namespace

CGEAlignManager::CGEAlignManager()
{
    // The align object manager must outlive this one: its list refers to the systems deleted here.
    GetGEAlignObjectManager();
}

CGEAlignManager::~CGEAlignManager() { RemoveAll(); }

CString CGEAlignManager::GetDefaultFolder() { return LQF_GetGlobalAppInfo().GetToolPath(1) + "Align/"; }

// The system is appended, so it lands at entry 0 only when the list is empty. If it cannot be
// made, the list and the active system stay as they were.
void CGEAlignManager::Initialize()
{
    m_multiPCS = 0;
    CGEAlignBase* machine = GetGEAlignObjectManager().CreateAlign(CLQGUID(GEID_ALIGN_XY_ORIGIN));
    if (!machine)
        return;
    nameSystem(machine, GELoadString(kStringMCS));
    machine->SetPCSColor(kWhite);
    m_aligns.Add(machine);
    m_active = machine;
}

// Unlinking comes first because it still reads the shape and its id.
void CGEAlignManager::deleteSystem(CGEAlignBase* align)
{
    unregister(align);
    delete align;
}

// Leaves no active system; the multi mode and the receiver are kept.
void CGEAlignManager::RemoveAll()
{
    for (INT_PTR i = 0; i < m_aligns.GetSize(); ++i)
        deleteSystem(m_aligns[i]);
    m_aligns.RemoveAll();
    m_active = nullptr;
}

// Takes ownership of the system but does not activate it. In single mode the part system at entry
// 1 makes room: machine, A plus a new B becomes machine, B. In multi mode the list just grows.
void CGEAlignManager::AddAlign(CGEAlignBase* align)
{
    if (!align)
        return;
    if (!m_multiPCS && m_aligns.GetSize() >= 2) {
        CGEAlignBase* old = m_aligns[1];
        m_aligns.RemoveAt(1);
        // Nothing refers to the replaced system any more; a caller that kept it active gets the new one.
        if (m_active == old)
            m_active = align;
        deleteSystem(old);
    }
    m_aligns.Add(align);
}

// Deleting the active system leaves none active until SetActiveAlign is called; an unknown id
// changes nothing.
void CGEAlignManager::DeleteAlign(const CLQGUID& id)
{
    const int index = FindAlign(id);
    if (index < 0)
        return;
    CGEAlignBase* align = m_aligns[index];
    m_aligns.RemoveAt(index);
    if (m_active == align)
        m_active = nullptr;
    deleteSystem(align);
}

CGEAlignBase* CGEAlignManager::GetAlign(int index) const
{
    return index >= 0 && index < GetAlignCount() ? m_aligns[index] : nullptr;
}

CGEAlignBase* CGEAlignManager::GetAlign(const CLQGUID& id) const
{
    const int index = FindAlign(id);
    return index >= 0 ? m_aligns[index] : nullptr;
}

// Skips null entries and gives the first match, or -1.
int CGEAlignManager::FindAlign(const CLQGUID& id) const
{
    for (int i = 0; i < GetAlignCount(); ++i)
        if (m_aligns[i] && m_aligns[i]->GetID() == id)
            return i;
    return -1;
}

// The pointer is stored without a check that it is in the list, and ownership does not change.
// Null clears the active system and leaves the measures' ids alone. With three objects, multi mode
// gives the id to object 2 only, so earlier measures keep their own systems; single mode gives it
// to objects 0 to 2.
void CGEAlignManager::SetActiveAlign(CGEAlignBase* align)
{
    m_active = align;
    if (!align)
        return;
    const CLQGUID id = align->GetID();
    CGEMeasureObjectManager& measures = GetGEMeasureObjectManager();
    const int count = measures.GetObjectCount(1);
    if (m_multiPCS) {
        if (count > 0)
            if (CGEMeasureBase* m = measures.GetMeasure(measures.GetObject(count - 1)))
                m->SetAlignID(id);
        return;
    }
    for (int i = 0; i < count; ++i)
        if (CGEMeasureBase* m = measures.GetMeasure(measures.GetObject(i)))
            m->SetAlignID(id);
}

void CGEAlignManager::SetActiveAlign(const CLQGUID& id)
{
    const int index = FindAlign(id);
    if (index >= 0)
        SetActiveAlign(m_aligns[index]);
}

// Any nonzero value counts as 1, so the answer is 1 only for a real change of mode. The systems in
// the list are not touched.
int CGEAlignManager::SetMultiPCS(int multi)
{
    multi = multi ? 1 : 0;
    if (multi == m_multiPCS)
        return 0;
    m_multiPCS = multi;
    return 1;
}

// Takes the lowest free number: with the names for 1 and 3 in use, the answer is the name for 2.
CString CGEAlignManager::GetNewAlignName() const
{
    const CString format = GELoadString(kStringPCS);
    for (int n = 1;; ++n) {
        CString name;
        name.Format(format.GetString(), n);
        int taken = 0;
        for (int i = 0; i < GetAlignCount() && !taken; ++i)
            taken = systemName(m_aligns[i]) == name;
        if (!taken)
            return name;
    }
}

// Each kind's own static test judges the selection; an empty selection or an unlisted kind gives
// 0.
int CGEAlignManager::QueryCanAlign(const CLQGUID& kind)
{
    CGEMeasurePtrArray selected;
    if (!GetGEMeasureObjectManager().GetSelectedMeasures(selected))
        return 0;
    struct Rule
    {
        GUID kind;
        int (*query)(CGEMeasurePtrArray&);
    };
    static constexpr Rule kRules[] = {
        {GEID_ALIGN_XY_ORIGIN, CGEAlignObjectXYOrigin::QueryCanAlign},
        {GEID_ALIGN_X_AXIS_XY_ORIGIN, CGEAlignObjectXAxisXYOrigin::QueryCanAlign},
        {GEID_ALIGN_Y_AXIS_XY_ORIGIN, CGEAlignObjectYAxisXYOrigin::QueryCanAlign},
        {GEID_ALIGN_X_AXIS_Y_AXIS, CGEAlignObjectXAxisYAxis::QueryCanAlign},
        {GEID_ALIGN_X_AXIS_PARALLEL, CGEAlignObjectXAxisParallel::QueryCanAlign},
        {GEID_ALIGN_Y_AXIS_PARALLEL, CGEAlignObjectYAxisParallel::QueryCanAlign},
        {GEID_ALIGN_X_AXIS_ROTATE, CGEAlignObjectXAxisRotate::QueryCanAlign},
        {GEID_ALIGN_Z_ORIGIN, CGEAlignObjectZOrigin::QueryCanAlign},
        {GEID_ALIGN_KEY, CGEAlignObjectKey::QueryCanAlign},
    };
    for (const Rule& rule : kRules)
        if (kind == CLQGUID(rule.kind))
            return rule.query(selected);
    return 0;
}

// The new system goes only into `out`. Names are checked against the list alone, so a second call
// before AddAlign would give the same name again.
int CGEAlignManager::CreateAlign(const CLQGUID& kind, CGEAlignPtrArray& out)
{
    CGEMeasurePtrArray selected;
    if (!GetGEMeasureObjectManager().GetSelectedMeasures(selected))
        return 0;
    CGEAlignBase* align = GetGEAlignObjectManager().CreateAlign(kind);
    if (align && align->Process(selected)) {
        nameSystem(align, GetNewAlignName());
        out.Add(align);
        return 1;
    }
    // Reached both for an unknown kind, where align is null and the delete does nothing, and for a
    // selection that Process refuses.
    CLQMessageBoxEx::Show(GELoadString(kStringFailedToAlign), "", kExclamationOK);
    delete align;
    return 0;
}

// Only the default folder is created when missing. A given folder must end with a separator, since
// the file name is appended directly.
int CGEAlignManager::Save(CString folder)
{
    if (folder.IsEmpty()) {
        folder = GetDefaultFolder();
        if (!CLQFileOperation::Existence(folder))
            CLQFileOperation::Create(folder);
    }
    CLQArchiveManager archive;
    if (!Write(archive.AddRootElement("LQ Align Manager")))
        return 0;
    return archive.Write(folder + "Property.cfg");
}

int CGEAlignManager::Write(CLQArchiveElement* element)
{
    if (!element)
        return 0;
    WriteArchiveAttribute(element, "Multi PCS", m_multiPCS);
    m_aligns.Write(element->AddChild("Align Objects"));
    if (m_active && m_active->GetGraphicObject())
        WriteArchiveAttribute(element, "Active Align ID", m_active->GetID());
    return 1;
}

// The file is read before anything is removed, so an unreadable one leaves the present systems in
// place.
int CGEAlignManager::Load(CString path)
{
    if (path.IsEmpty())
        path = GetDefaultFolder() + "Property.cfg";
    CLQArchiveManager archive;
    if (archive.ReadWhole(path) <= 0)
        return 0;
    RemoveAll();
    return Read(archive.GetRootElement("LQ Align Manager"));
}

// Replaces all systems. A failure returns 0 with no active system; a missing mode attribute keeps
// the current mode.
int CGEAlignManager::Read(CLQArchiveElement* root)
{
    RemoveAll();
    if (!root)
        return 0;
    int multi = m_multiPCS;
    if (ReadArchiveAttribute(root, "Multi PCS", multi))
        m_multiPCS = multi ? 1 : 0;
    CLQArchiveElement* systems = root->GetChild("Align Objects");
    if (!systems || !m_aligns.Read(systems) || m_aligns.GetSize() == 0)
        return 0;
    for (INT_PTR i = 0; i < m_aligns.GetSize(); ++i) {
        // A tool copy reads its name back from the string table; the system's own name is the shape's.
        nameSystem(m_aligns[i], systemName(m_aligns[i]));
        if (CLQGraphicObjectBase* shape = m_aligns[i]->GetGraphicObject()) {
            // Ownership stays with this list, so the shape is marked before it is registered.
            shape->SetExternalDelete(1);
            GetGEAlignObjectManager().AddObject(shape);
        }
    }
    CLQGUID active;
    // A missing attribute and an id that matches no system both give -1, which leads to entry 0
    // below.
    const int index = ReadArchiveAttribute(root, "Active Align ID", active) ? FindAlign(active) : -1;
    // Some system must be active whenever measures are evaluated: the machine system by default.
    SetActiveAlign(m_aligns[index >= 0 ? index : 0]);
    return 1;
}

CGEAlignManager& CGEAlignManager::operator=(const CGEAlignManager& other)
{
    if (this == &other)
        return *this;
    RemoveAll();
    m_receiver = other.m_receiver;
    m_multiPCS = other.m_multiPCS;
    m_aligns = other.m_aligns;
    // The copied list holds clones, so the active system is looked up again by id; taking the
    // other manager's pointer would tie this one to a system it does not own.
    if (other.m_active) {
        const int index = FindAlign(other.m_active->GetID());
        m_active = index >= 0 ? m_aligns[index] : nullptr;
    }
    return *this;
}

int CGEAlignManager::operator==(const CGEAlignManager& other) const
{
    if (m_receiver != other.m_receiver || m_multiPCS != other.m_multiPCS ||
        GetAlignCount() != other.GetAlignCount())
        return 0;
    // Unequal when just one side has an active system, or when the two ids differ.
    if (!m_active != !other.m_active || (m_active && !(m_active->GetID() == other.m_active->GetID())))
        return 0;
    // Systems are compared pairwise in list order; a null entry makes the managers unequal, even
    // against another null.
    for (int i = 0; i < GetAlignCount(); ++i)
        if (!m_aligns[i] || !other.m_aligns[i] || !(*m_aligns[i] == *other.m_aligns[i]))
            return 0;
    return 1;
}

// The caller owns the clone. Its systems are not registered in the align object manager, so
// deleting it leaves the originals linked.
CGEAlignManager* CGEAlignManager::GetClone() const
{
    auto* clone = new CGEAlignManager;
    *clone = *this;
    return clone;
}

// The manager starts without systems; Initialize, Load or Read must run before an active one can
// be expected.
CGEAlignManager& GetGEAlignManager()
{
    static CGEAlignManager manager;
    return manager;
}
