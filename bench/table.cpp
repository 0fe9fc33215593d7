// The README's table from the rows of two runs, one on X11 and one on the
// offscreen platform: each figure with its anchor and median ratio, and
// whether it meets its goal on each.
#include "bench/bench.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One row of a run's results. The ratio is read from the row, not computed here, and an empty goal
// means the row is shown but not judged. read_rows fills the members by position, so their order
// matters.
struct figure {
    std::string measure, anchor, unit, goal;
    double ours = 0, theirs = 0, ratio = 0;
};

std::vector<std::string> split(const std::string& line)
{
    std::vector<std::string> fields;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '|'))
        fields.push_back(field);
    // std::getline yields nothing after a final separator, so a row with an empty goal would come
    // out one field short and read_rows would drop it: "m|a|ms|1|2|0.5|" gives six fields in the
    // loop and the empty seventh here.
    if (!line.empty() && line.back() == '|')
        fields.emplace_back();
    return fields;
}

std::vector<figure> read_rows(const char* path)
{
    std::vector<figure> rows;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        const std::vector<std::string> f = split(line);
        if (line.empty() || line[0] == '#' || f.size() != 7)
            continue;
        // The size test above makes f[6] valid. The goal is the row's last field but the struct's
        // fourth member, hence its place before the numbers.
        rows.push_back(figure{f[0], f[1], f[2], f[6], std::atof(f[3].c_str()), std::atof(f[4].c_str()),
                              std::atof(f[5].c_str())});
    }
    return rows;
}

// 12.34 ms becomes 12.3 and 3.456 ms becomes 3.46, while 812.4 KiB becomes 812 and 3.27 MiB
// becomes 3.3.
std::string amount(double v, const std::string& unit)
{
    char buf[32];
    if (unit == "KiB")
        std::snprintf(buf, sizeof buf, "%.0f", v);
    else if (v >= 10 || unit == "MiB")
        std::snprintf(buf, sizeof buf, "%.1f", v);
    else
        std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

std::string cell(const figure* f)
{
    if (f == nullptr)
        return "";
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.2f", f->ratio);
    return amount(f->ours, f->unit) + " / " + amount(f->theirs, f->unit) + " " + f->unit + " = " + ratio;
}

// "<= 1.15" and "<= 1.5" hold the ratio, "< 1.67 ms" the figure itself.
bool meets(const figure& f)
{
    const bool absolute = f.goal.find("ms") != std::string::npos;
    const bool strict = f.goal.rfind("< ", 0) == 0;
    // Parsing starts after the first space and atof stops at the unit, so "< 1.67 ms" gives 1.67.
    const double limit = std::atof(f.goal.substr(f.goal.find(' ') + 1).c_str());
    const double value = absolute ? f.ours : f.ratio;
    return strict ? value < limit : value <= limit;
}

std::string verdict(const figure& f, const figure* other)
{
    if (f.goal.empty())
        return "";
    const bool here = meets(f);
    // A row without an X11 partner counts as not met there, so "met offscreen only" is the best it
    // can get.
    const bool there = other != nullptr && meets(*other);
    if (here && there)
        return f.goal + ": met";
    if (!here && !there)
        return f.goal + ": not met";
    return f.goal + (here ? ": met offscreen only" : ": met on X11 only");
}

} // namespace

int bench_table(const char* offscreen_rows, const char* x11_rows)
{
    const std::vector<figure> off = read_rows(offscreen_rows);
    const std::vector<figure> x11 = read_rows(x11_rows);
    // The pointers lead into x11, which must not change while the map is in use. Of two rows with
    // the same measure and anchor, the later wins.
    std::map<std::string, const figure*> on_x11;
    for (const figure& f : x11)
        on_x11[f.measure + '|' + f.anchor] = &f;
    std::printf("| measure | anchor | X11 (Xvfb) | offscreen | goal |\n|---|---|---|---|---|\n");
    std::string last;
    std::vector<std::string> met, missed;
    // The offscreen rows decide what is listed and in which order; a row found only in the X11 run
    // is not printed.
    for (const figure& f : off) {
        const auto it = on_x11.find(f.measure + '|' + f.anchor);
        const figure* other = it != on_x11.end() ? it->second : nullptr;
        const std::string said = verdict(f, other);
        std::printf("| %s | %s | %s | %s | %s |\n", f.measure == last ? "" : f.measure.c_str(), f.anchor.c_str(),
                    cell(other).c_str(), cell(&f).c_str(), said.c_str());
        last = f.measure;
        // The colon matters: ": not met" and ": met on X11 only" do not end with ": met", so both
        // go to missed.
        if (!f.goal.empty())
            (said.ends_with(": met") ? met : missed).push_back(f.measure + " against " + f.anchor + " (" + said + ")");
    }
    // The goals' standing, said by the same run as the figures.
    std::printf("\n%zu of %zu goals met on both platforms.\n", met.size(), met.size() + missed.size());
    for (const std::string& m : missed)
        std::printf("- not met everywhere: %s\n", m.c_str());
    return off.empty() ? 1 : 0;
}
