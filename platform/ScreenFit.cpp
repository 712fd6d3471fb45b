// KeptOnScreen: each axis clamped on its own, the near edge winning over the far one.
#include "platform/ScreenFit.h"

#include <algorithm>

namespace {

int KeptOnAxis(int start, int length, int areaStart, int areaLength)
{
    return std::max(areaStart, std::min(start, areaStart + areaLength - length));
}

} // namespace

QPoint KeptOnScreen(const QRect& frame, const QRect& area)
{
    return {KeptOnAxis(frame.left(), frame.width(), area.left(), area.width()),
            KeptOnAxis(frame.top(), frame.height(), area.top(), area.height())};
}
