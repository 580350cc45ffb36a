// Our interface-card camera library: cards and cameras scripted through LqBxSim; frames arrive when a test
// posts them to an interface, which sets the interface's image event. No thread of its own.

#include <lqcardgrabber/BxLib.h>
#include <lqcardgrabber/BxLibSim.h>

#include <win32/Thread.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

#define BX_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// One object holds the script and the record of calls. The BX_ functions and the LqBxSim methods
// lock m_lock before they touch any member. The mutex is not recursive, so code that already holds
// it must not call another locking function of this library.
class Library : public LqBxSim
{
public:
    std::mutex m_lock;
    LqBxSimState m_state;
    // Backs the table handed out by BX_EnumerateCamSystem. It is a member so that the caller's
    // pointer stays good after the call, until the next enumeration or Reset.
    std::vector<BxCamSysRecord> m_table;
    // Event handles by interface number, as the caller gave them. They are neither duplicated nor
    // closed here, so the caller keeps ownership.
    std::map<LONG, HANDLE> m_events;
    // Current header by interface. An empty optional, or an interface that was never posted to,
    // makes BX_GetDataPtr answer null.
    std::map<LONG, std::optional<std::array<BYTE, BX_HEADER_BYTES>>> m_headers;
    std::map<LONG, int> m_frameNumbers;

    // Expects m_lock to be held. Arguments are stored as double, which holds every 32-bit integer
    // exactly, so tests can compare them with ==.
    void Record(const char* name, LONG target, std::vector<double> args = {})
    {
        m_state.calls.push_back({name, target, std::move(args)});
    }
    // Expects m_lock to be held. Camera numbers are indexes into m_state.cameras: with two
    // cameras, 0 and 1 are found, while -1 and 2 give null. The pointer is good until the list is
    // changed, so it must not outlive the lock.
    const LqBxSimCamera* Camera(LONG s) const
    {
        return s >= 0 && s < static_cast<LONG>(m_state.cameras.size()) ? &m_state.cameras[s] : nullptr;
    }

    // Also forgets the registered events, so PostFrame answers false until
    // BX_DefineImageNotificationEvent is called again. Frame numbers restart at 0.
    void Reset() override
    {
        std::lock_guard lock(m_lock);
        m_state = {};
        m_table.clear();
        m_events.clear();
        m_headers.clear();
        m_frameNumbers.clear();
    }
    // The change runs with m_lock held. It should touch just the state it is given; calling a BX_
    // function, Snapshot or TakeCalls from inside it would lock the mutex a second time.
    void Edit(const std::function<void(LqBxSimState&)>& change) override
    {
        std::lock_guard lock(m_lock);
        change(m_state);
    }
    LqBxSimState Snapshot() override
    {
        std::lock_guard lock(m_lock);
        return m_state;
    }
    // Swapping empties the log in the same locked step, so a call recorded by another thread lands
    // either in this result or in the next one, never in both.
    std::vector<LqBxSimCall> TakeCalls() override
    {
        std::lock_guard lock(m_lock);
        std::vector<LqBxSimCall> calls;
        calls.swap(m_state.calls);
        return calls;
    }
    // The header and the number are stored even when no event is registered; the result is then
    // false. False also comes back when SetEvent fails.
    bool PostFrame(int interfaceNumber,
                   const std::optional<std::array<BYTE, BX_HEADER_BYTES>>& header) override
    {
        HANDLE event = nullptr;
        {
            std::lock_guard lock(m_lock);
            // Stored before the event is set, so a thread woken by it finds the new header and
            // number.
            m_headers[interfaceNumber] = header;
            ++m_frameNumbers[interfaceNumber];
            const auto found = m_events.find(interfaceNumber);
            if (found != m_events.end())
                event = found->second;
        }
        // The lock has been released by now, so the woken thread can enter BX_GetDataPtr without
        // waiting for this one.
        return event && SetEvent(event);
    }
};

// Built on first use and shared by the control object and the BX_ functions, which is how a script
// set through LqBxSim_Control reaches the library calls.
Library& lib()
{
    static Library library;
    return library;
}

// Reports the requested value as it came, without clamping: a gain of 20 gives current 20 beside
// maximum 16. A null block is allowed and skipped.
void FillValue(BxValueInfo* block, double current, double minimum, double maximum)
{
    if (!block)
        return;
    block->size = sizeof(BxValueInfo);
    block->current = current;
    block->minimum = minimum;
    block->maximum = maximum;
}

} // namespace

BX_EXPORT LqBxSim* LqBxSim_Control() { return &lib(); }

BX_EXPORT int BX_InitCamSys()
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_InitCamSys", 0);
    return 1;
}

// The table pointer refers to m_table, which the next enumeration rebuilds. With no cameras the
// call still succeeds, giving count 0 and a null table.
BX_EXPORT int BX_EnumerateCamSystem(DWORD* count, const BxCamSysRecord** table)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_EnumerateCamSystem", 0);
    if (!count || !table)
        return 0;
    l.m_table.clear();
    for (const LqBxSimCamera& c : l.m_state.cameras) {
        BxCamSysRecord r = c.record;
        // The size is set here, so a scripted record need not fill it in.
        r.size = sizeof(BxCamSysRecord);
        l.m_table.push_back(r);
    }
    *count = static_cast<DWORD>(l.m_table.size());
    *table = l.m_table.empty() ? nullptr : l.m_table.data();
    return 1;
}

// A buffer, when given, must hold BX_PCI_BUFFER_BYTES and comes back zeroed. The answer is the
// scripted card count, whatever the number of cameras.
BX_EXPORT int BX_EnumeratePciDevices(void* buffer)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_EnumeratePciDevices", 0);
    if (buffer)
        std::memset(buffer, 0, BX_PCI_BUFFER_BYTES);
    return l.m_state.cards;
}

BX_EXPORT int BX_InitCamByNr(LONG device)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_InitCamByNr", device);
    const LqBxSimCamera* c = l.Camera(device);
    return c && !c->initFails ? 1 : 0;
}

// Reads the scripted code without clearing it. It leaves no entry in the call log, and neither do
// BX_DmaImFormat, BX_GetCameraInfo, BX_GetCurrentImNumber and BX_GetDataPtr.
BX_EXPORT int BX_GetErrorCode()
{
    std::lock_guard lock(lib().m_lock);
    return lib().m_state.errorCode;
}

BX_EXPORT int BX_DeviceInfo(LONG camera, BxDeviceInfo* info)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_DeviceInfo", camera);
    const LqBxSimCamera* c = l.Camera(camera);
    if (!c || !info)
        return 0;
    std::memset(info, 0, sizeof(*info));
    info->size = sizeof(*info);
    info->cameraNumber = c->record.cameraNumber;
    info->id1 = c->id1;
    info->id2 = c->id2;
    // At most size - 1 characters are copied into the zeroed structure, so a name that is too long
    // is cut and still ends in a zero. The serial works the same way.
    std::strncpy(info->name, c->name.c_str(), sizeof(info->name) - 1);
    std::strncpy(info->serial, c->serial.c_str(), sizeof(info->serial) - 1);
    return 1;
}

BX_EXPORT int BX_SetTriggerMode(LONG camera, DWORD mode, const DWORD* block)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    // Logs the mode followed by block entries 0, 2 and 4, so the block must have at least five
    // DWORDs. Without a block the log entry has one argument instead of four.
    if (block)
        l.Record("BX_SetTriggerMode", camera,
                 {static_cast<double>(mode), static_cast<double>(block[0]), static_cast<double>(block[2]),
                  static_cast<double>(block[4])});
    else
        l.Record("BX_SetTriggerMode", camera, {static_cast<double>(mode)});
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_SetGainFactor(LONG camera, double gain, BxValueInfo* block)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_SetGainFactor", camera, {gain});
    FillValue(block, gain, 1.0, 16.0);
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_SetShutterTime(LONG camera, LONG time, BxValueInfo* block)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_SetShutterTime", camera, {static_cast<double>(time)});
    FillValue(block, time, 1, 1000000);
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_SetBlackOffset(LONG camera, LONG offset, BxValueInfo* block)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_SetBlackOffset", camera, {static_cast<double>(offset)});
    FillValue(block, offset, 0, 255);
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_DmaImFormat(LONG camera, BxDmaFormat* format)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    const LqBxSimCamera* c = l.Camera(camera);
    // The caller must put the structure's size into value[0] first; any other number there makes
    // the call fail. On success, entries not assigned below keep what the caller had in them.
    if (!c || !format || format->value[0] != sizeof(BxDmaFormat))
        return 0;
    format->value[1] = static_cast<DWORD>(camera);
    format->value[2] = c->record.model;
    format->value[7] = static_cast<DWORD>(std::max(c->width, 0));
    format->value[8] = static_cast<DWORD>(std::max(c->height, 0));
    format->value[9] = c->colour ? 24 : 8;
    format->value[10] = c->interlaced ? 1 : 0;
    return 1;
}

BX_EXPORT int BX_SetPartialScan(LONG camera, DWORD on, void*)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_SetPartialScan", camera, {static_cast<double>(on)});
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_SetShadingTable(LONG camera, LONG table, void*)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_SetShadingTable", camera, {static_cast<double>(table)});
    return l.Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_GetCameraInfo(LONG camera, BxCameraInfo* info)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    const LqBxSimCamera* c = l.Camera(camera);
    if (!c || !info)
        return 0;
    info->size = sizeof(*info);
    info->colour = c->colour ? 1 : 0;
    info->model = c->record.model;
    return 1;
}

// Works in three steps: read the buffer count from the block the mode calls for, choose the
// answer, then mark loop buffers ready if the answer means success. A null block, or a mode
// without a branch here, counts as 0 buffers.
BX_EXPORT int BX_SetScanMode(LONG interfaceNumber, DWORD mode, void* block)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    DWORD count = 0;
    if (block) {
        if (mode == BX_MODE_STATMEM) {
            count = static_cast<BxScanBlock4*>(block)->count;
        } else if (mode == BX_MODE_VIRTMEM || mode == BX_MODE_VLOOPMEM) {
            const auto* table = static_cast<BxBufferTable*>(block);
            // Limits how many entries are read, so a count of 1000 is treated as 512.
            count = std::min<DWORD>(table->count, 512);
            l.m_state.lastBufferSizes.clear();
            for (DWORD i = 0; i < count; ++i)
                l.m_state.lastBufferSizes.push_back(table->entries[i].size);
        } else if (mode == BX_MODE_SLOOPMEM) {
            count = std::min<DWORD>(static_cast<BxScanBlock113*>(block)->count, 512);
        }
    }
    l.m_state.lastTableCount = count;
    l.Record("BX_SetScanMode", interfaceNumber, {static_cast<double>(mode), static_cast<double>(count)});
    // The default answer is the count for these two modes and 1 for the rest, so a null block with
    // BX_MODE_STATMEM answers 0.
    int result = mode == BX_MODE_STATMEM || mode == BX_MODE_SLOOPMEM ? static_cast<int>(count) : 1;
    // A scripted answer replaces the default. The loop does not stop at a match, so the last entry
    // wins when a mode is listed twice.
    for (const auto& [m, r] : l.m_state.scanResults)
        if (m == mode)
            result = r;
    // A scripted answer other than 1 leaves the buffer states as the caller set them. With 300
    // buffers, 300 sizes are logged and the first 256 entries are marked ready.
    if (block && mode == BX_MODE_VLOOPMEM && result == 1) {
        auto* table = static_cast<BxBufferTable*>(block);
        for (DWORD i = 0; i < std::min<DWORD>(count, 256); ++i)
            table->entries[i].state = BX_LOOP_READY;
    }
    // Here any positive answer is success, and the states follow the count, not the answer: a
    // scripted 2 with 4 buffers still marks 4 entries.
    if (block && mode == BX_MODE_SLOOPMEM && result > 0) {
        auto* scan = static_cast<BxScanBlock113*>(block);
        for (DWORD i = 0; i < count; ++i)
            scan->entries[i].state = BX_LOOP_READY;
    }
    return result;
}

BX_EXPORT int BX_StopScanMode(LONG interfaceNumber)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_StopScanMode", interfaceNumber);
    return 1;
}

BX_EXPORT int BX_LoopControl(LONG interfaceNumber, void*, DWORD entry)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_LoopControl", interfaceNumber, {static_cast<double>(entry)});
    return 1;
}

BX_EXPORT int BX_LoopControlSMem(LONG interfaceNumber, void*, DWORD entry)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_LoopControlSMem", interfaceNumber, {static_cast<double>(entry)});
    return 1;
}

// A null handle unregisters the interface, and a second handle replaces the first. The log holds 1
// or 0 for whether a handle was given, not its value.
BX_EXPORT int BX_DefineImageNotificationEvent(DWORD, LONG interfaceNumber, HANDLE event)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_DefineImageNotificationEvent", interfaceNumber, {event ? 1.0 : 0.0});
    if (event)
        l.m_events[interfaceNumber] = event;
    else
        l.m_events.erase(interfaceNumber);
    return 1;
}

// Counts the frames posted since the last Reset, including those posted without a header. An
// interface with no posts answers 0.
BX_EXPORT int BX_GetCurrentImNumber(DWORD, LONG interfaceNumber)
{
    std::lock_guard lock(lib().m_lock);
    return lib().m_frameNumbers[interfaceNumber];
}

// The pointer leads into m_headers, so the next PostFrame on this interface changes what it shows
// and Reset ends its life. Callers should copy the header before the next frame is posted.
BX_EXPORT const BYTE* BX_GetDataPtr(LONG interfaceNumber)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    auto& header = l.m_headers[interfaceNumber];
    return header ? header->data() : nullptr;
}

BX_EXPORT int BX_GetBmpDirect(LONG camera, const BxDmaFormat* format, BITMAPINFOHEADER* header, BYTE* pixels,
                              DWORD size, DWORD flag)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    l.Record("BX_GetBmpDirect", camera, {static_cast<double>(size), static_cast<double>(flag)});
    const LqBxSimCamera* c = l.Camera(camera);
    if (!c || !format || !pixels || l.m_state.bmpFails)
        return 0;
    // Rounds the width up to a multiple of 4: 640 stays 640 and 641 becomes 644. The rounded width
    // is also what the header reports.
    const int width = (c->width + 3) & ~3;
    // The scripted height is that of one field, so an interlaced 480 gives an image of 960 rows.
    const int height = c->interlaced ? c->height * 2 : c->height;
    const int bytes = c->colour ? 3 : 1;
    // Computed in 64 bits so that large sizes do not wrap before the comparison. A 640x480 colour
    // image needs 921600 bytes, and one byte less in size makes the call fail.
    const unsigned long long needed = static_cast<unsigned long long>(width) * height * bytes;
    if (width < 1 || height < 1 || needed > size)
        return 0;
    // The pattern starts one higher after each successful copy, so a test can tell images apart:
    // the third copy begins 2, 3, 4. The shade wraps after 256 copies.
    const BYTE shade = static_cast<BYTE>(l.m_state.bmpCopies);
    for (unsigned long long i = 0; i < needed; ++i)
        pixels[i] = static_cast<BYTE>(shade + i % 251);
    // Only these four fields are written; the caller fills in the rest of the header.
    if (header) {
        header->biWidth = width;
        header->biHeight = height;
        header->biBitCount = static_cast<WORD>(bytes * 8);
        header->biSizeImage = static_cast<DWORD>(needed);
    }
    ++l.m_state.bmpCopies;
    return 1;
}

BX_EXPORT int BX_SetGammaLut(LONG camera, BOOL enable, const WORD*, const WORD*, const WORD*)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_SetGammaLut", camera, {static_cast<double>(enable)});
    return lib().Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_DoWhiteBalance(LONG camera, DWORD mode, double* red, double* green, double* blue, LONG left,
                                LONG top, LONG right, LONG bottom)
{
    Library& l = lib();
    std::lock_guard lock(l.m_lock);
    // Logged before the arguments are checked, so a failing call shows up in the log too.
    l.Record("BX_DoWhiteBalance", camera,
             {static_cast<double>(mode), static_cast<double>(left), static_cast<double>(top),
              static_cast<double>(right), static_cast<double>(bottom)});
    if (!l.Camera(camera) || !red || !green || !blue)
        return 0;
    *red = 1.1;
    *green = 1.0;
    *blue = 1.4;
    return 1;
}

BX_EXPORT int BX_SetMacbethColors(LONG camera, const DWORD* colours, double* matrix)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_SetMacbethColors", camera);
    if (!lib().Camera(camera) || !colours || !matrix)
        return 0;
    // Writes 16 values, a 4x4 identity matrix: indexes 0, 5, 10 and 15 are 1. The colours must not
    // be null, but they do not affect the result.
    for (int i = 0; i < 16; ++i)
        matrix[i] = i % 5 == 0 ? 1.0 : 0.0;
    return 1;
}

BX_EXPORT int BX_SetTransformationMatrix(LONG camera, const double*)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_SetTransformationMatrix", camera);
    return lib().Camera(camera) ? 1 : 0;
}

BX_EXPORT int BX_EnableTransformationMatrix(LONG camera, BOOL on)
{
    std::lock_guard lock(lib().m_lock);
    lib().Record("BX_EnableTransformationMatrix", camera, {static_cast<double>(on)});
    return lib().Camera(camera) ? 1 : 0;
}
