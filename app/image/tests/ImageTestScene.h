#pragma once
// The scene of the image tests: a temporary HOME, an MDI frame to hold child frames, the multi-view size
// restored afterwards, and message boxes answered by a list of buttons.

#include <quendalimage/CGVLChildFrameWnd.h>
#include <quendalimage/CGVLImageWnd.h>
#include <quendalimage/CGVLImageWndContainer.h>

#include <quendalsettings/CGVLConfig.h>

#include <mfcwnd/CMDIFrameWnd.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <QCoreApplication>
#include <QImage>

#include <memory>
#include <string>
#include <vector>

class ImageTestScene : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        m_boxes = std::make_unique<lqtest::ScriptedMessageBoxes>();
        m_savedSize = CGVLConfig::MultiViewProperty.m_size;
        m_frame = std::make_unique<CMDIFrameWnd>();
        ASSERT_TRUE(m_frame->Create(nullptr, "frame", WS_VISIBLE, RECT{0, 0, 800, 600}));
    }
    void TearDown() override
    {
        m_frame.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGVLImageWndContainer::SetCurrentContainer(nullptr);
        CGVLConfig::MultiViewProperty.m_size = m_savedSize;
        m_boxes.reset();
        TempRegistry::TearDown();
    }
    // A grey PNG in the temporary folder with a dark disk of radius r about (cx, cy).
    std::string WritePlate(const char* name, int width, int height, int cx, int cy, int r) const
    {
        QImage picture(width, height, QImage::Format_Grayscale8);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.scanLine(y)[x] =
                    static_cast<uchar>((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r ? 40 : 210);
        const std::string path = (m_home->Path() / name).string();
        EXPECT_TRUE(picture.save(QString::fromStdString(path)));
        return path;
    }

    std::unique_ptr<CMDIFrameWnd> m_frame;
    CSize m_savedSize;
    std::unique_ptr<lqtest::ScriptedMessageBoxes> m_boxes;
};
