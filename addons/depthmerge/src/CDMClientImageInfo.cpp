#include <depthmerge/CDMClientImageInfo.h>

// The height gets 0 so that copying a fresh record never reads an unset float.
CDMClientImageInfo::CDMClientImageInfo() : m_nKind(0), m_fHeight(0.0f), m_pImage(nullptr) {}
