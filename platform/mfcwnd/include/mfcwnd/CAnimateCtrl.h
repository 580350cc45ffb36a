#pragma once
// An animation control: plays a clip (any animated image format Qt reads, GIF on this platform) from an
// ANIMATION resource or a file, centred or at the top left, over a transparent or filled background.

#include <mfcwnd/mfcwndlayer_export.h>

#include <mfcwnd/CWnd.h>

#include <QByteArray>

#include <memory>

class QBuffer;
class QMovie;

constexpr DWORD ACS_CENTER = 0x0001;
constexpr DWORD ACS_TRANSPARENT = 0x0002;
constexpr DWORD ACS_AUTOPLAY = 0x0004;

class MFCWNDLAYER_EXPORT CAnimateCtrl : public CWnd
{
    DECLARE_DYNAMIC(CAnimateCtrl)

public:
    CAnimateCtrl();
    ~CAnimateCtrl() override;
    using CWnd::Create;

    // style: WS_ and ACS_ bits; WS_CHILD is implied.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The clip of an ANIMATION resource found by the resource search (module null) or in `module`;
    // FALSE when there is none or it does not decode. With ACS_AUTOPLAY it plays at once, repeating.
    BOOL Open(UINT resourceId, HINSTANCE module = nullptr);
    BOOL Open(LPCSTR fileName);
    // Frames from..to (0xFFFF: the last), `repeat` times or forever with -1. FALSE without a clip.
    BOOL Play(UINT from, UINT to, UINT repeat);
    BOOL Seek(UINT frame);
    BOOL Stop();
    BOOL Close();
    BOOL IsPlaying() const;
    // The frame shown; -1 without a clip.
    int GetCurrentFrame() const;
    int GetFrameCount() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    BOOL OpenData(QByteArray data);
    void OnFrame(int frame);

    QByteArray m_data;
    std::unique_ptr<QBuffer> m_buffer;
    std::unique_ptr<QMovie> m_movie;
    int m_from = 0;
    int m_to = -1;
    int m_repeatsLeft = 0;
};
