#pragma once
// The skinned windows of the V300 cameras, one class run by a table of each model's differences: the
// exposure and colour sliders, the capture size, the white-balance window and RESET. The V300 applies each
// slider on release and the contrast while it is dragged, and picks the capture size with four buttons;
// the V300II picks it from a menu, also edits the camera's gray mode and three colour ranges (when its
// property has them) and toggles negative and the flips; the V300III applies only with OK, and closing it
// otherwise puts back the values it opened with.

#include <lquimanager/CLQD300AwbDlg.h>
#include <lquimanager/CLQSkinDialog.h>
#include <lquimanager/CLQSkinSlider.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class CLQAcquisitionDeviceProperty;
class CLQAcquisitionRangeProperty;
class QMenu;
class QPoint;

constexpr UINT IDD_LQACQ_V300 = 2622;
constexpr UINT IDD_LQACQ_V300II = 143;
constexpr UINT IDD_LQACQ_V300III = 2625;
constexpr UINT IDC_LQACQ_V300_CLOSE = 1005;
constexpr UINT IDC_LQACQ_V300_OK = 1006;
constexpr UINT IDC_LQACQ_V300_SIZE = 1007; // V300: the size label; V300II, V300III: the size menu button
constexpr UINT IDC_LQACQ_V300_EXPOSURE_LABEL = 1008;
constexpr UINT IDC_LQACQ_V300_EXPOSURE = 1009;
constexpr UINT IDC_LQACQ_V300_HUE = 1010;
constexpr UINT IDC_LQACQ_V300_SATURATION = 1011;
constexpr UINT IDC_LQACQ_V300_GAMMA = 1012;
constexpr UINT IDC_LQACQ_V300_WHITE_BALANCE = 1013;
constexpr UINT IDC_LQACQ_V300_QVGA = 1014; // then VGA, XGA, QXGA
constexpr UINT IDC_LQACQ_V300_RESET = 1018;
constexpr UINT IDC_LQACQ_V300_CONTRAST_LABEL = 1019;
constexpr UINT IDC_LQACQ_V300_CONTRAST = 1020;
// V300II: the colour ranges on 1010-1012, and these.
constexpr UINT IDC_LQACQ_V300II_GRAY = 1015;
constexpr UINT IDC_LQACQ_V300II_FLIP_H = 1016;
constexpr UINT IDC_LQACQ_V300II_FLIP_V = 1017;
constexpr UINT IDC_LQACQ_V300II_NEGATIVE = 2525;
constexpr UINT IDC_LQACQ_V300II_GAMMA_LABEL = 1021;
constexpr UINT IDC_LQACQ_V300II_GAMMA = 1022;
constexpr UINT IDC_LQACQ_V300II_BRIGHTNESS_LABEL = 1023;
constexpr UINT IDC_LQACQ_V300II_BRIGHTNESS = 1024;
constexpr UINT IDC_LQACQ_V300II_SHARPNESS = 1026;
constexpr UINT IDC_LQACQ_V300II_SHARPNESS_LABEL = 1027;
// The capture-size menu's commands: this plus the index of the scan centre.
constexpr UINT kLQAcqSizeCommand = 9000;
// The timer that waits for the first frame of a new capture size.
constexpr UINT kLQAcqFrameWaitTimer = 7;

class LQUIMANAGER_EXPORT CLQD300PropertyWnd : public CLQSkinDialog
{
public:
    enum class Value
    {
        Exposure,
        Hue,
        Saturation,
        Gamma,
        Contrast,
        Brightness,
        Sharpness,
        Color1,
        Color2,
        Color3,
    };
    enum class Label
    {
        Bracket, // "[ %d ]"
        Plain,   // "%d"
        Tenth,   // the value x 0.1, "%.1f"
    };
    struct Slider
    {
        UINT id;
        Value value;
        UINT label; // 0: none
        Label format;
    };
    // What sets the models apart.
    struct Model
    {
        UINT templateId;
        UINT skin;
        std::vector<Slider> sliders;
        bool applyOnRelease;           // else only OK applies
        UINT liveSlider;               // applied while dragged; 0 for none
        bool contrastFixedRange;       // -100 .. 100 instead of the setting's range
        bool restoreOnClose;           // "X" puts back the values of the opening
        std::vector<UINT> sizeBitmaps; // the size button's picture per index; empty: the four size buttons
        bool applySizeChoice;          // a size picked in the menu reaches the camera at once
        bool toggles;                  // gray mode, negative and the flips
        bool whiteBalance;             // the white-balance window is reachable
        bool registeredReload;         // "Tolvan SET POSITION" reloads; else WM_USER+1 does
        std::vector<Value> reloaded;   // the sliders that reload reads again
    };
    static const Model kV300;
    static const Model kV300II;
    static const Model kV300III;

    // Picks a command of a popup menu shown at a screen point; 0 when none was picked.
    using MenuTracker = std::function<UINT(QMenu& menu, const QPoint& screenPoint)>;

    explicit CLQD300PropertyWnd(const Model& model = kV300, CWnd* parent = nullptr);
    ~CLQD300PropertyWnd() override;

    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnOK() override;
    void OnCancel() override;

    CLQSkinSlider* GetSlider(UINT id);
    // The white-balance window; null for a model without one or before initialisation.
    CLQD300AwbDlg* GetWhiteBalanceWnd() { return m_awb.get(); }
    // The picture a button was last given (0: none).
    UINT GetButtonBitmap(UINT id) const;
    void SetMenuTracker(MenuTracker tracker) { m_tracker = std::move(tracker); }
    // The frame size a capture-size index stands for on these cameras; false for other indexes.
    static bool FrameSizeOf(int index, int& width, int& height);

protected:
    void moveEvent(QMoveEvent* e) override;

private:
    // The setting behind a value; null for the exposure, without a property, or for the extended colours
    // of a property without them.
    CLQAcquisitionRangeProperty* RangeOf(Value value) const;
    int* ValueOf(Value value) const;
    const Slider* Find(UINT id) const;
    void LoadSliders(const std::vector<Value>* only = nullptr);
    void ShowLabel(const Slider& slider, int position);
    void ShowCaptureSize();
    void ShowToggles();
    void OnSlider(UINT message, UINT id, int position);
    void OnCaptureSize(int index);
    void OnSizeMenu();
    void OnToggle(UINT id);
    void OnWhiteBalance();
    void OnReset();
    void OnReload();
    void OnFrameWait();
    void GiveFrame();
    void PlaceControls();
    void PlaceWhiteBalance();
    void SetButtonBitmap(UINT id, UINT bitmap);
    int CaptureIndex() const;
    void Apply();

    Model m_model;
    CLQAcquisitionDeviceProperty* m_pProperty = nullptr;
    std::unique_ptr<CLQAcquisitionDeviceProperty> m_opened;
    std::vector<std::unique_ptr<CLQSkinSlider>> m_sliders;
    std::map<UINT, std::unique_ptr<CHoverButton>> m_buttons;
    std::map<UINT, UINT> m_bitmaps;
    std::unique_ptr<CLQD300AwbDlg> m_awb;
    MenuTracker m_tracker;
    UINT m_reloadMessage = 0;
    int m_nFrameWaits = 0;
};

class LQUIMANAGER_EXPORT CLQD300IIPropertyWnd : public CLQD300PropertyWnd
{
public:
    explicit CLQD300IIPropertyWnd(CWnd* parent = nullptr) : CLQD300PropertyWnd(kV300II, parent) {}
};

class LQUIMANAGER_EXPORT CLQD300IIIPropertyWnd : public CLQD300PropertyWnd
{
public:
    explicit CLQD300IIIPropertyWnd(CWnd* parent = nullptr) : CLQD300PropertyWnd(kV300III, parent) {}
};
