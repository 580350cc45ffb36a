#include <quendalimage/CGVLImageWnd.h>

#include <lqdisplay/CLQLayer.h>

#include <lqdata/LQImageQt.h>

#include <mfc/CSingleLock.h>

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

BOOL CGVLImageWnd::SetImage(const CLQImage& image)
{
    if (!image.IsCreated())
        return FALSE;
    CLQImage copy(image);
    {
        CSingleLock lock(&GetPaintCriticalSection(), TRUE);
        DeleteAllLayers();
        AddLayer(copy);
    }
    SetCanvasSize(LQSize(image.Width(), image.Height()));
    UpdateCanvas(LQRect());
    SetWindowFit(1);
    Invalidate(FALSE);
    return TRUE;
}

BOOL CGVLImageWnd::Open(const CString& path)
{
    QImageReader reader(QString::fromUtf8(path.GetString()));
    // A damaged or huge file must not take the program down.
    reader.setAllocationLimit(1024);
    const QImage picture = reader.read();
    CLQImage image;
    if (picture.isNull() || !LQF_QImageToImage(picture, image) || !SetImage(image))
        return FALSE;
    SetModified(0);
    SetPathName(path);
    return TRUE;
}

BOOL CGVLImageWnd::Save()
{
    CLQLayer* layer = HasImage() ? GetLayer(0) : nullptr;
    if (!layer || m_strPathName.IsEmpty() || IsVideoWindow())
        return FALSE;
    const QImage picture = LQF_ImageToQImage(layer->GetImage());
    if (picture.isNull())
        return FALSE;
    // Written beside the old file and renamed over it, so a failed write keeps the old image.
    const QString path = QString::fromUtf8(m_strPathName.GetString());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return FALSE;
    QImageWriter writer(&file, QFileInfo(path).suffix().toLatin1());
    if (!writer.write(picture) || !file.commit())
        return FALSE;
    SetModified(0);
    return TRUE;
}
