#pragma once
// Pictures of the engine's resources for the dialogs.

#include <gaugeengine/GEResources.h>

#include <win32/Resource.h>

#include <QImage>

// The picture (RT_BITMAP, RT_ICON) of the current language's resources, else of the built-in ones; a
// null image when neither has it.
inline QImage GELoadDialogImage(UINT id, WORD type)
{
    for (HMODULE module : {GEGetResourceModule(), GEGetEngineModule()}) {
        HRSRC found = FindResourceA(module, MAKEINTRESOURCE(id), MAKEINTRESOURCE(type));
        const auto* bytes = found ? static_cast<const uchar*>(LockResource(found)) : nullptr;
        QImage image;
        if (bytes && image.loadFromData(bytes, static_cast<int>(SizeofResource(module, found))))
            return image;
    }
    return QImage();
}
