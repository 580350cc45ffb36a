/*
 * Shows the page in a widget and prints it. Changes go to m_setup first, then Recompute takes them
 * into the page, and Centre places the result.
 */
#include "CPrintWnd.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>

CPrintWnd::CPrintWnd(QWidget* parent) : QWidget(parent) { SetScreenPixelsPerInch(logicalDpiX()); }

void CPrintWnd::SetUp()
{
    InitialisePrinter(this);
    SetMarginsMM(10000, 10000, 10000, 10000);
    SetOrientation(1);
}

void CPrintWnd::SetMarginsMM(int left, int top, int right, int bottom)
{
    // 10 mm arrives as 10000 and becomes 10000 / 25.4, cut to 393 thousandths of an inch.
    m_setup.SetMargins(ThousandthsOfMM(left), ThousandthsOfMM(top), ThousandthsOfMM(right),
                       ThousandthsOfMM(bottom));
    Recompute();
}

void CPrintWnd::SetOrientation(int direction)
{
    m_setup.SetOrientation(direction ? DMORIENT_PORTRAIT : DMORIENT_LANDSCAPE);
    Recompute();
    Centre();
}

void CPrintWnd::Centre()
{
    m_originX = 0;
    m_originY = 0;
    // SetZoom reports no change for a zoom already set, so passing through 100 makes 50 count as a
    // change even when it was the zoom before.
    SetZoom(100);
    SetZoom(50);
    // A page larger than the window gives a negative origin and is cut evenly on both sides.
    m_originX = (width() - m_extentWidth) / 2;
    m_originY = (height() - m_extentHeight) / 2;
    update();
}

bool CPrintWnd::PrintOn(std::unique_ptr<QPrinter> chosen, const QString& documentName)
{
    if (!chosen)
        return false;
    m_setup.SelectPrinter(std::move(chosen));
    Recompute();
    Centre();
    return Print(documentName);
}

bool CPrintWnd::PrinterSetupDialog()
{
    if (!m_setup.RunSetupDialog(nullptr))
        return false;
    Recompute();
    Centre();
    return true;
}

void CPrintWnd::paintEvent(QPaintEvent*)
{
    // Through a memory image, so the page does not flicker.
    QImage memory(size(), QImage::Format_RGB32);
    memory.fill(QColor(128, 128, 128));
    {
        QPainter dc(&memory);
        DrawPreview(dc, rect());
    }
    QPainter(this).drawImage(0, 0, memory);
}
