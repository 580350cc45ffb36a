/*
 * Loads a language module by hand, selects it as the source of texts and goes back to the built-in
 * table, comparing texts on both sides.
 */
#include <gaugeengine/GEResources.h>

#include <gaugeengine/CGEMapper.h>
#include <gaugeengine/GEResultIDs.h>

#include <win32/Resource.h>

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// The English language module carries the same table as the built-in one; texts follow the module set.
TEST(GEResources, TextsComeFromTheSelectedModule)
{
    EXPECT_EQ(GEGetResourceModule(), GEGetEngineModule());
    EXPECT_TRUE(GELoadString(0).IsEmpty());
    void* module = dlopen(GE_MODULES "/libGaugeEngine ENG.so", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr) << dlerror();
    HMODULE handle = static_cast<HMODULE>(module);
    // The module's resources are registered before it is selected, so lookups find its table.
    ASSERT_TRUE(RegisterModuleResourcesFromExport(handle));
    GESetResourceModule(handle);
    EXPECT_EQ(GEGetResourceModule(), handle);
    EXPECT_EQ(CGEMapper::GetResultName(GEID_RESULT_PROFILE_MINUS), "Profile -");
    EXPECT_EQ(GELoadString(IDS_GE_ANGLE_POLAR), "Polar Angle");
    EXPECT_TRUE(GELoadString(18560).IsEmpty());
    // Deselected before unregistering and closing, so no lookup can reach an unloaded module.
    GESetResourceModule(nullptr);
    UnregisterModuleResources(handle);
    dlclose(module);
    EXPECT_EQ(GEGetResourceModule(), GEGetEngineModule());
    EXPECT_EQ(GELoadString(IDS_GE_ANGLE_POLAR), "Polar Angle");
}

} // namespace
