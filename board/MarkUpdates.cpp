// The update table of a committed move; each guard checks that the neighbour is on the board.
#include "board/MarkUpdates.h"

#include "board/MoveMark.h"

std::vector<MarkUpdate> MarkUpdates(int32_t move, int32_t d, int32_t n)
{
    std::vector<MarkUpdate> u;
    u.reserve(7);
    switch (move) {
    case MoveRight:
        u.push_back({d + 1, MoveLeft});
        if (d >= n) {
            u.push_back({d - n, MoveDown});
            u.push_back({d - n + 1, MoveNone});
        }
        if (d % n != 0)
            u.push_back({d - 1, MoveRight});
        if (d / n + 1 < n) {
            u.push_back({d + n, MoveUp});
            u.push_back({d + n + 1, MoveNone});
        }
        if ((d + 2) % n != 0)
            u.push_back({d + 2, MoveNone});
        break;
    case MoveLeft:
        u.push_back({d - 1, MoveRight});
        if (d >= n) {
            u.push_back({d - n, MoveDown});
            u.push_back({d - n - 1, MoveNone});
        }
        if ((d + 1) % n != 0)
            u.push_back({d + 1, MoveLeft});
        if (d / n + 1 < n) {
            u.push_back({d + n, MoveUp});
            u.push_back({d + n - 1, MoveNone});
        }
        if ((d - 1) % n != 0)
            u.push_back({d - 2, MoveNone});
        break;
    case MoveUp:
        u.push_back({d - n, MoveDown});
        if (d % n != 0) {
            u.push_back({d - 1, MoveRight});
            u.push_back({d - n - 1, MoveNone});
        }
        if (d / n + 1 < n)
            u.push_back({d + n, MoveUp});
        if ((d + 1) % n != 0) {
            u.push_back({d + 1, MoveLeft});
            u.push_back({d - n + 1, MoveNone});
        }
        if (d - n >= n)
            u.push_back({d - 2 * n, MoveNone});
        break;
    case MoveDown:
        u.push_back({d + n, MoveUp});
        if (d % n != 0) {
            u.push_back({d - 1, MoveRight});
            u.push_back({d + n - 1, MoveNone});
        }
        if (d >= n)
            u.push_back({d - n, MoveDown});
        if ((d + 1) % n != 0) {
            u.push_back({d + 1, MoveLeft});
            u.push_back({d + n + 1, MoveNone});
        }
        if ((d + n) / n + 1 < n)
            u.push_back({d + 2 * n, MoveNone});
        break;
    default:
        break;
    }
    return u;
}
