#pragma once
// An ASCII DXF file read as plain group-code pairs, without dime: what any other reader of the drawing
// gets. Entities are the runs that start at a group 0; reals parse in the C form whatever the locale.

#include <charconv>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace lqtest {

struct DXFGroupEntity
{
    std::string name;
    std::vector<std::pair<int, std::string>> groups; // after the group 0

    // The text of the n-th group with the code; empty when there is none.
    std::string Text(int code, int n = 0) const
    {
        for (const auto& [c, text] : groups)
            if (c == code && n-- == 0)
                return text;
        return std::string();
    }
    // The real of that group; NaN when it is missing or no whole number in the C form.
    double Real(int code, int n = 0) const
    {
        const std::string text = Text(code, n);
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        return text.empty() || error != std::errc() || end != text.data() + text.size() ? std::nan("")
                                                                                        : value;
    }
};

struct DXFGroups
{
    std::vector<DXFGroupEntity> entities;
    bool ok = false; // every code a number, every code with its value

    explicit DXFGroups(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        std::string code, value;
        ok = static_cast<bool>(file);
        while (ok && std::getline(file, code)) {
            if (!std::getline(file, value)) {
                ok = false;
                break;
            }
            trim(code);
            trim(value);
            int number = 0;
            const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
            if (error != std::errc() || end != code.data() + code.size()) {
                ok = false;
                break;
            }
            if (number == 0)
                entities.push_back({value, {}});
            else if (!entities.empty())
                entities.back().groups.emplace_back(number, value);
        }
    }
    // The entities with the name, in file order.
    std::vector<const DXFGroupEntity*> Named(const std::string& name) const
    {
        std::vector<const DXFGroupEntity*> found;
        for (const DXFGroupEntity& e : entities)
            if (e.name == name)
                found.push_back(&e);
        return found;
    }

private:
    static void trim(std::string& s)
    {
        const auto first = s.find_first_not_of(" \r");
        const auto last = s.find_last_not_of(" \r");
        s = first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    }
};

} // namespace lqtest
