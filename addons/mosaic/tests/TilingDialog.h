#pragma once
// Runs CMosaicBuilder::Execute with a scripted turn inside the open tiling dialog, and writes the image
// files the dialog opens.

#include <mosaicbuilder/CMosaicBuilderDlg.h>
#include "MosaicTiles.h"

#include <mosaicbuilder/CMosaicBuilder.h>

#include <lqdata/CLQImage.h>

#include <testsupport/ScriptedMessageBoxes.h>
#include <testsupport/TempDir.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <fstream>
#include <functional>
#include <map>
#include <string>

namespace mosaictest {

// Cancel answered with Yes.
inline void Cancel(CMosaicBuilderDlg& dlg)
{
    lqtest::ScriptedMessageBoxes yes;
    yes.Answer({IDYES});
    dlg.OnCancel();
}

class TilingDialog : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TempRegistry::SetUp();
        lqtest::TestApp();
    }
    // Runs `inside` once the dialog is open; a dialog still open a second later is cancelled with Yes so
    // that the test cannot hang.
    static int ExecuteWith(CMosaicBuilder& builder, CLQImage& image,
                           std::function<void(CMosaicBuilderDlg&)> inside)
    {
        QTimer::singleShot(0, qApp, [inside] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dlg = dynamic_cast<CMosaicBuilderDlg*>(w); dlg && dlg->isVisible()) {
                    inside(*dlg);
                    QTimer::singleShot(1000, qApp, [open = QPointer<CMosaicBuilderDlg>(dlg)] {
                        if (open && open->IsModal()) {
                            ADD_FAILURE() << "the dialog stayed open";
                            lqtest::ScriptedMessageBoxes yes;
                            yes.Answer({IDYES});
                            open->OnCancel();
                        }
                    });
                    return;
                }
            ADD_FAILURE() << "no dialog";
        });
        return builder.Execute(image);
    }
    // A textured PNG file of the size; its path.
    std::string WritePng(const std::string& name, cv::Size size, unsigned seed)
    {
        const cv::Mat bgra = Texture(size, seed);
        QImage picture(bgra.data, bgra.cols, bgra.rows, static_cast<qsizetype>(bgra.step),
                       QImage::Format_ARGB32);
        const std::string path = m_dir.File(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(path), "PNG"));
        m_sources[path] = bgra.clone();
        return path;
    }
    std::string WriteBytes(const std::string& name, const std::string& bytes)
    {
        const std::string path = m_dir.File(name);
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static CStringArray Paths(std::initializer_list<std::string> paths)
    {
        CStringArray list;
        for (const std::string& p : paths)
            list.Add(p.c_str());
        return list;
    }

    lqtest::TempDir m_dir;
    lqtest::ScriptedMessageBoxes m_boxes;
    std::map<std::string, cv::Mat> m_sources;
};

} // namespace mosaictest
