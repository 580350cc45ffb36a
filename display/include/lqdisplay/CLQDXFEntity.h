#pragma once
// A DXF entity that keeps its reals whole. dime holds the reals of its own entities in single precision
// and prints six digits, which moves a stage coordinate of 250 mm by up to a micrometre; the figures of
// a drawing go into this entity instead, and dime's model, blocks and output carry it as any other. It
// writes the name, handle, layer and colour as dime does, then its group codes in the order added, then
// the entities that follow it (a POLYLINE's vertices) and, when there are any, their SEQEND. Reals go
// out as text: the drawings are written in ASCII only.

#include <lqdisplay/lqdisplay_export.h>

#include <dime/entities/Entity.h>

#include <memory>
#include <string>
#include <vector>

class LQDISPLAY_EXPORT CLQDXFEntity : public dimeEntity
{
public:
    explicit CLQDXFEntity(const char* name);
    ~CLQDXFEntity() override;

    CLQDXFEntity(const CLQDXFEntity&) = delete;
    CLQDXFEntity& operator=(const CLQDXFEntity&) = delete;

    void AddReal(int code, double value);
    // Groups code, code + 10 and code + 20 (10, 20, 30 for the first point).
    void AddPoint(int code, double x, double y, double z);
    void AddInt16(int code, int value);
    void AddString(int code, const char* value);
    // Written after this entity, on its layer; the entity is owned from here on.
    void AddFollowing(CLQDXFEntity* entity);
    int GetFollowingCount() const { return static_cast<int>(m_following.size()); }

    void setLayer(const dimeLayer* layer) override;
    const char* getEntityName() const override;
    dimeEntity* copy(dimeModel* model) const override;
    bool write(dimeOutput* out) override;
    int typeId() const override;
    int countRecords() const override;

private:
    struct Group
    {
        int code;
        std::string text;
        bool integer;
        int value;
    };

    std::string m_name;
    std::vector<Group> m_groups;
    std::vector<std::unique_ptr<CLQDXFEntity>> m_following;
};

// The shortest text that reads back as the same double, with a decimal point where it would have none
// ("20.0", "-1.3397459621556136", "1e-300"); independent of the locale.
LQDISPLAY_EXPORT std::string LQF_FormatDXFReal(double value);
