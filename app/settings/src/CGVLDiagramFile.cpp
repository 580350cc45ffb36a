#include <quendalsettings/CGVLDiagramFile.h>

#include <gaugeengine/CGEAlignManager.h>
#include <gaugeengine/CGEMeasureBase.h>
#include <gaugeengine/CGEMeasureObjectManager.h>
#include <gaugeengine/CGEProgramBase.h>
#include <gaugeengine/CGEProgramLogicManager.h>
#include <gaugeengine/GEArchive.h>

#include <lqdisplay/CLQGraphicObjectBase.h>

#include <lqdata/CLQArchiveManager.h>

#include <filesystem>
#include <system_error>

namespace {
constexpr char kVersionName[] = "File Version";
constexpr char kPrograms[] = "Programs";
constexpr char kProgram[] = "Program";
constexpr char kToolType[] = "Tool Type";
constexpr char kProgramBase[] = "Program Base";
constexpr char kMeasures[] = "Measures";
constexpr char kMeasure[] = "Measure";
constexpr char kMeasureId[] = "Measure ID";
constexpr char kMeasureBase[] = "Measure Base";
constexpr char kAligns[] = "Align";

bool writeProgram(CGEProgramBase& program, CLQArchiveElement* element)
{
    if (!element || !WriteArchiveAttribute(element, kToolType, static_cast<int>(program.GetToolType())) ||
        !program.Write(element->AddChild(kProgramBase)))
        return false;
    CLQArchiveElement* measures = element->AddChild(kMeasures);
    if (!measures)
        return false;
    for (int i = 0; i < program.GetMeasureCount(); ++i) {
        CGEMeasureBase* measure = program.GetMeasure(i);
        CLQArchiveElement* child = measures->AddChild(kMeasure);
        if (!measure || !child || !WriteArchiveAttribute(child, kMeasureId, measure->GetMeasureID()) ||
            !measure->Write(child->AddChild(kMeasureBase)))
            return false;
    }
    return true;
}

// The kind a "Measure" element names; the null id when none.
CLQGUID storedKind(CLQArchiveElement* element)
{
    CLQGUID kind;
    ReadArchiveAttribute(element, kMeasureId, kind);
    return kind;
}

// A measure made through the measure-object manager that never joined a program (the measure is the
// shape, so one delete frees both).
void discard(CGEMeasureBase* measure)
{
    if (!measure)
        return;
    measure->RemoveAll();
    delete measure;
}

// The program of a "Program" element with its measures; null when any part does not read.
std::unique_ptr<CGEProgramBase> readProgram(CLQArchiveElement* element)
{
    int type = GETOOL_MEASURE_PROGRAM;
    ReadArchiveAttribute(element, kToolType, type);
    // Part programs are never among the open programs; one-measure programs carry a construct or
    // relation tool.
    if (type < GETOOL_NONE || type > GETOOL_TEMPLATE || type == GETOOL_PART_PROGRAM)
        return nullptr;
    auto program = std::make_unique<CGEProgramBase>(static_cast<GEToolType>(type));
    CLQArchiveElement* measures = element->GetChild(kMeasures);
    if (!measures || !program->Read(element->GetChild(kProgramBase)))
        return nullptr;
    const int stored = measures->GetChildCount();
    if (stored == program->GetMeasureCount()) {
        // The steps made the measures again (reset): the stored forms give them back their points.
        for (int i = 0; i < stored; ++i) {
            CLQArchiveElement* child = measures->GetChild(i);
            CGEMeasureBase* measure = program->GetMeasure(i);
            if (!measure || storedKind(child) != measure->GetMeasureID() ||
                !measure->Read(child->GetChild(kMeasureBase)))
                return nullptr;
        }
        return program;
    }
    // A one-measure program of a construction or relation made in the diagram: no steps, one measure.
    if (stored != 1 || program->GetMeasureCount() != 0)
        return nullptr;
    CLQArchiveElement* child = measures->GetChild(0);
    const CLQGUID kind = storedKind(child);
    CGEMeasureBase* measure = kind.IsEmpty() ? nullptr : GetGEMeasureObjectManager().CreateMeasure(kind);
    if (!measure || !measure->Read(child->GetChild(kMeasureBase))) {
        discard(measure);
        return nullptr;
    }
    std::unique_ptr<CGEProgramBase> single(CGEProgramBase::CreateMeasureProgramBase(measure));
    single->TakeMeasure(measure);
    single->SetID(program->GetID());
    single->SetProgramTool(&program->GetProgramTool());
    return single;
}
} // namespace

CGVLDiagramFile::CGVLDiagramFile() = default;

CGVLDiagramFile::~CGVLDiagramFile() { Clear(); }

void CGVLDiagramFile::Clear()
{
    m_programs.clear();
    m_archive.reset();
}

BOOL CGVLDiagramFile::Write(const CString& path)
{
    CLQArchiveManager archive;
    CLQArchiveElement* root = archive.AddRootElement(kRoot);
    if (!root || !WriteArchiveAttribute(root, kVersionName, kVersion))
        return FALSE;
    CLQArchiveElement* programs = root->AddChild(kPrograms);
    if (!programs)
        return FALSE;
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    for (int i = 0; i < logic.GetProgramCount(); ++i) {
        CGEProgramBase* program = logic.GetProgram(i);
        // The active program only keeps the tool armed; its measure in progress is no part of the drawing.
        if (program == logic.GetActiveProgram())
            continue;
        if (!writeProgram(*program, programs->AddChild(kProgram)))
            return FALSE;
    }
    if (!GetGEAlignManager().Write(root->AddChild(kAligns)))
        return FALSE;
    return archive.Write(path.GetString()) ? TRUE : FALSE;
}

BOOL CGVLDiagramFile::Read(const CString& path)
{
    Clear();
    std::error_code error;
    const auto bytes = std::filesystem::file_size(path.GetString(), error);
    if (error || bytes > static_cast<std::uintmax_t>(kMaxFileBytes))
        return FALSE;
    auto archive = std::make_unique<CLQArchiveManager>();
    // A part of a damaged file must never stand for the whole diagram.
    if (archive->Read(path.GetString()) <= 0 || archive->IsDamaged())
        return FALSE;
    CLQArchiveElement* root = archive->GetRootElement(kRoot);
    int version = 0;
    if (!root || !ReadArchiveAttribute(root, kVersionName, version) || version < 1)
        return FALSE;
    CLQArchiveElement* programs = root->GetChild(kPrograms);
    CLQArchiveElement* aligns = root->GetChild(kAligns);
    if (!programs || !aligns || !aligns->GetChild("Align Objects"))
        return FALSE;
    std::vector<std::unique_ptr<CGEProgramBase>> read;
    for (int i = 0; i < programs->GetChildCount(); ++i) {
        std::unique_ptr<CGEProgramBase> program = readProgram(programs->GetChild(i));
        if (!program)
            return FALSE;
        read.push_back(std::move(program));
    }
    m_programs = std::move(read);
    m_archive = std::move(archive);
    return TRUE;
}

void CGVLDiagramFile::Apply(std::vector<CGEProgramBase*>& added)
{
    if (!m_archive)
        return;
    CLQArchiveElement* aligns = m_archive->GetRootElement(kRoot)->GetChild(kAligns);
    CGEAlignManager& manager = GetGEAlignManager();
    // A file whose systems did not load leaves at least the machine system.
    if (!manager.Read(aligns) && manager.GetAlignCount() == 0)
        manager.Initialize();
    CGEProgramLogicManager& logic = GetGEProgramLogicManager();
    CGEMeasureObjectManager& shapes = GetGEMeasureObjectManager();
    for (std::unique_ptr<CGEProgramBase>& program : m_programs) {
        for (int i = 0; i < program->GetMeasureCount(); ++i) {
            CGEMeasureBase* measure = program->GetMeasure(i);
            CLQGraphicObjectBase* shape = measure ? measure->GetGraphicObject() : nullptr;
            if (!shape)
                continue;
            // The program frees its measures; the manager only shows them.
            shape->SetExternalDelete(1);
            shapes.AddObject(shape);
        }
        program->SetDeleteGraphicObject(1);
        CGEProgramBase* owned = program.release();
        logic.AddProgram(owned);
        added.push_back(owned);
    }
    Clear();
}
