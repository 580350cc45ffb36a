#pragma once
// A report control on an offscreen parent for the row and cell tests, with the result decimals the
// engine formats by, and a renderer of the control into an image.

#include <quendalresults/CGVLResultRecord.h>

#include <testsupport/ResultModelScene.h>
#include <testsupport/TempRegistry.h>
#include <testsupport/TestApp.h>

#include <gaugeengine/CGEConfig.h>

#include <lquiex/CLQReportColumn.h>
#include <lquiex/CLQReportControl.h>

#include <mfcwnd/CWnd.h>

#include <QCoreApplication>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>

class ResultCellScene : public lqtest::TempRegistry
{
protected:
    void SetUp() override
    {
        lqtest::TestApp();
        TempRegistry::SetUp();
        m_decimals = CGEConfig::ResultProperty.GetDecimalSize();
        CGEConfig::ResultProperty.SetDecimalSize(4, 3);
        m_parent = std::make_unique<CWnd>();
        ASSERT_TRUE(m_parent->Create(nullptr, "parent", WS_VISIBLE, RECT{0, 0, 900, 200}, nullptr, 0));
        m_report = std::make_unique<CLQReportControl>();
        ASSERT_TRUE(m_report->Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 900, 200}, m_parent.get(), 100));
    }
    void TearDown() override
    {
        m_report.reset();
        m_parent.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CGEConfig::ResultProperty.SetDecimalSize(m_decimals, 3);
        TempRegistry::TearDown();
    }

    // One column per cell of the row, 60 pixels each, the row the control's only record.
    template <class Row> Row* Show(Row* row, const GUID* ids = nullptr)
    {
        for (int i = 0; i < row->GetItemCount(); ++i) {
            auto* column = new CLQReportColumn(i, "", 60, FALSE);
            if (ids)
                column->SetID(ids[i]);
            m_report->AddColumn(column);
        }
        m_report->AddRecord(row);
        m_report->Populate();
        return row;
    }
    QImage Render()
    {
        QImage image(900, 200, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        m_report->RenderTo(&painter);
        return image;
    }
    // Whether some pixel of the cell of column `column` in the first row has the colour.
    bool CellHas(const QImage& image, int column, COLORREF color)
    {
        LQUiReportRow* row = m_report->GetRows()->GetAt(0);
        const CRect cell = m_report->GetItemRect(row, m_report->GetColumns()->GetAt(column));
        const QRgb want = qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
        for (int y = cell.top + 1; y < cell.bottom - 1; ++y)
            for (int x = cell.left + 1; x < cell.right - 1; ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) == (want & 0xFFFFFF))
                    return true;
        return false;
    }

    lqtest::ResultModelScene m_scene;
    std::unique_ptr<CWnd> m_parent;
    std::unique_ptr<CLQReportControl> m_report;
    int m_decimals = 4;
};
