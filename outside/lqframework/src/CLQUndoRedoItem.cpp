/*
 * The root is made at construction, so a derived step can fill it at once.
 */
#include <lqframework/CLQUndoRedoItem.h>

CLQUndoRedoItem::CLQUndoRedoItem() { m_archive.AddRootElement(""); }

CLQUndoRedoItem::~CLQUndoRedoItem() = default;

CLQArchiveElement* CLQUndoRedoItem::GetRootElement() const { return m_archive.GetRootElement(""); }
