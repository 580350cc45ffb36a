/*
 * Reads and writes the camera settings classes from one field list per class. Each Read or Write
 * passes its object to readFields or writeFields, which call the fields overload for that class;
 * it hands every stored name and member to a lambda, and the member's type then selects readField
 * or writeField. List members lead back to Read and Write of their entries, so nested settings
 * take the same path. The names are the stored format: after a rename, existing archives no longer
 * fill that field.
 */
#include <lqacquisitionmanager/CLQAcquisitionValueProperties.h>

#include "LQAcqArchive.h"

#include <lqdata/CLQArchiveElement.h>
#include <lqdata/LQTypedAttribute.h>

#include <type_traits>

namespace {

using namespace LQAcqArchive;

// One overload per field type, so every class below reads and writes from the one list of its fields.
void readField(const CLQArchiveElement* e, const char* name, int& v) { ReadInt(e, name, v); }
void readField(const CLQArchiveElement* e, const char* name, float& v) { ReadFloat(e, name, v); }
void readField(const CLQArchiveElement* e, const char* name, CString& v) { ReadText(e, name, v); }
// LQAcqArchive has no helper for rectangles, so the typed attribute is read directly, with
// LQDT_CRECT as the expected kind.
void readField(const CLQArchiveElement* e, const char* name, CRect& v)
{
    LQF_ReadTypedAttribute(e, name, LQDT_CRECT, v);
}
void readField(const CLQArchiveElement* e, const char* name, CStringArray& v) { ReadNames(e, name, v); }
// Serves arrays of settings objects. ReadEntries creates each entry and calls its Read, so T needs
// a default constructor and Read; the name lists use the CStringArray overload instead.
template <class T, class A> void readField(const CLQArchiveElement* e, const char* name, CArray<T, A>& v)
{
    ReadEntries(e, name, v);
}

void writeField(CLQArchiveElement* e, const char* name, int v) { WriteInt(e, name, v); }
void writeField(CLQArchiveElement* e, const char* name, float v) { WriteFloat(e, name, v); }
void writeField(CLQArchiveElement* e, const char* name, const CString& v) { WriteText(e, name, v); }
// The null test stands here because this overload calls the element itself, while the others use
// helpers that test for null.
void writeField(CLQArchiveElement* e, const char* name, const CRect& v)
{
    if (e)
        e->AddAttribute(CLQDataCell(v), name);
}
void writeField(CLQArchiveElement* e, const char* name, const CStringArray& v) { WriteNames(e, name, v); }
// Three channels become a child "Channel" with children "0", "1" and "2", each filled by the
// entry's own Write.
template <class T, class A> void writeField(CLQArchiveElement* e, const char* name, const CArray<T, A>& v)
{
    WriteEntries(e, name, v);
}

template <class Record> int readFields(Record& r, const CLQArchiveElement* e)
{
    // The fields overloads are declared further down. They are still found because the lambda's
    // type belongs to this unnamed namespace, which argument-dependent lookup searches at
    // instantiation. The readField overloads get no such help and must stay declared above. The
    // result is 1 whichever attributes were found.
    fields(r, [e](const char* name, auto& v) { readField(e, name, v); });
    return 1;
}

template <class Record> int writeFields(const Record& r, CLQArchiveElement* e)
{
    // Here r is const, so fields deduces a const class and passes const members, which is why the
    // lambda takes const auto&.
    fields(r, [e](const char* name, const auto& v) { writeField(e, name, v); });
    return 1;
}

// The stored fields of each class, in stored order.
template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionRangeProperty>> fields(R& r, Fn fn)
{
    // The enable_if condition admits one class per overload; without it the templates would be
    // identical and clash. Its remove_const_t lets the same list serve both reading and writing.
    fn("Max", r.m_nMax);
    fn("Min", r.m_nMin);
    fn("Value", r.m_nValue);
    fn("HWSupport", r.m_nHWSupport);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionFRangeProperty>> fields(R& r, Fn fn)
{
    // These keys differ from those of the integer range. Reading an element that holds "Max",
    // "Min" and "Value" into this class leaves the three floats as they were and can fill
    // HWSupport alone.
    fn("fMax", r.m_fMax);
    fn("fMin", r.m_fMin);
    fn("fValue", r.m_fValue);
    fn("HWSupport", r.m_nHWSupport);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionFlipProperty>> fields(R& r, Fn fn)
{
    fn("Flip", r.m_nFlip);
    fn("HWSupport", r.m_nHWSupport);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionColorModeProperty>> fields(R& r, Fn fn)
{
    // HWSupport comes first here but last in the range and flip lists; the order of the calls is
    // the order in which attributes are added.
    fn("HWSupport", r.m_nHWSupport);
    fn("Gray", r.m_nGray);
    fn("Mode", r.m_nMode);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionColorInvertProperty>> fields(R& r,
                                                                                                   Fn fn)
{
    fn("HWSupport", r.m_nHWSupport);
    fn("Negative", r.m_nNegative);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionSpeedQualityProperty>> fields(R& r,
                                                                                                    Fn fn)
{
    fn("HWSupport", r.m_nHWSupport);
    // The stored key is not the member's name, so a search for the member name in an archive finds
    // nothing.
    fn("S-Q", r.m_nSpeedQuality);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionCropProperty>> fields(R& r, Fn fn)
{
    // The rectangle is stored as a single typed attribute, not as four integers.
    fn("Rect", r.m_rect);
    fn("Set", r.m_nSet);
    fn("HWSupport", r.m_nHWSupport);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQExposureProperty>> fields(R& r, Fn fn)
{
    // This class has no HWSupport key; RealHW and AutoHW are stored as separate integers.
    fn("Real", r.m_nReal);
    fn("RealHW", r.m_nRealHW);
    fn("AutoHW", r.m_nAutoHW);
    fn("ExpTime", r.m_nExpTime);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionScanProperty>> fields(R& r, Fn fn)
{
    fn("CenterHW", r.m_nCenterHW);
    fn("CenterCurrent", r.m_nCenterCurrent);
    fn("CenterCount", r.m_nCenterCount);
    // The names go into a child element, while the other fields are attributes of e itself.
    // CenterCount is stored on its own and is not recomputed from this list on reading.
    fn("ScanCenterNames", r.m_ScanCenterNames);
    fn("AOIHW", r.m_nAOIHW);
    fn("AOI", r.m_nAOI);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionBinningProperty>> fields(R& r, Fn fn)
{
    fn("Current", r.m_nCurrent);
    // A missing Names child keeps the present names, but one that exists without attributes
    // empties the list.
    fn("Names", r.m_Names);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionBitDepthProperty>> fields(R& r, Fn fn)
{
    // Bit and Current are independent integers; reading does not derive one from the other.
    fn("Bit", r.m_nBit);
    fn("Current", r.m_nCurrent);
    fn("BitNames", r.m_BitNames);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionChannelInfo>> fields(R& r, Fn fn)
{
    // When a channel list is stored, both keys are attributes of the entry's numbered child, not
    // of the list.
    fn("Channel", r.m_nChannel);
    fn("Name", r.m_strName);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionChannelProperty>> fields(R& r, Fn fn)
{
    fn("Current", r.m_nCurrent);
    // "Channel" names a child element here and an integer attribute inside each entry. They sit at
    // different levels and do not collide: Channel, then "0", then the attributes Channel and
    // Name.
    fn("Channel", r.m_Channels);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionCaptureInfoProperty>> fields(R& r,
                                                                                                   Fn fn)
{
    fn("Ratio", r.m_fRatio);
    fn("Name", r.m_strName);
}

template <class R, class Fn>
std::enable_if_t<std::is_same_v<std::remove_const_t<R>, CLQAcquisitionCaptureSizeProperty>> fields(R& r,
                                                                                                   Fn fn)
{
    fn("Current", r.m_nCurrent);
    // Reading replaces the list, so reading twice does not double it, and it keeps at most
    // kMaxListEntries (4096) entries.
    fn("Captures", r.m_Captures);
}

} // namespace

int CLQAcquisitionRangeProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionRangeProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionFRangeProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionFRangeProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionFlipProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionFlipProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionColorModeProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionColorModeProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionColorInvertProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionColorInvertProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionSpeedQualityProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionSpeedQualityProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionCropProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionCropProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQExposureProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQExposureProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionScanProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionScanProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionBinningProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionBinningProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionBitDepthProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionBitDepthProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

// ReadEntries also calls this for each stored channel, with the numbered child as e.
int CLQAcquisitionChannelInfo::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionChannelInfo::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionChannelProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionChannelProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionCaptureInfoProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionCaptureInfoProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

int CLQAcquisitionCaptureSizeProperty::Read(CLQArchiveElement* e) { return readFields(*this, e); }
int CLQAcquisitionCaptureSizeProperty::Write(CLQArchiveElement* e) const { return writeFields(*this, e); }

void CLQAcquisitionChannelProperty::AddChannel(LQAcqChannel channel, const CString& name)
{
    CLQAcquisitionChannelInfo info;
    // The channel is kept as an integer, the form in which readField and writeField store it.
    info.m_nChannel = channel;
    info.m_strName = name;
    // Entries are appended without a check for duplicates, and the current channel stays as it is.
    m_Channels.Add(info);
}

void CLQAcquisitionCaptureSizeProperty::AddCaptureSize(float ratio, const CString& name)
{
    CLQAcquisitionCaptureInfoProperty info;
    info.m_fRatio = ratio;
    info.m_strName = name;
    // The order of the calls is the stored order, since entries are written as "0", "1" and so on.
    m_Captures.Add(info);
}
