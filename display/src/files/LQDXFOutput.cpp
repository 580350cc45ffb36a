/*
 * Builds a DXF drawing with dime and puts it in place of the target file, and implements an entity
 * whose groups are collected as a plain list. LQF_WriteDXFLayers prepares the layer table and the
 * sections, calls fill once for each layer to add the content, then writes through a temporary
 * file. CLQDXFEntity keeps its groups in the order of the Add calls, and write puts them out in
 * that order, followed by the entities attached to it. Its countRecords has to stay in step with
 * write.
 */
#include "LQDXFOutput.h"

#include <lqdisplay/CLQDXFEntity.h>

#include <dime/Layer.h>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kLayerColour = 7;
constexpr int kLayerFlags = 64;

// Writes the model through the open file; false on any failure.
bool writeModel(dimeModel& model, std::FILE* fp)
{
    bool ok = false;
    {
        dimeOutput out;
        ok = out.setFileHandle(fp) && model.write(&out);
    }
    // The fsync puts the data on disk before the caller renames the file, so a crash cannot leave
    // the target's name on a half-written drawing.
    return ok && std::fflush(fp) == 0 && fsync(fileno(fp)) == 0;
}

} // namespace

// The number in a layer's name is first + i, but fill receives plain i: with first 1 and count 1
// the layer is "Layer1" and fill gets 0. A count of 0 still writes a drawing, without layers.
int LQF_WriteDXFLayers(const char* path, int first, int count,
                       const std::function<void(dimeModel&, dimeBlocksSection&, dimeLayer&, int)>& fill)
{
    if (!path || !*path || count < 0)
        return 0;
    dimeModel model;
    auto* tables = new dimeTablesSection;
    auto* table = new dimeTable(nullptr);
    table->setTableName("LAYER");
    for (int i = 0; i < count; ++i) {
        auto* entry = new dimeLayerTable;
        const std::string name = "Layer" + std::to_string(first + i);
        entry->setLayerName(name.c_str(), nullptr);
        entry->setColorNumber(kLayerColour);
        dimeParam value;
        value.string_data = "CONTINUOUS";
        entry->setRecord(6, value);
        // dimeParam is a union, so the string record has to be stored before this assignment
        // overwrites it.
        value.int16_data = kLayerFlags;
        entry->setRecord(70, value);
        // Makes the layer known to the model under the name set above; the getLayer lookup below
        // depends on it.
        entry->registerLayer(&model);
        table->insertTableEntry(entry);
    }
    tables->insertTable(table);
    model.insertSection(tables);
    auto* blocks = new dimeBlocksSection;
    model.insertSection(blocks);
    model.insertSection(new dimeEntitiesSection);
    // Runs after all sections are in the model, since fill adds blocks and entities to them.
    for (int i = 0; i < count; ++i) {
        const std::string name = "Layer" + std::to_string(first + i);
        if (const dimeLayer* layer = model.getLayer(name.c_str()))
            fill(model, *blocks, const_cast<dimeLayer&>(*layer), i);
    }

    const std::string target(path);
    // The temporary file lies beside the target because rename replaces a file in one step only
    // within the same file system.
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return 0;
    // mkstemp makes the file private; the drawing gets the permissions of any new file.
    const mode_t mask = umask(0);
    // The mask can be read only by setting it, so the old value is put back at once. With a mask
    // of 022 the file gets 0644.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::FILE* fp = fdopen(fd, "w");
    if (!fp) {
        close(fd);
        unlink(temporary.c_str());
        return 0;
    }
    bool ok = writeModel(model, fp);
    // fclose stands first so that the file is closed even after a failed write. Its own failure
    // counts too, as buffered data may be lost there.
    ok = std::fclose(fp) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    // On failure only the temporary file is removed; an earlier drawing at the path survives.
    if (!ok)
        unlink(temporary.c_str());
    return ok ? 1 : 0;
}

std::string LQF_FormatDXFReal(double value)
{
    char text[64];
    // to_chars ignores the locale, so the decimal sign is always a point, and it gives the
    // shortest text that reads back as the same value. Thus 0.1 stays "0.1", 20 becomes "20.0",
    // and 1e+300 is left alone because it has an exponent.
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    std::string out(text, error == std::errc() ? end : text);
    // Other readers take "20" for a real too, but dime and most writers give "20.0".
    if (out.find_first_of(".eEn") == std::string::npos)
        out += ".0";
    return out;
}

CLQDXFEntity::CLQDXFEntity(const char* name) : m_name(name ? name : "") {}

CLQDXFEntity::~CLQDXFEntity() = default;

void CLQDXFEntity::AddReal(int code, double value)
{
    m_groups.push_back({code, LQF_FormatDXFReal(value), false, 0});
}

void CLQDXFEntity::AddPoint(int code, double x, double y, double z)
{
    // The coordinates' codes lie ten apart: code 10 gives 10, 20 and 30, and code 11 gives 11, 21
    // and 31.
    AddReal(code, x);
    AddReal(code + 10, y);
    AddReal(code + 20, z);
}

void CLQDXFEntity::AddInt16(int code, int value) { m_groups.push_back({code, std::string(), true, value}); }

void CLQDXFEntity::AddString(int code, const char* value)
{
    m_groups.push_back({code, value ? value : "", false, 0});
}

void CLQDXFEntity::AddFollowing(CLQDXFEntity* entity)
{
    if (!entity)
        return;
    // The attached entity takes the layer set so far; setLayer passes later changes on, so the
    // order of the two calls does not matter.
    entity->setLayer(getLayer());
    m_following.emplace_back(entity);
}

void CLQDXFEntity::setLayer(const dimeLayer* layer)
{
    dimeEntity::setLayer(layer);
    for (const auto& entity : m_following)
        entity->setLayer(layer);
}

const char* CLQDXFEntity::getEntityName() const { return m_name.c_str(); }

dimeEntity* CLQDXFEntity::copy(dimeModel* model) const
{
    auto* twin = new CLQDXFEntity(m_name.c_str());
    twin->m_groups = m_groups;
    // The cast holds because copy, called on a CLQDXFEntity, creates another one.
    for (const auto& entity : m_following)
        twin->m_following.emplace_back(static_cast<CLQDXFEntity*>(entity->copy(model)));
    if (!copyRecords(twin, model)) {
        delete twin;
        return nullptr;
    }
    return twin;
}

// After the first failure ok stays false and the remaining output is skipped.
bool CLQDXFEntity::write(dimeOutput* out)
{
    bool ok = preWrite(out);
    for (const Group& group : m_groups) {
        ok = ok && out->writeGroupCode(group.code);
        ok = ok && (group.integer ? out->writeInt16(static_cast<int16>(group.value))
                                  : out->writeString(group.text.c_str()));
    }
    ok = ok && dimeEntity::write(out);
    for (const auto& entity : m_following)
        ok = ok && entity->write(out);
    // SEQEND ends the run of attached entities, as readers expect after a polyline's vertices. Its
    // two groups are the 2 added in countRecords.
    if (!m_following.empty()) {
        ok = ok && out->writeGroupCode(0) && out->writeString("SEQEND");
        ok = ok && out->writeGroupCode(8) && out->writeString(getLayerName());
    }
    return ok;
}

// No kind of dime's own: nothing may take this entity for one of them.
int CLQDXFEntity::typeId() const { return dimeBase::dimeEntityType; }

int CLQDXFEntity::countRecords() const
{
    // Each group counts as one record. With 3 groups and two attached entities of 4 groups each,
    // the sum is 3 + 8 + 2, plus dimeEntity's own records for all three.
    int count = dimeEntity::countRecords() + static_cast<int>(m_groups.size());
    for (const auto& entity : m_following)
        count += entity->countRecords();
    return m_following.empty() ? count : count + 2;
}
