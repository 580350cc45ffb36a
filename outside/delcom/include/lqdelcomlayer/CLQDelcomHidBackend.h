#pragma once
// The foot switch on hidapi (hidraw): the device with the configured vendor and product id. The switch
// reports its ports as input reports (DelcomReport.h) when a line changes; reads take the reports that
// have arrived without waiting and otherwise keep the last ports (all lines high before the first).
// Ports are written as a three-byte output report (report id 0, port 0, port 1), only when the values
// differ from those last sent or after a failure, so a tick never waits on the device.

#include <lqdelcomlayer/CLQDelcomBackend.h>

class LQDELCOMLAYER_EXPORT CLQDelcomHidBackend : public CLQDelcomBackend
{
public:
    // Ids 0: none configured, no device is ever found.
    CLQDelcomHidBackend(WORD vendorId, WORD productId);

    // The hidraw path of the nth device with the ids (only of type DELCOM_FOOTSWITCH).
    std::string GetNthDevice(DWORD type, DWORD nth) override;
    std::unique_ptr<CLQDelcomDevice> OpenDevice(const std::string& name, DWORD mode) override;

    WORD GetVendorId() const { return m_vendorId; }
    WORD GetProductId() const { return m_productId; }

private:
    WORD m_vendorId;
    WORD m_productId;
};
