#pragma once

// What the five random generators share: the guard and confirmation before a run, the closing
// repaint and completion box, the room outline, and a small work grid for a run's own data.

#include "session/session.h"

#include <vector>

namespace tavro {

// The guard (nothing without a map) and the Yes/No confirmation; true when the run goes on.
bool RndConfirm(Session &s);
// Repaints the view, then tells the user the map is done.
void RndDone(Session &s);
// Walls around the cells x0..x0+w by y0..y0+h (w, h: extent minus one), every edge inside opened.
// Fills, tiles, texts and darkness are not touched.
void RoomOutline(MapDocument &doc, int x0, int y0, int w, int h);

// A grid of whole numbers indexed (x, y), 0..width-1 by 0..height-1, all 0 at the start. It holds
// a generator's working data for one run (visited marks, room numbers).
class WorkGrid
{
public:
    WorkGrid(int width, int height)
        : m_width(width),
          m_height(height),
          m_cells(std::size_t(width) * std::size_t(height))
    {
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    int &operator()(int x, int y) { return m_cells[index(x, y)]; }
    int operator()(int x, int y) const { return m_cells[index(x, y)]; }
    void fill(int v) { std::fill(m_cells.begin(), m_cells.end(), v); }

private:
    std::size_t index(int x, int y) const
    {
        assert(x >= 0 && x < m_width && y >= 0 && y < m_height);
        return std::size_t(y) * std::size_t(m_width) + std::size_t(x);
    }
    int m_width;
    int m_height;
    std::vector<int> m_cells;
};

// One step of a depth-first walk: a direction code (numeric keypad: 2 down, 4 left, 6 right,
// 8 up) and the four marks of the directions that failed from the current cell.
struct WalkTried
{
    bool marks[10] = {};
    void clear() { marks[2] = marks[4] = marks[6] = marks[8] = false; }
    bool all() const { return marks[2] && marks[4] && marks[6] && marks[8]; }
};

} // namespace tavro
