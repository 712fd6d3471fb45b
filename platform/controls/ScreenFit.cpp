// KeptOnScreen: each axis clamped on its own, the near edge winning over the far one.
#include "platform/controls/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace {

int KeptOnAxis(int start, int length, int areaStart, int areaLength, qreal ratio)
{
    const int areaEnd = areaStart + areaLength;
    int kept = std::max(areaStart, std::min(start, areaEnd - length));
    // The window system rounds a window's place and size to device pixels each on its own: at
    // 1.5, a frame 23 high from 489 on ends at 35 + 734, a pixel past an area ending at 768.
    const int deviceEnd = int(std::floor(areaEnd * ratio));
    while (kept > areaStart && qRound(kept * ratio) + qRound(length * ratio) > deviceEnd)
        --kept;
    return kept;
}

} // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& area, qreal ratio)
{
    return {KeptOnAxis(frame.left(), frame.width(), area.left(), area.width(), ratio),
            KeptOnAxis(frame.top(), frame.height(), area.top(), area.height(), ratio)};
}
