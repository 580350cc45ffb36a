#pragma once
// Writes a record into an archive file and reads it back into another record through a fresh manager.

#include <lqdata/CLQArchiveManager.h>

#include <QTemporaryDir>

#include <gtest/gtest.h>

template <class Record> void ArchiveRoundTrip(Record& written, Record& read)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray path = dir.filePath("settings.set").toUtf8();
    {
        CLQArchiveManager out;
        ASSERT_EQ(written.Write(out.AddRootElement("Settings")), 1);
        ASSERT_EQ(out.Write(path.constData()), 1);
    }
    CLQArchiveManager in;
    ASSERT_EQ(in.Read(path.constData()), 1);
    ASSERT_NE(in.GetRootElement("Settings"), nullptr);
    ASSERT_EQ(read.Read(in.GetRootElement("Settings")), 1);
}
