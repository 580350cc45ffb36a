#include "LQDXFOutput.h"

#include <dime/Layer.h>
#include <dime/Model.h>
#include <dime/Output.h>
#include <dime/sections/BlocksSection.h>
#include <dime/sections/EntitiesSection.h>
#include <dime/sections/TablesSection.h>
#include <dime/tables/LayerTable.h>
#include <dime/tables/Table.h>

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
    return ok && std::fflush(fp) == 0 && fsync(fileno(fp)) == 0;
}

} // namespace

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
        value.int16_data = kLayerFlags;
        entry->setRecord(70, value);
        entry->registerLayer(&model);
        table->insertTableEntry(entry);
    }
    tables->insertTable(table);
    model.insertSection(tables);
    auto* blocks = new dimeBlocksSection;
    model.insertSection(blocks);
    model.insertSection(new dimeEntitiesSection);
    for (int i = 0; i < count; ++i) {
        const std::string name = "Layer" + std::to_string(first + i);
        if (const dimeLayer* layer = model.getLayer(name.c_str()))
            fill(model, *blocks, const_cast<dimeLayer&>(*layer), i);
    }

    const std::string target(path);
    std::string temporary = target + ".XXXXXX";
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return 0;
    // mkstemp makes the file private; the drawing gets the permissions of any new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    std::FILE* fp = fdopen(fd, "w");
    if (!fp) {
        close(fd);
        unlink(temporary.c_str());
        return 0;
    }
    bool ok = writeModel(model, fp);
    ok = std::fclose(fp) == 0 && ok;
    ok = ok && std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok)
        unlink(temporary.c_str());
    return ok ? 1 : 0;
}
