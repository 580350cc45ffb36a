/*
 * Builds a modal dialog for one kind of device page and carries the user's choices back to the
 * device. Check boxes, sliders and the input list write to the device through signal handlers as
 * they change, whereas a format is held back until the dialog is accepted. A hook, kept in a
 * global under a lock, can stand in for the modal loop. The handlers hold a reference to the
 * device, which must therefore live until the call returns.
 */
#include <lqcapturelayer/LqPropertyFrame.h>

#include <lqcapturelayer/LqCaptureDevice.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSlider>
#include <QVBoxLayout>

#include <mutex>

namespace {

std::mutex g_hookLock;
LqPropertyFrameHook g_hook;

QString formatText(const LqMediaFormat& f)
{
    const char* kind = IsEqualGUID(f.subtype, lqcapture::kSubtypeMJPG) ? "MJPG" : "YUY2";
    QString text = QString("%1 x %2 %3").arg(f.width).arg(f.height).arg(kind);
    // The interval counts units of 100 ns, so 333333 gives 1e7 / 333333 = 30.0 fps; 0 would divide
    // by zero and is left out.
    if (f.interval > 0)
        text += QString(", %1 fps").arg(1e7 / static_cast<double>(f.interval), 0, 'f', 1);
    return text;
}

} // namespace

bool LqHasPropertyPages(LqCaptureDevice& device, LqPropertyPages pages)
{
    switch (pages) {
    case LqPropertyPages::Format:
        return !device.GetFormats().empty();
    case LqPropertyPages::Controls:
        return !device.GetControls().empty();
    case LqPropertyPages::Crossbar:
        return !device.GetInputs().empty();
    }
    return false;
}

int LqShowPropertyFrame(QWidget* owner, LqCaptureDevice& device, LqPropertyPages pages)
{
    if (!LqHasPropertyPages(device, pages))
        return -1;
    QDialog frame(owner, Qt::Dialog | Qt::FramelessWindowHint);
    frame.setObjectName("PropertyFrame");
    // The offset is relative to the owner's client area, or to the screen when there is no owner.
    frame.move(owner ? owner->mapToGlobal(QPoint(30, 30)) : QPoint(30, 30));
    auto* layout = new QVBoxLayout(&frame);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    QComboBox* formats = nullptr;
    std::vector<LqMediaFormat> offered;
    if (pages == LqPropertyPages::Format) {
        // This copy is used again after the dialog closes: entry i of the combo box is offered[i],
        // so both must keep the same order.
        offered = device.GetFormats();
        formats = new QComboBox(&frame);
        formats->setObjectName("Formats");
        LqMediaFormat current;
        device.GetFormat(current);
        for (std::size_t i = 0; i < offered.size(); ++i) {
            formats->addItem(formatText(offered[i]));
            if (offered[i].SameSize(current) && IsEqualGUID(offered[i].subtype, current.subtype) &&
                (offered[i].interval == current.interval || formats->currentIndex() < 0))
                formats->setCurrentIndex(static_cast<int>(i));
        }
        form->addRow("Output size", formats);
    } else if (pages == LqPropertyPages::Controls) {
        for (const LqControlInfo& control : device.GetControls()) {
            const unsigned id = control.id;
            if (control.boolean) {
                auto* box = new QCheckBox(&frame);
                box->setObjectName(QString("Control%1").arg(id));
                // The state is set before the signal is connected, so that opening the page does
                // not write to the device.
                box->setChecked(control.value != 0);
                QObject::connect(box, &QCheckBox::toggled,
                                 [&device, id](bool on) { device.SetControl(id, on); });
                form->addRow(QString::fromUtf8(control.name.GetString()), box);
            } else {
                auto* slider = new QSlider(Qt::Horizontal, &frame);
                slider->setObjectName(QString("Control%1").arg(id));
                // The range must come before the value: a new slider spans 0 to 99 and would cut a
                // value of 128 down to 99.
                slider->setRange(control.minimum, control.maximum);
                slider->setSingleStep(control.step);
                // Also set before connecting, for the same reason as the check box.
                slider->setValue(control.value);
                QObject::connect(slider, &QSlider::valueChanged,
                                 [&device, id](int value) { device.SetControl(id, value); });
                form->addRow(QString::fromUtf8(control.name.GetString()), slider);
            }
        }
    } else {
        auto* inputs = new QComboBox(&frame);
        inputs->setObjectName("Inputs");
        for (const CString& name : device.GetInputs())
            inputs->addItem(QString::fromUtf8(name.GetString()));
        // Selects the current input before the handler exists, so showing the page does not switch
        // inputs.
        inputs->setCurrentIndex(device.GetInput());
        QObject::connect(inputs, &QComboBox::currentIndexChanged,
                         [&device](int index) { device.SetInput(index); });
        form->addRow("Video input", inputs);
    }
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &frame);
    // Cancel only closes the dialog; control and input changes already made stay in the device.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &frame, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &frame, &QDialog::reject);
    layout->addWidget(buttons);

    LqPropertyFrameHook hook;
    {
        // The hook is copied under the lock but run outside it, so a hook may itself call
        // LqSetPropertyFrameHook without a deadlock.
        std::lock_guard lock(g_hookLock);
        hook = g_hook;
    }
    const int result = hook ? hook(frame) : frame.exec();
    // `formats` is null on the other pages, so only the format page gets here with something to
    // set.
    if (result == QDialog::Accepted && formats && formats->currentIndex() >= 0)
        device.SetFormat(offered[static_cast<std::size_t>(formats->currentIndex())]);
    // Any hook result other than QDialog::Accepted counts as Cancel.
    return result == QDialog::Accepted ? 1 : 0;
}

LqPropertyFrameHook LqSetPropertyFrameHook(LqPropertyFrameHook hook)
{
    std::lock_guard lock(g_hookLock);
    // After the swap the parameter holds the former hook, which the caller can put back later.
    std::swap(g_hook, hook);
    return hook;
}
