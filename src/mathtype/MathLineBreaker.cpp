#include "mathtype/MathLineBreaker.h"

#include <algorithm>
#include <limits>

namespace {

using Atom = MathBreakableLayout::Atom;
using Line = MathBreakableLayout::Line;

// The first and last atom of each line a line is broken into.
using Pieces = std::vector<std::pair<size_t, size_t>>;

// Among layouts with as few lines, the one whose breaks read best: a side
// annotation on a line of its own, then breaks after relations, then after
// binary operators.
int penalty(MathBreak kind)
{
    switch (kind) {
    case MathBreak::Annotation:
        return 1;
    case MathBreak::Relation:
        return 2;
    case MathBreak::Binary:
        return 4;
    case MathBreak::None:
        break;
    }
    return 0;
}

// Widths that agree but for rounding fit.
constexpr double kTolerance = 0.01; // em/1000

// The first piece keeps the line's leading space, as the unbroken line does.
double pieceWidth(const std::vector<Atom> &atoms, size_t first, size_t last)
{
    if (first == 0)
        return atoms[last].right;
    return atoms[last].right - atoms[first].left + MathLineBreaker::indent;
}

bool mayBreakAfter(const Atom &atom, MathBreak worst)
{
    return atom.breakAfter != MathBreak::None && atom.breakAfter <= worst;
}

// The fewest lines that each fit, using breaks no worse than worst; empty
// when there are none.
Pieces fittingPieces(const std::vector<Atom> &atoms, double width, MathBreak worst)
{
    struct Best
    {
        int lines = std::numeric_limits<int>::max();
        int penalty = 0;
        size_t last = 0; // of the first piece
    };
    const size_t n = atoms.size();
    std::vector<Best> best(n + 1); // best[i]: atoms i.. set on fresh lines
    best[n].lines = 0;
    for (size_t first = n; first-- > 0;) {
        if (first > 0 && !mayBreakAfter(atoms[first - 1], worst))
            continue;
        for (size_t last = first; last < n; ++last) {
            if (pieceWidth(atoms, first, last) > width + kTolerance)
                break;
            if (last + 1 < n && !mayBreakAfter(atoms[last], worst))
                continue;
            const Best &rest = best[last + 1];
            if (rest.lines == std::numeric_limits<int>::max())
                continue;
            const int lines = rest.lines + 1;
            const int cost = rest.penalty + (last + 1 < n ? penalty(atoms[last].breakAfter) : 0);
            // On a tie the longer first line wins.
            if (lines < best[first].lines
                || (lines == best[first].lines && cost <= best[first].penalty))
                best[first] = {lines, cost, last};
        }
    }
    Pieces pieces;
    if (best[0].lines == std::numeric_limits<int>::max())
        return pieces;
    for (size_t first = 0; first < n; first = best[first].last + 1)
        pieces.emplace_back(first, best[first].last);
    return pieces;
}

// When nothing fits: every line as full as it can be, a piece too wide on its own.
Pieces greedyPieces(const std::vector<Atom> &atoms, double width)
{
    Pieces pieces;
    const size_t n = atoms.size();
    for (size_t first = 0; first < n;) {
        size_t last = first;
        while (last + 1 < n && atoms[last].breakAfter == MathBreak::None)
            ++last;
        for (size_t next = last + 1; next < n; ++next) {
            if (next + 1 < n && atoms[next].breakAfter == MathBreak::None)
                continue;
            if (pieceWidth(atoms, first, next) > width + kTolerance)
                break;
            last = next;
        }
        pieces.emplace_back(first, last);
        first = last + 1;
    }
    return pieces;
}

Pieces piecesOf(const Line &line, double width)
{
    const std::vector<Atom> &atoms = line.atoms;
    if (atoms.empty() || line.width <= width + kTolerance)
        return {{0, atoms.empty() ? 0 : atoms.size() - 1}};
    for (MathBreak worst : {MathBreak::Relation, MathBreak::Binary}) {
        Pieces pieces = fittingPieces(atoms, width, worst);
        if (!pieces.empty())
            return pieces;
    }
    return greedyPieces(atoms, width);
}

void move(MathDisplayList &list, const Atom &atom, double dx, double dy)
{
    for (quint32 i = atom.glyphBegin; i < atom.glyphEnd; ++i) {
        list.glyphs[i].x += float(dx);
        list.glyphs[i].y += float(dy);
    }
    for (quint32 i = atom.ruleBegin; i < atom.ruleEnd; ++i)
        list.rules[i].rect.translate(dx, dy);
}

} // namespace

double MathLineBreaker::narrowestWidth(const MathBreakableLayout &layout)
{
    double narrowest = 0;
    for (const Line &line : layout.lines) {
        const std::vector<Atom> &atoms = line.atoms;
        if (atoms.empty()) {
            narrowest = std::max(narrowest, line.width);
            continue;
        }
        size_t first = 0;
        for (size_t last = 0; last < atoms.size(); ++last) {
            if (last + 1 < atoms.size() && atoms[last].breakAfter == MathBreak::None)
                continue;
            narrowest = std::max(narrowest, pieceWidth(atoms, first, last));
            first = last + 1;
        }
    }
    return narrowest;
}

void MathLineBreaker::breakLines(MathBreakableLayout &layout, double width)
{
    std::vector<Pieces> pieces;
    pieces.reserve(layout.lines.size());
    bool anyBreak = false;
    for (const Line &line : layout.lines) {
        pieces.push_back(piecesOf(line, width));
        anyBreak = anyBreak || pieces.back().size() > 1;
    }
    if (!anyBreak)
        return;

    // Restack every piece as lines are stacked, each at the baseline distance
    // its neighbours need.
    MathDisplayList &list = layout.list;
    double baseline = 0, previousDepth = 0, listWidth = 0;
    bool first = true;
    for (size_t l = 0; l < layout.lines.size(); ++l) {
        const Line &line = layout.lines[l];
        for (size_t p = 0; p < pieces[l].size(); ++p) {
            const auto [begin, end] = pieces[l][p];
            double height = line.height, depth = line.depth, right = line.width, dx = 0;
            if (!line.atoms.empty()) {
                height = depth = 0;
                for (size_t a = begin; a <= end; ++a) {
                    height = std::max(height, line.atoms[a].height);
                    depth = std::max(depth, line.atoms[a].depth);
                }
                dx = p > 0 ? indent - line.atoms[begin].left : 0;
                right = pieces[l].size() > 1 ? line.atoms[end].right + dx : line.width;
            }
            if (first)
                list.height = height;
            else
                baseline += std::max(1200.0, previousDepth + height + 100.0);
            first = false;
            const double dy = baseline - line.baseline;
            for (size_t a = begin; a <= end && !line.atoms.empty(); ++a)
                move(list, line.atoms[a], dx, dy);
            listWidth = std::max(listWidth, right);
            previousDepth = depth;
        }
    }
    list.width = listWidth;
    list.depth = baseline + previousDepth;
    list.inkRect = MathLayout::inkRect(list);
}
