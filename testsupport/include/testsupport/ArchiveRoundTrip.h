#pragma once
// Writes a settings record into an archive file and reads it back into another record through a fresh
// manager. Header-only: a test that includes it links lqData.

#include <testsupport/TempDir.h>

#include <lqdata/CLQArchiveManager.h>

#include <gtest/gtest.h>

namespace lqtest {

template <class Record> void ArchiveRoundTrip(Record& written, Record& read)
{
    TempDir dir;
    const std::string path = dir.File("settings.set");
    {
        CLQArchiveManager out;
        ASSERT_EQ(written.Write(out.AddRootElement("Settings")), 1);
        ASSERT_EQ(out.Write(path.c_str()), 1);
    }
    CLQArchiveManager in;
    ASSERT_EQ(in.Read(path.c_str()), 1);
    ASSERT_NE(in.GetRootElement("Settings"), nullptr);
    ASSERT_EQ(read.Read(in.GetRootElement("Settings")), 1);
}

} // namespace lqtest
