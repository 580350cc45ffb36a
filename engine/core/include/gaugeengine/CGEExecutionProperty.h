#pragma once
// Which steps of an input tool run manually and which automatically. Archive form: "Manual Execution"
// (int), child "Manual Executions", "Auto Execution" (int), child "Auto Executions" (lists as in
// CGEEnumArray.h); a read empties both lists first and keeps a flag whose attribute is missing.

#include <gaugeengine/gaugeengine_export.h>

#include <gaugeengine/CGEExecutionArray.h>

class CLQArchiveElement;

class GAUGEENGINE_EXPORT CGEExecutionProperty
{
public:
    CGEExecutionProperty() { Initialize(); }
    CGEExecutionProperty(const CGEExecutionProperty& other) { *this = other; }
    virtual ~CGEExecutionProperty() = default;

    // 1, or 0 for a null element.
    virtual int Read(CLQArchiveElement* element);
    virtual int Write(CLQArchiveElement* element);
    virtual CGEExecutionProperty& operator=(const CGEExecutionProperty& other);
    virtual int operator==(const CGEExecutionProperty& other) const;
    virtual int operator!=(const CGEExecutionProperty& other) const { return !(*this == other); }
    // A new record the caller owns.
    virtual CGEExecutionProperty* GetClone() const { return new CGEExecutionProperty(*this); }

    // Not manual, automatic, both lists empty.
    void Initialize();
    void RemoveAll();

    int IsManualExecution() const { return m_manual; }
    void SetManualExecution(int manual) { m_manual = manual; }
    CGEExecutionArray& GetManualExecutions() { return m_manualSteps; }
    void SetManualExecutions(const CGEExecutionArray& steps) { m_manualSteps = steps; }
    int IsAutoExecution() const { return m_auto; }
    void SetAutoExecution(int automatic) { m_auto = automatic; }
    CGEExecutionArray& GetAutoExecutions() { return m_autoSteps; }
    void SetAutoExecutions(const CGEExecutionArray& steps) { m_autoSteps = steps; }

private:
    int m_manual = 0;
    CGEExecutionArray m_manualSteps;
    int m_auto = 1;
    CGEExecutionArray m_autoSteps;
};
