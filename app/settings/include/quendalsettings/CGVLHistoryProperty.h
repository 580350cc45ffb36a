#pragma once
// Which tool groups the history pane shows, stored as the child "History Property".

#include <lqdata/CLQArchiveElement.h>

class CGVLHistoryProperty
{
public:
    CGVLHistoryProperty() { Initialize(); }

    // All seven flags 1.
    void Initialize();
    int operator!=(const CGVLHistoryProperty& other) const;
    int Write(CLQArchiveElement* parent) const;
    // 0 without the child. The input tools are shown after every read, whatever the file holds.
    int Read(const CLQArchiveElement* parent);

    int m_bAlignToolShow = 1;
    int m_bMeasureToolShow = 1;
    int m_bConstructToolShow = 1;
    int m_bRelationToolShow = 1;
    int m_bTemplateToolShow = 1;
    int m_bInputToolShow = 1;
    int m_bDiagramResultSync = 1;
};
